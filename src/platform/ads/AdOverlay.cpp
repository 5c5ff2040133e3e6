/*
 * Draws what the advert network says is on screen and passes taps back to it. Refresh copies the
 * network's current advert and banner into the template's objects, and the Click methods hand each
 * tap to the network, which decides what it means. The overlay keeps no advert state of its own
 * beyond where the banner strip was last placed.
 */
#include "platform/ads/AdOverlay.h"

#include <cmath>

#include "platform/ads/AdNetwork.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace bf {

namespace {

const bool kRegistered = ComponentRegistrar<AdOverlay>("AdOverlay")
                             .Field("fullScreen", &AdOverlay::fullScreen_)
                             .Field("source", &AdOverlay::source_)
                             .Field("countdown", &AdOverlay::countdown_)
                             .Field("closeButton", &AdOverlay::closeButton_)
                             .Field("banner", &AdOverlay::banner_)
                             .Field("bannerText", &AdOverlay::bannerText_)
                             .Field("endsInText", &AdOverlay::endsInText_)
                             .Field("endedText", &AdOverlay::endedText_)
                             .Field("rewardInText", &AdOverlay::rewardInText_)
                             .Field("rewardEarnedText", &AdOverlay::rewardEarnedText_)
                             .Field("bannerLabelText", &AdOverlay::bannerLabelText_)
                             .Method("ClickClose", &AdOverlay::ClickClose)
                             .Method("ClickAdvert", &AdOverlay::ClickAdvert)
                             .Method("ClickBanner", &AdOverlay::ClickBanner)
                             .Register();

// `text` with "{0}" replaced by `value`.
std::string Fill(const std::string& text, const std::string& value) {
  std::string out = text;
  // Only the first "{0}" is replaced, and a text without one comes back unchanged. The 3 is the
  // length of "{0}".
  if (const auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, value);
  return out;
}

void SetActive(const Ref<GameObject>& object, bool active) {
  // Acts only on a change, so repeated refreshes do not set the same state again; a reference that
  // holds no object is passed over.
  if (GameObject* o = object.Get(); o && o->activeSelf() != active) o->SetActive(active);
}

void SetText(const Ref<Label>& label, std::string text) {
  if (Label* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

// Returns null on either failure, so the caller must be able to do without an overlay.
AdOverlay* AdOverlay::Create(World& world) {
  TemplateRef overlay(world.resources().LoadTemplate(kTemplatePath));
  if (!overlay) {
    log::Error("advert overlay: the template '{}' cannot be loaded; adverts finish by themselves", kTemplatePath);
    return nullptr;
  }
  GameObject* root = world.Instantiate(overlay);
  AdOverlay* face = root ? root->GetComponent<AdOverlay>() : nullptr;
  if (face == nullptr) {
    log::Error("advert overlay: the template '{}' has no AdOverlay on its root", kTemplatePath);
    // Without its component nothing could drive or hide the object, so it is not left in the
    // world.
    if (root) world.Destroy(root);
  }
  return face;
}

// Looked up on each use, so no pointer to the network is kept; callers must check for null.
AdNetwork* AdOverlay::network() const { return world().GetSystem<AdNetwork>(); }

void AdOverlay::Refresh() {
  const AdNetwork* ads = network();
  if (ads == nullptr) {
    // With no network to ask, both parts are hidden so that an old advert does not stay on screen.
    SetActive(fullScreen_, false);
    SetActive(banner_, false);
    return;
  }
  RefreshFullScreen(*ads);
  RefreshBanner(*ads);
}

void AdOverlay::RefreshFullScreen(const AdNetwork& ads) {
  const AdImpression* advert = ads.showing();
  SetActive(fullScreen_, advert != nullptr && advert->onScreen);
  // An advert that is not drawn here leaves the labels as they were, as their parent view is
  // already off.
  if (advert == nullptr || !advert->onScreen) return;
  SetText(source_, advert->ad.source);
  SetText(countdown_, CountdownText(advert->ad.format, advert->seconds - ads.ShowingElapsed()));
  SetActive(closeButton_, ads.CanClose());
}

std::string AdOverlay::CountdownText(AdFormat format, float secondsLeft) const {
  const bool rewarded = format == AdFormat::Rewarded;
  // An advert can stay open after its time has run out, waiting for the player to close it, so
  // zero and negative values are expected here.
  if (secondsLeft <= 0.0f) return rewarded ? rewardEarnedText_ : endedText_;
  // Rounded up, so a 5-second advert opens on 5 and its last part second shows 1. At 2.3 seconds
  // elapsed, 2.7 remain and the text says 3; 0 is never shown.
  const std::string whole = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
  return Fill(rewarded ? rewardInText_ : endsInText_, whole);
}

void AdOverlay::RefreshBanner(const AdNetwork& ads) {
  const auto banner = ads.bannerOnScreen();
  SetActive(banner_, banner.has_value());
  if (!banner) return;
  SetText(bannerText_, Fill(bannerLabelText_, banner->ad.source));
  // Placed on first showing and when the edge changes, not on every refresh.
  if (!bannerPlaced_ || bannerEdge_ != banner->edge) PlaceBanner(banner->edge);
}

void AdOverlay::PlaceBanner(BannerEdge edge) {
  auto* rect = banner_ ? banner_->GetComponent<RectTransform>() : nullptr;
  // bannerPlaced_ stays false here, so the next refresh tries again.
  if (rect == nullptr) return;
  const float y = edge == BannerEdge::Top ? 1.0f : 0.0f;
  // A fixed-size strip at the centre of the edge: a full-width one covered the corners' buttons.
  rect->SetAnchorMin(Vec2(0.5f, y));
  rect->SetAnchorMax(Vec2(0.5f, y));
  // The pivot matches the anchor, so a zero offset puts the strip's own edge flush with the
  // screen's: y is 1 for both at the top and 0 at the bottom.
  rect->SetPivot(Vec2(0.5f, y));
  rect->SetAnchoredPosition(Vec2(0.0f));
  bannerPlaced_ = true;
  bannerEdge_ = edge;
}

void AdOverlay::ClickClose() {
  // The result is ignored: a tap before closing is allowed is refused by the network and changes
  // nothing here.
  if (AdNetwork* ads = network()) ads->Close();
}

void AdOverlay::ClickAdvert() {
  if (AdNetwork* ads = network()) ads->Click();
}

void AdOverlay::ClickBanner() {
  if (AdNetwork* ads = network()) ads->ClickBanner();
}

}  // namespace bf
