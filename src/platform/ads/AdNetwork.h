#pragma once
// A simulated advert network inside the game, for desktop builds, tests and
// automated play: it loads, shows and pays for adverts the way a mediation
// network does, with no outside service behind it.
//
// An adapter subscribes to its notifications, initialises it, loads adverts by
// format and ad unit id, and shows them. Every answer comes back as an
// AdNotification, never from inside the call: notifications are queued and
// delivered on the main thread in the world's frame, after the components'
// Update; one raised while listeners are being called waits for the next frame.
// Fill, load time, source and revenue are drawn from the settings with a
// random stream of the network's own, seeded from the world's seed, so the
// same calls in a world of the same seed meet the same adverts. Every time is
// real time: a paused game does not stall adverts.
//
// Full-screen adverts (app-open, interstitial, rewarded), one at a time:
//   Show -> Shown, RevenuePaid ... [RewardEarned at the end, rewarded only] -> Closed
// When the world draws to a screen, an overlay (AdOverlay) shows the advert as
// a card with a countdown, and the player closes it with its close button once
// the format allows (closeAfterSeconds); a rewarded advert closed before its
// end pays no reward. Headless, an advert closes by itself at its end. Showing
// an advert uses up its load: load the unit again for the next one.
//
// Banners: CreateBanner loads one for a unit; ShowBanner puts it on screen (a
// strip at its edge) once it has loaded, and it pays once per load. One banner
// is on screen at a time: showing another takes the first one off.
//
// Ad unit ids are settings of the adapter and may be secret: nothing here logs them.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/AdNotification.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace bf {

class AdOverlay;

// The full-screen advert on screen.
struct AdImpression {
  AdInfo ad;
  double startedAt = 0.0;  // the world's real time when it was shown
  float seconds = 0.0f;    // how long it runs
  float closeAfterSeconds = 0.0f;
  bool onScreen = false;   // drawn by the overlay; otherwise it closes by itself
  bool rewardEarned = false;
  float clickAt = -1.0f;   // headless: when the simulated player taps it; < 0 never
};

// The banner on screen.
struct BannerView {
  AdInfo ad;
  BannerEdge edge = BannerEdge::Bottom;
};

class AdNetwork : public WorldSystem {
 public:
  using Listener = std::function<void(const AdNotification&)>;

  // The world's network, made on first use with assets/Settings/adnetwork.json.
  static AdNetwork& Of(World& world);
  // Makes the world's network with these settings; a world that already has
  // one keeps it (with a log line).
  static AdNetwork& Install(World& world, AdNetworkSettings settings);

  AdNetwork(World& world, AdNetworkSettings settings);
  const AdNetworkSettings& settings() const { return settings_; }

  // Returns an id for Unsubscribe. Listeners are called in the order subscribed.
  int Subscribe(Listener listener);
  void Unsubscribe(int id);

  // Initialised follows after initialiseSeconds, then, for a player in the
  // consent region, ConsentAnswered. An empty key is refused with a log line
  // and the network stays uninitialised. The key itself is neither kept nor logged.
  void Initialise(const std::string& sdkKey);
  bool initialised() const { return initialised_; }
  // Offline, loads fail with NoConnection; adverts already loaded still show.
  void SetOnline(bool online) { online_ = online; }
  // Adverts loaded from now on are personalised only with the player's consent (none until told).
  void SetHasUserConsent(bool consent) { hasUserConsent_ = consent; }
  bool hasUserConsent() const { return hasUserConsent_; }
  bool online() const { return online_; }

  // Loaded or LoadFailed follows. A load while one is under way for the unit
  // adds nothing; a unit already loaded reports Loaded again.
  void Load(AdFormat format, const std::string& adUnitId);
  bool IsReady(const std::string& adUnitId) const;
  // Shows the unit's full-screen advert; ShowFailed when it cannot.
  void Show(const std::string& adUnitId, const std::string& placement);

  void CreateBanner(const std::string& adUnitId, BannerEdge edge);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);

  // What is on screen, and the player's taps on it (the overlay calls these).
  const AdImpression* showing() const { return showing_ ? &*showing_ : nullptr; }
  float ShowingElapsed() const;
  bool CanClose() const;
  // Closes the full-screen advert; false when there is none or it may not be closed yet.
  bool Close();
  void Click();
  std::optional<BannerView> bannerOnScreen() const;
  void ClickBanner();

  void AfterUpdate() override;

 private:
  struct Unit {
    enum class State { Idle, Loading, Ready };
    explicit Unit(AdFormat f) : format(f) {}
    AdFormat format;
    State state = State::Idle;
    AdInfo fill;  // the loaded advert, while Ready
    BannerEdge edge = BannerEdge::Bottom;
    bool paid = false;  // banners: this load has been paid for
  };
  struct TimedStep {
    double due;
    std::uint64_t order;
    std::function<void()> step;
  };

  double Now() const { return world_.time().unscaledTime; }
  void After(float seconds, std::function<void()> step);
  void RunDueSteps();
  void Post(AdNotification::Kind kind, const AdInfo& ad, AdError error = AdError::None);
  void PostFailure(AdNotification::Kind kind, AdFormat format, const std::string& adUnitId,
                   const std::string& placement, AdError error);
  void Dispatch();

  void FinishInitialising();
  void FinishLoad(const std::string& adUnitId, bool filled, const AdInfo& fill);
  // Puts a loaded banner that is wanted on screen there, paying for it once per load.
  void BannerChanged();
  void AdvanceShowing();
  void SettleReward();
  void EndShowing();

  // The overlay when the world draws to a screen (made on first need); none headless.
  AdOverlay* Overlay();
  void RefreshOverlay();

  World& world_;
  AdNetworkSettings settings_;
  RandomGenerator rng_;
  std::map<int, Listener> listeners_;
  int nextListenerId_ = 1;
  std::vector<AdNotification> outbox_;
  std::vector<TimedStep> steps_;
  std::uint64_t nextStepOrder_ = 0;
  std::map<std::string, Unit> units_;
  std::optional<AdImpression> showing_;
  std::string bannerUnit_;  // the unit wanted on screen; shown once it has loaded
  bool initialising_ = false;
  bool initialised_ = false;
  bool online_ = true;
  bool hasUserConsent_ = false;
  bool warnedNoUiCamera_ = false;
  bool overlayMissing_ = false;
  Ref<AdOverlay> overlay_;
};

}  // namespace bf
