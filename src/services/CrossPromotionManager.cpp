/*
 * Reads the promotion switches and three catalogues from the remote configuration, settles a
 * position in each and starts the icon and banner downloads. SetUp starts a routine that waits for
 * the clock, ReadRemote then hands each catalogue to SetUpKind, and later moves go through Step,
 * which writes the new position to the settings store. The public Current...Info members are the
 * shared state: the getters, the steps and the installation check all work on them. Pictures,
 * texts and videos share one Download routine, which calls back only with an accepted body.
 */
#include "services/CrossPromotionManager.h"

#include <memory>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/OnlyCopy.h"
#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "platform/crypto/Sha256.h"
#include "platform/net/HttpClient.h"
#include "platform/remote/RemoteConfigService.h"
#include "platform/render/ImageDecode.h"
#include "platform/render/Texture.h"
#include "platform/settings/SettingsStore.h"
#include "services/BridgeController.h"
#include "services/ConstRemoteConfig.h"
#include "services/CrossDownload.h"
#include "services/CrossVideoCache.h"
#include "services/StorePage.h"
#include "time/MyTime.h"

namespace bf {

namespace {

// The constant exists for its initialiser, which registers the component while the program's
// statics are set up; nothing reads its value.
const bool kRegistered = ComponentRegistrar<CrossPromotionManager>("CrossPromotionManager").Register();

// Downloaded pictures live in the world's texture library under this folder.
constexpr const char* kPictureFolder = "CrossPromotion/";
// Icons are shown at 128 x 128 and banners a few hundred wide: larger pictures are refused.
constexpr int kMaxCrossPictureSide = 2048;

// Null means that no request was started; Download then ends without calling back.
std::shared_ptr<const HttpRequest> StartDownload(World& world, const std::string& url, CrossMedia media) {
  HttpClient* http = world.GetSystem<HttpClient>();
  if (http == nullptr) {
    log::Debug("cross promotion: no network client in this launch; {} not downloaded", url);
    return nullptr;
  }
  // Certificates of a private creative server, when the settings name one.
  std::string caFile = ServiceSettings::Of(world).Section("crossPromotion").value("caFile", std::string());
  return http->Get(url, OptionsFor(media, std::move(caFile)));
}

}  // namespace

void CrossPromotionManager::Awake() { OfferOnlyCopy(*this, SecondCopy::DestroyObject); }

void CrossPromotionManager::OnDestroy() { world().WithdrawService<CrossPromotionManager>(this); }

void CrossPromotionManager::SetUp(const std::string& platform) { StartRoutine(SetUpWhenClockReady(platform)); }

// The prefix is taken by value because the routine lives on across its wait, when the string SetUp
// was given by reference may be gone.
Routine CrossPromotionManager::SetUpWhenClockReady(std::string platform) {
  const MyTime* clock = world().GetService<MyTime>();
  // The clock is looked up anew at each check, so one that is withdrawn during the wait ends the
  // wait instead of leaving a stale pointer in use. Without a clock at the start there is no wait
  // at all.
  if (clock != nullptr) co_await WaitUntil([this] {
    const MyTime* now = world().GetService<MyTime>();
    return now == nullptr || now->isDoneStart();
  });
  // Looked up again because the pointer from before the wait may no longer be valid. No clock
  // counts as no new day, so positions are read but not moved.
  clock = world().GetService<MyTime>();
  if (clock == nullptr) log::Warn("cross promotion: no clock; positions stay where they are today");
  ReadRemote(platform, clock != nullptr && clock->isFirstLoginNewDay());
}

void CrossPromotionManager::ReadRemote(const std::string& platform, bool newDay) {
  const RemoteConfigService* service = world().GetSystem<RemoteConfigService>();
  // Returning here leaves isSetUp_ as it was and starts no download.
  if (service == nullptr) {
    log::Warn("cross promotion: no remote configuration; nothing is promoted");
    return;
  }
  // Each remote key is the platform prefix directly followed by the shared name, with no separator
  // added.
  auto value = [&](const char* key) { return service->GetValue(platform + key); };
  namespace keys = ConstRemoteConfig;
  EnableCrossPromotion = value(keys::enableCrossPromotion).BooleanValue();
  EnableVideoOnStart = value(keys::startShowVideo).BooleanValue();
  EnableVideoOnEndgame = value(keys::endgameShowVideo).BooleanValue();
  EnableIconOnMenu = value(keys::menuShowIcon).BooleanValue();
  EnableIconOnEndgame = value(keys::endgameShowIcon).BooleanValue();
  EnableBannerOnSetting = value(keys::settingShowBanner).BooleanValue();
  EnableBannerOnEndGame = value(keys::endgameShowBanner).BooleanValue();

  // Each position must be settled before its picture is requested, as GetIconURL and GetBannerURL
  // read the address out of it.
  SetUpKind(value(keys::iconUrls).StringValue(), keys::iconUrls, kIconInfoKey, CrossIcons, CurrentCrossIconInfo,
            newDay);
  // A repeated SetUp stops the earlier download first, so an older picture cannot arrive late and
  // replace the newer one.
  StopRoutine(coroutineIcon_);
  coroutineIcon_ = GetImage(GetIconURL(), [this](const Sprite& picture) { appIcon = picture; });
  // Only the position is settled for videos; the file itself is fetched when someone calls
  // GetVideo.
  SetUpKind(value(keys::videoUrls).StringValue(), keys::videoUrls, kVideoInfoKey, CrossVideos,
            CurrentCrossVideoInfo, newDay);
  SetUpKind(value(keys::bannerUrls).StringValue(), keys::bannerUrls, kBannerInfoKey, CrossBanners,
            CurrentCrossBannerInfo, newDay);
  StopRoutine(coroutineBanner_);
  coroutineBanner_ = GetImage(GetBannerURL(), [this](const Sprite& picture) { appBanner = picture; });
  // Set while the pictures may still be on their way, so a caller that sees isSetUp() must still
  // expect an empty appIcon or appBanner.
  isSetUp_ = true;
}

void CrossPromotionManager::SetUpKind(const std::string& catalogueText, const char* catalogueName,
                                      const char* storeKey, CrossCatalogue& catalogue, CrossInfo& info,
                                      bool newDay) {
  // A key the remote configuration does not hold reads as empty: no catalogue, nothing malformed.
  catalogue = catalogueText.empty() ? CrossCatalogue()
                                    : CrossCatalogue::Parse(catalogueText, catalogueName).value_or(CrossCatalogue());
  // Cleared first, so that with an empty catalogue the getters return empty strings rather than
  // the address and game of an earlier set-up.
  info = {};
  if (catalogue.empty()) {
    // The stored position stays for a later launch whose catalogue has games again.
    log::Info("cross promotion: no game in {}", catalogueName);
    return;
  }
  SettingsStore& store = SettingsStore::Of(world());
  if (store.HasKey(storeKey)) {
    const std::optional<CrossInfo> stored = CrossInfo::FromJson(store.GetString(storeKey));
    // Unreadable stored text and a position outside the new catalogue are treated alike: both fall
    // through to the first game.
    if (stored && catalogue.Fits(*stored)) {
      info = catalogue.Refreshed(*stored);
      // Step stores the position itself. On an ordinary day the store is written only when
      // refreshing against the catalogue changed something.
      if (newDay) {
        Step(catalogue, info, storeKey, true);
      } else if (info != *stored) {
        Store(storeKey, info);
      }
      return;
    }
    log::Warn("cross promotion: the stored {} no longer fits {}; starting again on its first game", storeKey,
              catalogueName);
  }
  // A fresh position is not moved on even when newDay is true, so the first game's first showing
  // is not skipped.
  info = catalogue.First();
  Store(storeKey, info);
}

void CrossPromotionManager::Store(const char* storeKey, const CrossInfo& info) {
  SettingsStore::Of(world()).SetString(storeKey, info.ToJson());
}

// Moves the caller's position in place and stores it at once, so the next launch resumes from
// here.
void CrossPromotionManager::Step(const CrossCatalogue& catalogue, CrossInfo& info, const char* storeKey,
                                 bool byDay) {
  // Nothing to walk before a catalogue with games has been read.
  if (catalogue.empty() || !catalogue.Fits(info)) return;
  if (byDay) {
    catalogue.NextByDay(info);
  } else {
    catalogue.NextByClick(info);
  }
  Store(storeKey, info);
}

// The day and click steps change and store the position but download nothing: appIcon and
// appBanner keep their pictures until a new one is fetched.
void CrossPromotionManager::NextCrossIconByDay() { Step(CrossIcons, CurrentCrossIconInfo, kIconInfoKey, true); }
void CrossPromotionManager::NextCrossVideoByDay() { Step(CrossVideos, CurrentCrossVideoInfo, kVideoInfoKey, true); }
void CrossPromotionManager::NextCrossBannerByDay() {
  Step(CrossBanners, CurrentCrossBannerInfo, kBannerInfoKey, true);
}
void CrossPromotionManager::NextCrossIconByClick() { Step(CrossIcons, CurrentCrossIconInfo, kIconInfoKey, false); }
void CrossPromotionManager::NextCrossVideoByClick() {
  Step(CrossVideos, CurrentCrossVideoInfo, kVideoInfoKey, false);
}
void CrossPromotionManager::NextCrossBannerByClick() {
  Step(CrossBanners, CurrentCrossBannerInfo, kBannerInfoKey, false);
}

std::string CrossPromotionManager::GetCurrentUrlStoreCrossAppByVideo() const {
  const std::string& app = CurrentCrossVideoInfo.crossApp;
  // Catalogues keep only well-formed package names; a position set by hand is checked again.
  if (!CrossCatalogue::IsPackageName(app)) return {};
  return AppDetailsPage(world(), app);
}

bool CrossPromotionManager::CheckAppInstallation(const std::string& bundleId) const {
  const BridgeController* bridge = world().GetService<BridgeController>();
  // Without a bridge every game reads as not installed. The name is checked before the bridge is
  // asked, so a malformed one never reaches it.
  return bridge != nullptr && CrossCatalogue::IsPackageName(bundleId) && bridge->CheckAppInstallation(bundleId);
}

// Walks the video catalogue in order and stops at the first game that is missing from the device.
// With the first two games installed and the third not, i is 2, indexCross becomes 2 and the
// result is false. An empty catalogue returns true, as there is nothing left to promote.
bool CrossPromotionManager::CheckAppDontInstall() {
  const std::vector<CrossGame>& games = CrossVideos.games();
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (CheckAppInstallation(games[i].app)) continue;
    CrossInfo& info = CurrentCrossVideoInfo;
    info.indexCross = static_cast<int>(i);
    info.crossApp = games[i].app;
    info.contentUrl = games[i].contents.front();
    info.countContent = static_cast<int>(games[i].contents.size());
    // The creative index is kept as it was; it must still name one of this game's creatives.
    if (info.indexContent < 0 || info.indexContent >= info.countContent) info.indexContent = 0;
    Store(kVideoInfoKey, info);
    return false;
  }
  return true;
}

