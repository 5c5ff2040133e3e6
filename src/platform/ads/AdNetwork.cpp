/*
 * Simulates an advert network inside a world: loads take a drawn time and may stay unfilled, and
 * full-screen adverts run on the world's clock. Requests change state at once but only queue their
 * notifications; AfterUpdate runs the due steps, advances the showing advert and then delivers the
 * queue. Initialise has to finish before Load can succeed, and a unit must be Ready before Show. A
 * unit goes from Idle through Loading to Ready, and showing it full screen makes it Idle again.
 * Without an overlay to draw on, adverts click and close by themselves.
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>
#include <exception>

#include "platform/ads/AdOverlay.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace bf {

namespace {

// Mixed into the world's seed, so the network's stream differs from the game's.
constexpr std::uint32_t kStreamSalt = 0xad5eedu;
// Frame lengths in float add up to a hair under a whole number of seconds;
// an advert of 5 s must still end on the frame that reaches 5 s.
constexpr double kTimeTolerance = 1e-4;

using Kind = AdNotification::Kind;

}  // namespace

AdNetwork& AdNetwork::Of(World& world) {
  if (auto* network = world.GetSystem<AdNetwork>()) return *network;
  return *world.AddSystem(std::make_unique<AdNetwork>(world, AdNetworkSettings::Load(world.resources())));
}

// Has to run before the first call of Of, which otherwise creates the network with settings loaded
// from the resources; those then stay and the ones given here are dropped.
AdNetwork& AdNetwork::Install(World& world, AdNetworkSettings settings) {
  if (auto* network = world.GetSystem<AdNetwork>()) {
    log::Warn("ad network: this world already has one; keeping its settings");
    return *network;
  }
  return *world.AddSystem(std::make_unique<AdNetwork>(world, std::move(settings)));
}

// online_ reads settings_, not the parameter, which has been moved from by then. This needs
// settings_ to be declared before online_ in the class.
AdNetwork::AdNetwork(World& world, AdNetworkSettings settings)
    : world_(world), settings_(std::move(settings)), rng_(world.seed() ^ kStreamSalt), online_(settings_.online) {}

int AdNetwork::Subscribe(Listener listener) {
  // Ids count up and are not reused, so a late Unsubscribe with an old id cannot remove a newer
  // listener.
  const int id = nextListenerId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void AdNetwork::Unsubscribe(int id) { listeners_.erase(id); }

// --- Timing and delivery ------------------------------------------------------

void AdNetwork::After(float seconds, std::function<void()> step) {
  steps_.push_back({Now() + seconds, nextStepOrder_++, std::move(step)});
}

void AdNetwork::RunDueSteps() {
  // The tolerance lets a step due at 5 s run when the clock reads 4.99995, since 5.00005 is
  // compared.
  const double now = Now() + kTimeTolerance;
  // Due steps leave steps_ before any of them runs, because a step may call After and add to
  // steps_.
  std::vector<TimedStep> due;
  for (auto it = steps_.begin(); it != steps_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = steps_.erase(it);
    } else {
      ++it;
    }
  }
  // Steps run by due time, and those due at the same moment in the order they were scheduled.
  std::sort(due.begin(), due.end(),
            [](const TimedStep& a, const TimedStep& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  // Steps may schedule more; those wait for their own time.
  for (TimedStep& s : due) s.step();
}

void AdNetwork::Post(Kind kind, const AdInfo& ad, AdError error) {
  AdNotification n;
  n.kind = kind;
  n.ad = ad;
  n.error = error;
  outbox_.push_back(std::move(n));
}

// A failure has no fill to describe, so its AdInfo is built from the request alone; the other
// fields keep their defaults.
void AdNetwork::PostFailure(Kind kind, AdFormat format, const std::string& adUnitId, const std::string& placement,
                            AdError error) {
  AdInfo ad;
  ad.format = format;
  ad.adUnitId = adUnitId;
  ad.placement = placement;
  Post(kind, ad, error);
}

void AdNetwork::Dispatch() {
  if (outbox_.empty()) return;
  // The queue is taken out first: what a listener causes, such as a new Load that fails at once,
  // goes into outbox_ and waits for the next Dispatch. A listener that retries on failure
  // therefore cannot loop forever within one frame.
  const std::vector<AdNotification> batch = std::move(outbox_);
  outbox_.clear();
  for (const AdNotification& n : batch) {
    log::Debug("ad network: {} {}", AdFormatName(n.ad.format), AdNotificationKindName(n.kind));
    // The ids are copied so that listeners may subscribe or unsubscribe during the calls. One
    // added meanwhile first hears the next notification.
    std::vector<int> ids;
    for (const auto& [id, listener] : listeners_) ids.push_back(id);
    for (int id : ids) {
      // A listener may unsubscribe itself or others while being called.
      const auto it = listeners_.find(id);
      if (it == listeners_.end()) continue;
      // Calls a copy, because a listener that unsubscribes itself would otherwise destroy the
      // function being run.
      const Listener listener = it->second;
      try {
        listener(n);
      } catch (const std::exception& e) {
        log::Error("ad network: a listener failed on '{}': {}", AdNotificationKindName(n.kind), e.what());
      }
    }
  }
}

// The order lets a load that finishes, or an advert that ends, in this frame reach the listeners
// in the same frame.
void AdNetwork::AfterUpdate() {
  RunDueSteps();
  AdvanceShowing();
  Dispatch();
}

// --- Initialisation -------------------------------------------------------------

void AdNetwork::Initialise(const std::string& sdkKey) {
  if (sdkKey.empty()) {
    log::Error("ad network: initialisation refused: no SDK key was given; adverts stay off");
    return;
  }
  // Repeated calls have no effect, so Initialised is announced once.
  if (initialising_ || initialised_) return;
  initialising_ = true;
  After(settings_.initialiseSeconds, [this] { FinishInitialising(); });
}

void AdNetwork::FinishInitialising() {
  initialising_ = false;
  // Set before the notification is delivered, so a listener can call Load as soon as it hears
  // Initialised.
  initialised_ = true;
  AdNotification n;
  n.kind = Kind::Initialised;
  n.configuration.consentRegion = settings_.consentRegion;
  n.configuration.countryCode = settings_.countryCode;
  outbox_.push_back(n);
  // Outside a consent region no ConsentAnswered follows, so listeners must not wait for one there.
  if (!settings_.consentRegion) return;
  After(settings_.consentAnswerSeconds, [this] {
    AdNotification answer;
    answer.kind = Kind::ConsentAnswered;
    answer.consentGranted = settings_.consentGranted;
    outbox_.push_back(answer);
  });
}

// --- Loading ----------------------------------------------------------------------

void AdNetwork::Load(AdFormat format, const std::string& adUnitId) {
  if (adUnitId.empty()) {
    PostFailure(Kind::LoadFailed, format, adUnitId, {}, AdError::InvalidAdUnit);
    return;
  }
  // The first Load of an id fixes its format: try_emplace leaves an existing unit as it is, and a
  // later Load with another format fails with InvalidAdUnit.
  Unit& unit = units_.try_emplace(adUnitId, format).first->second;
  if (unit.format != format) {
    PostFailure(Kind::LoadFailed, format, adUnitId, {}, AdError::InvalidAdUnit);
    return;
  }
  if (!initialised_) {
    PostFailure(Kind::LoadFailed, format, adUnitId, {}, AdError::NotInitialised);
    return;
  }
  if (unit.state == Unit::State::Loading) return;  // the load under way answers
  // A fill not yet used is announced again without new draws.
  if (unit.state == Unit::State::Ready) {
    Post(Kind::Loaded, unit.fill);
    return;
  }
  if (!online_) {
    PostFailure(Kind::LoadFailed, format, adUnitId, {}, AdError::NoConnection);
    return;
  }
  const AdFormatSettings& s = settings_.For(format);
  // Every load draws the same four values, filled or not, so one outcome
  // never shifts the draws of the loads after it.
  const float fillRoll = rng_.Value();
  const float latency = rng_.Range(s.loadSecondsMin, s.loadSecondsMax);
  // The drawn index is used unchecked below, so settings_.sources must hold at least one entry.
  const int source = rng_.Range(0, static_cast<int>(settings_.sources.size()));
  const float revenue = rng_.Range(static_cast<float>(s.revenueMin), static_cast<float>(s.revenueMax));
  // With a fill rate of 0.8 a roll of 0.79 fills and 0.85 does not. A rate of 1 is tested apart,
  // so it fills whatever the roll.
  const bool filled = s.fillRate >= 1.0f || fillRoll < s.fillRate;
  AdInfo fill;
  fill.format = format;
  fill.adUnitId = adUnitId;
  fill.source = settings_.sources[static_cast<std::size_t>(source)];
  fill.revenue = revenue;
  fill.personalised = hasUserConsent_;
  unit.state = Unit::State::Loading;
  // The outcome is already decided here; only its delivery waits. The fill is captured by value,
  // so consent given during the wait does not change it.
  After(latency, [this, adUnitId, filled, fill] { FinishLoad(adUnitId, filled, fill); });
}

void AdNetwork::FinishLoad(const std::string& adUnitId, bool filled, const AdInfo& fill) {
  Unit& unit = units_.at(adUnitId);
  // The connection is tested again because it can drop while the load is under way. Being offline
  // is reported ahead of a missing fill.
  if (!online_ || !filled) {
    unit.state = Unit::State::Idle;
    PostFailure(Kind::LoadFailed, unit.format, adUnitId, {}, online_ ? AdError::NoFill : AdError::NoConnection);
    return;
  }
  unit.state = Unit::State::Ready;
  unit.fill = fill;
  unit.paid = false;
  Post(Kind::Loaded, fill);
  // ShowBanner may have been called before this fill arrived; the banner then appears now.
  if (bannerUnit_ == adUnitId) BannerChanged();
}

bool AdNetwork::IsReady(const std::string& adUnitId) const {
  const auto it = units_.find(adUnitId);
  return it != units_.end() && it->second.state == Unit::State::Ready;
}

// --- Full-screen adverts ------------------------------------------------------------

void AdNetwork::Show(const std::string& adUnitId, const std::string& placement) {
  const auto it = units_.find(adUnitId);
  // An unknown id is treated as an interstitial, so it passes the full-screen test and fails as
  // NotReady.
  const AdFormat format = it != units_.end() ? it->second.format : AdFormat::Interstitial;
  AdError error = AdError::None;
  // Each later test overwrites the one before, so AlreadyShowing outranks InvalidAdUnit, which
  // outranks NotReady.
  if (it == units_.end() || it->second.state != Unit::State::Ready) error = AdError::NotReady;
  if (!IsFullScreen(format)) error = AdError::InvalidAdUnit;
  if (showing_) error = AdError::AlreadyShowing;
  if (error != AdError::None) {
    PostFailure(Kind::ShowFailed, format, adUnitId, placement, error);
    return;
  }
  Unit& unit = it->second;
  const AdFormatSettings& s = settings_.For(format);
  AdImpression impression;
  impression.ad = unit.fill;
  impression.ad.placement = placement;
  impression.startedAt = Now();
  impression.seconds = s.showSeconds;
  impression.closeAfterSeconds = s.closeAfterSeconds;
  // Both values are drawn whether or not a click follows, which keeps later draws in step. At a
  // click rate of 0.1 a roll of 0.05 clicks at clickTime, while 0.3 gives -1, no click.
  const float clickRoll = rng_.Value();
  const float clickTime = rng_.Range(0.0f, s.showSeconds);
  impression.clickAt = clickRoll < s.clickRate ? clickTime : -1.0f;
  // The fill is used up: the unit needs a new Load before it can be shown again.
  unit.state = Unit::State::Idle;
  showing_ = impression;
  // Decides who ends the advert: with an overlay it stays until Close is called, without one
  // AdvanceShowing ends it.
  showing_->onScreen = Overlay() != nullptr;
  Post(Kind::Shown, showing_->ad);
  Post(Kind::RevenuePaid, showing_->ad);
  RefreshOverlay();
}

float AdNetwork::ShowingElapsed() const {
  return showing_ ? static_cast<float>(Now() - showing_->startedAt + kTimeTolerance) : 0.0f;
}

bool AdNetwork::CanClose() const { return showing_ && ShowingElapsed() >= showing_->closeAfterSeconds; }

bool AdNetwork::Close() {
  if (!CanClose()) return false;
  // Watched to the end and closed in the same frame: the reward is still earned.
  SettleReward();
  EndShowing();
  return true;
}

void AdNetwork::Click() {
  if (showing_) Post(Kind::Clicked, showing_->ad);
}

// Plays the viewer's part for an advert that is not on screen: it clicks at the drawn time and
// closes when its seconds are over. For one on screen, only the reward is settled here.
void AdNetwork::AdvanceShowing() {
  if (!showing_) return;
  if (showing_->onScreen && !overlay_) {
    log::Warn("ad network: the advert overlay is gone; the advert on screen finishes by itself");
    showing_->onScreen = false;
  }
  const float elapsed = ShowingElapsed();
  if (!showing_->onScreen && showing_->clickAt >= 0.0f && elapsed >= showing_->clickAt) {
    // Cleared so that the click is posted once.
    showing_->clickAt = -1.0f;
    Post(Kind::Clicked, showing_->ad);
  }
  // Comes before EndShowing so that RewardEarned is queued ahead of Closed, and because EndShowing
  // clears showing_.
  SettleReward();
  if (!showing_->onScreen && elapsed >= showing_->seconds) EndShowing();
}

// Needs showing_ to be set. It can be called on each frame, as rewardEarned lets the reward
// through once. A rewarded advert of 30 s closed after 10 s, where that is allowed, earns nothing.
void AdNetwork::SettleReward() {
  if (showing_->ad.format != AdFormat::Rewarded || showing_->rewardEarned) return;
  if (ShowingElapsed() < showing_->seconds) return;
  showing_->rewardEarned = true;
  Post(Kind::RewardEarned, showing_->ad);
}

void AdNetwork::EndShowing() {
  Post(Kind::Closed, showing_->ad);
  showing_.reset();
  RefreshOverlay();
}

// --- Banners ---------------------------------------------------------------------------

void AdNetwork::CreateBanner(const std::string& adUnitId, BannerEdge edge) {
  if (!adUnitId.empty()) {
    Unit& unit = units_.try_emplace(adUnitId, AdFormat::Banner).first->second;
    // Calling CreateBanner again moves the banner to another edge; a unit of another format is
    // left untouched.
    if (unit.format == AdFormat::Banner) unit.edge = edge;
  }
  Load(AdFormat::Banner, adUnitId);  // an empty id, or one of another format, fails here
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
  const auto it = units_.find(adUnitId);
  if (it == units_.end() || it->second.format != AdFormat::Banner) {
    log::Warn("ad network: ShowBanner for a unit that is not a banner made with CreateBanner");
    return;
  }
  // The unit need not be Ready yet: its id is remembered, and FinishLoad brings the banner up.
  bannerUnit_ = adUnitId;
  BannerChanged();
}

void AdNetwork::HideBanner(const std::string& adUnitId) {
  // Hiding a banner that is not the current one changes nothing. The hidden unit keeps its fill
  // and can be shown again without a load.
  if (bannerUnit_ != adUnitId) return;
  bannerUnit_.clear();
  RefreshOverlay();
}

std::optional<BannerView> AdNetwork::bannerOnScreen() const {
  const auto it = units_.find(bannerUnit_);
  if (it == units_.end() || it->second.state != Unit::State::Ready) return std::nullopt;
  return BannerView{it->second.fill, it->second.edge};
}

void AdNetwork::BannerChanged() {
  const auto it = units_.find(bannerUnit_);
  if (it != units_.end() && it->second.state == Unit::State::Ready) {
    Overlay();
    // Revenue is paid once per fill, so hiding and showing the same banner does not pay again;
    // FinishLoad clears the mark for a new fill.
    if (!it->second.paid) {
      it->second.paid = true;
      Post(Kind::RevenuePaid, it->second.fill);
    }
  }
  RefreshOverlay();
}

void AdNetwork::ClickBanner() {
  if (const auto banner = bannerOnScreen()) Post(Kind::Clicked, banner->ad);
}

// --- The overlay -------------------------------------------------------------------------

AdOverlay* AdNetwork::Overlay() {
  if (AdOverlay* overlay = overlay_.Get()) return overlay;
  const auto* render = world_.GetSystem<RenderSystem>();
  if (render == nullptr || render->backend() == nullptr) return nullptr;  // headless
  const auto cameras = Camera::allCameras();
  if (std::none_of(cameras.begin(), cameras.end(), [](const Camera* c) { return c->DrawsLayer(kLayerUI); })) {
    if (!warnedNoUiCamera_) log::Warn("ad network: no camera draws the UI layer; adverts finish by themselves");
    warnedNoUiCamera_ = true;
    return nullptr;
  }
  if (overlayMissing_) return nullptr;
  overlay_ = AdOverlay::Create(world_);
  overlayMissing_ = !overlay_;  // the template will not appear later: say so once
  return overlay_.Get();
}

void AdNetwork::RefreshOverlay() {
  // Uses overlay_ directly, so a refresh never creates an overlay.
  if (AdOverlay* overlay = overlay_.Get()) overlay->Refresh();
}

}  // namespace bf
