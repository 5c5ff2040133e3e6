/*
 * Fills the cross-promotion widgets from CrossPromotionManager, which is looked up anew through
 * Manager() on each use, so a missing manager just means nothing is shown. Start runs ShowAllStart
 * for the menu and settings widgets, while ShowVideoEndGame does the same for the end panel; both
 * check the manager's master switch first and then one switch per widget. ShowIcon, ShowBanner and
 * ShowVideo hide their widget, check that there is something to show, and only then fill and
 * reveal it. ClickVideo closes the panel before it opens the store link and logs the event.
 */
#include "services/AdCheo.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/OnlyCopy.h"
#include "platform/core/World.h"
#include "platform/device/LinkOpener.h"
#include "platform/ui/RectTransform.h"
#include "services/BridgeController.h"
#include "services/CrossPromotionManager.h"

namespace bf {

namespace {

using S = AdCheo::Settings;
// Registration happens as a side effect of initialising this constant. The strings are the names
// under which the fields and the two methods are registered, so they must stay in step with
// whatever refers to them by name.
const bool kRegistered = ComponentRegistrar<AdCheo>("AdCheo")
                             .Field("_BtnIcon", &AdCheo::settings, &S::_BtnIcon)
                             .Field("_BtnIconEndGame", &AdCheo::settings, &S::_BtnIconEndGame)
                             .Field("VideoShow", &AdCheo::settings, &S::VideoShow)
                             .Field("_Video", &AdCheo::settings, &S::_Video)
                             .Field("_BtnBanner", &AdCheo::settings, &S::_BtnBanner)
                             .Field("_BtnBannerEndGame", &AdCheo::settings, &S::_BtnBannerEndGame)
                             .Method("ClickVideo", &AdCheo::ClickVideo)
                             .Method("CloseVideo", &AdCheo::CloseVideo)
                             .Register();

void ShowWidget(const Ref<Picture>& widget, bool shown) {
  if (Picture* picture = widget.Get()) picture->gameObject().SetActive(shown);
}

void ShowPanel(const Ref<GameObject>& panel, bool shown) {
  if (GameObject* object = panel.Get()) object->SetActive(shown);
}

// The whole picture, centred; at its natural size, then at `side` x `side` when one is given.
void PutPicture(const Ref<Picture>& widget, const Sprite& sprite, float side) {
  // An unassigned widget is skipped, so a scene may leave out either the menu or the end-panel
  // picture.
  Picture* picture = widget.Get();
  if (picture == nullptr) return;
  picture->SetSprite(sprite);
  picture->SetFillAmount(1.0f);
  RectTransform* rect = picture->GetComponent<RectTransform>();
  if (rect != nullptr) rect->SetPivot({0.5f, 0.5f});
  // The natural size is set first and the square laid over it, since the other order would undo
  // the square. With side 128 a 512 x 256 sprite ends at 128 x 128; with side 0, as banners pass,
  // it keeps its natural size.
  picture->SetNativeSize();
  if (rect != nullptr && side > 0.0f) rect->SetSizeDelta({side, side});
}

}  // namespace

void AdCheo::Awake() { OfferOnlyCopy(*this, SecondCopy::DestroyComponent); }

void AdCheo::OnDestroy() { world().WithdrawService<AdCheo>(this); }

void AdCheo::Start() { ShowAllStart(); }

CrossPromotionManager* AdCheo::Manager() const { return world().GetService<CrossPromotionManager>(); }

void AdCheo::ShowAllStart() {
  const CrossPromotionManager* manager = Manager();
  if (manager == nullptr || !manager->EnableCrossPromotion) return;
  if (manager->EnableIconOnMenu) ShowIcon(false);
  if (manager->EnableVideoOnStart) ShowVideo();
  if (manager->EnableBannerOnSetting) ShowBanner(false);
}

void AdCheo::ShowVideoEndGame() {
  log::Debug("SHow cheo end game");
  const CrossPromotionManager* manager = Manager();
  if (manager == nullptr || !manager->EnableCrossPromotion) return;
  if (manager->EnableVideoOnEndgame) ShowVideo();
  if (manager->EnableIconOnEndgame) ShowIcon(true);
  if (manager->EnableBannerOnEndGame) ShowBanner(true);
}

// Hides the menu icon before the check, so a call without an icon leaves it hidden rather than
// showing an old picture. Both icon widgets get the sprite, but endGame picks the single one that
// is revealed.
void AdCheo::ShowIcon(bool endGame) {
  ShowWidget(settings._BtnIcon, false);
  const CrossPromotionManager* manager = Manager();
  if (manager == nullptr || manager->appIcon.empty()) {
    log::Debug("Deo co icon");
    return;
  }
  PutPicture(settings._BtnIcon, manager->appIcon, kIconSide);
  PutPicture(settings._BtnIconEndGame, manager->appIcon, kIconSide);
  ShowWidget(endGame ? settings._BtnIconEndGame : settings._BtnIcon, true);
}

// Works like ShowIcon, except that side 0 keeps the banner's own proportions.
void AdCheo::ShowBanner(bool endgame) {
  ShowWidget(settings._BtnBanner, false);
  const CrossPromotionManager* manager = Manager();
  if (manager == nullptr || manager->appBanner.empty()) {
    log::Debug("No Banner");
    return;
  }
  PutPicture(settings._BtnBanner, manager->appBanner, 0.0f);
  PutPicture(settings._BtnBannerEndGame, manager->appBanner, 0.0f);
  ShowWidget(endgame ? settings._BtnBannerEndGame : settings._BtnBanner, true);
}

void AdCheo::ShowVideo() {
  ShowPanel(settings.VideoShow, false);
  const CrossPromotionManager* manager = Manager();
  const std::string url = manager != nullptr ? manager->GetVideoURL() : std::string();
  if (url.empty()) {
    log::Debug("No Video");
    return;
  }
  if (VideoPlayer* player = settings._Video.Get()) {
    // The address has to be in place before Play, which starts whatever the player currently
    // holds.
    player->url = url;
    player->Play();
  }
  ShowPanel(settings.VideoShow, true);
}

void AdCheo::CloseVideo() {
  if (VideoPlayer* player = settings._Video.Get()) player->Stop();
  ShowPanel(settings.VideoShow, false);
}

void AdCheo::ClickVideo() {
  // Stops playback and hides the panel first, so the video is not still running when the link
  // opens.
  CloseVideo();
  const CrossPromotionManager* manager = Manager();
  const std::string url = manager != nullptr ? manager->GetCurrentUrlStoreCrossAppByVideo() : std::string();
  log::Warn("URL : {}", url);
  if (!url.empty()) LinkOpener::Of(world()).Open(url);
  // Logged even when the address is empty, so the event counts taps on the video and not opened
  // store pages.
  if (BridgeController* bridge = world().GetService<BridgeController>()) bridge->LogEvent("cross_promotion");
}

}  // namespace bf