RoutineHandle CrossPromotionManager::GetImage(const std::string& url, std::function<void(const Sprite&)> callback) {
  // The address and callback are captured by copy because the body arrives after GetImage has
  // returned.
  return StartRoutine(Download(url, CrossMedia::Image, [this, url, callback](const std::string& body) {
    const std::optional<PngImage> image =
        DecodeImage({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, kMaxCrossPictureSide);
    if (!image) {
      log::Warn("cross promotion: picture {} does not decode; not shown", url);
      return;
    }
    // Hashing gives a fixed-length name without the address's slashes or query characters, and the
    // same address always maps to the same path.
    const std::string path = kPictureFolder + Sha256Hex(url);
    // The texture goes into the library before the callback receives a sprite that names its path.
    TextureLibrary::Of(world()).Add(path, image->width, image->height, image->rgba);
    if (callback) callback(Sprite::FromPath(path));
  }));
}

RoutineHandle CrossPromotionManager::GetText(const std::string& url,
                                             std::function<void(const std::string&)> callback) {
  return StartRoutine(Download(url, CrossMedia::Text, [callback](const std::string& body) {
    if (callback) callback(body);
  }));
}

RoutineHandle CrossPromotionManager::GetVideo(const std::string& url,
                                              std::function<void(const std::filesystem::path&)> callback) {
  return StartRoutine(CachedVideo(url, std::move(callback)));
}

// Address and callback are held by value, since the routine outlasts the call that made it. onBody
// runs at most once.
Routine CrossPromotionManager::Download(std::string url, CrossMedia media,
                                        std::function<void(const std::string&)> onBody) {
  if (url.empty()) co_return;
  const std::shared_ptr<const HttpRequest> request = StartDownload(world(), url, media);
  if (!request) co_return;
  // The reference capture is sound because request lives in the routine's frame, which is kept
  // while it waits.
  co_await WaitUntil([&] { return request->done(); });
  // An empty refusal means the answer is accepted; any other text is the reason for the log.
  if (const std::string refusal = RefusalOf(request->response(), media); !refusal.empty()) {
    log::Debug("cross promotion: {} not used: {}", url, refusal);
    co_return;
  }
  // The body belongs to the request and is lent for this call only; a callback that needs it later
  // must copy it.
  onBody(request->response().body);
}

Routine CrossPromotionManager::CachedVideo(std::string url,
                                           std::function<void(const std::filesystem::path&)> callback) {
  if (url.empty()) co_return;
  const std::optional<CrossVideoCache> cache = CrossVideoCache::Of(world());
  if (!cache) {
    log::Debug("cross promotion: no data folder; video {} not kept", url);
    co_return;
  }
  if (!cache->Has(url)) {
    // The inner routine is awaited, so url and cache, captured by reference, are still in this
    // frame when the body arrives.
    co_await WaitFor(StartRoutine(Download(url, CrossMedia::Video, [&](const std::string& body) {
      cache->Store(url, body);
    })));
    // Neither a refused download nor a failed write is reported back here, so the file's presence
    // is the only sign of success.
    if (!cache->Has(url)) co_return;
  }
  if (callback) callback(cache->PathFor(url));
}

}  // namespace bf
