#pragma once
// Cross promotion of the maker's other games: three catalogues from the
// remote configuration (icons, videos, banners), the position reached in
// each (stored under "CrossIconInfo", "CrossVideoInfo", "CrossBannerInfo"),
// which moves one creative on at the first launch of each new day, and the
// icon and banner pictures downloaded for this launch. One per world, offered
// as a world service; a second copy destroys its scene object. AdCheo shows
// what it holds.
//
// Fetched data is not trusted: a catalogue that is not a JSON object of
// address lists is ignored, games with a malformed package name are left out,
// a stored position that no longer fits the fetched catalogue starts again on
// its first game, and downloads are https only with size and content-type
// limits (CrossDownload.h). Videos are cached under names made from a hash of
// their address (CrossVideoCache.h).
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"
#include "services/CrossCatalogue.h"
#include "services/CrossDownload.h"
#include "services/CrossInfo.h"

namespace bf {

class CrossPromotionManager : public Component {
 public:
  static constexpr const char* kIconInfoKey = "CrossIconInfo";
  static constexpr const char* kVideoInfoKey = "CrossVideoInfo";
  static constexpr const char* kBannerInfoKey = "CrossBannerInfo";

  void Awake() override;
  void OnDestroy() override;

  // After a successful fetch: reads the switches and catalogues (keys with the
  // `platform` prefix), moves or makes each position, and downloads the icon
  // and the banner. Waits for the clock's start-up first, as only then it is
  // known whether this launch is the first of a new day.
  void SetUp(const std::string& platform);
  // SetUp has read the remote values.
  bool isSetUp() const { return isSetUp_; }

  std::string GetIconURL() const { return CurrentCrossIconInfo.contentUrl; }
  std::string GetVideoURL() const { return CurrentCrossVideoInfo.contentUrl; }
  std::string GetBannerURL() const { return CurrentCrossBannerInfo.contentUrl; }
  std::string GetCurrentCrossAppByIcon() const { return CurrentCrossIconInfo.crossApp; }
  std::string GetCurrentCrossAppByVideo() const { return CurrentCrossVideoInfo.crossApp; }
  std::string GetCurrentCrossAppByBanner() const { return CurrentCrossBannerInfo.crossApp; }
  // The store page of the current video's game; empty without one or without a store host.
  std::string GetCurrentUrlStoreCrossAppByVideo() const;

  void NextCrossIconByDay();
  void NextCrossVideoByDay();
  void NextCrossBannerByDay();
  void NextCrossIconByClick();
  void NextCrossVideoByClick();
  void NextCrossBannerByClick();

  bool CheckAppInstallation(const std::string& bundleId) const;
  // Moves the video position to the first game of its catalogue that is not
  // installed and returns false; true, unchanged, when every one is.
  bool CheckAppDontInstall();

  // Downloads a picture and hands it over decoded; nothing is called for an
  // empty address or a failed, refused or undecodable download (logged).
  RoutineHandle GetImage(const std::string& url, std::function<void(const Sprite&)> callback);
  RoutineHandle GetText(const std::string& url, std::function<void(const std::string&)> callback);
  // The video file in the cache, downloaded first when it is not there yet.
  RoutineHandle GetVideo(const std::string& url, std::function<void(const std::filesystem::path&)> callback);

  CrossCatalogue CrossIcons, CrossVideos, CrossBanners;
  CrossInfo CurrentCrossIconInfo, CurrentCrossVideoInfo, CurrentCrossBannerInfo;
  Sprite appIcon, appBanner;  // empty until downloaded

  bool EnableCrossPromotion = false;
  bool EnableVideoOnStart = false;
  bool EnableVideoOnEndgame = false;
  bool EnableIconOnMenu = false;
  bool EnableIconOnEndgame = false;
  bool EnableBannerOnSetting = false;
  bool EnableBannerOnEndGame = false;

 private:
  Routine SetUpWhenClockReady(std::string platform);
  void ReadRemote(const std::string& platform, bool newDay);
  // Parses one catalogue and settles its position: the stored one (moved on
  // a new day) when it fits, else the first game.
  void SetUpKind(const std::string& catalogueText, const char* catalogueName, const char* storeKey,
                 CrossCatalogue& catalogue, CrossInfo& info, bool newDay);
  void Step(const CrossCatalogue& catalogue, CrossInfo& info, const char* storeKey, bool byDay);
  void Store(const char* storeKey, const CrossInfo& info);
  // Hands the body of a usable answer to onBody; an empty address, a failed
  // or a refused download (logged) ends without a call.
  Routine Download(std::string url, CrossMedia media, std::function<void(const std::string&)> onBody);
  Routine CachedVideo(std::string url, std::function<void(const std::filesystem::path&)> callback);

  RoutineHandle coroutineIcon_, coroutineBanner_;
  bool isSetUp_ = false;
};

}  // namespace bf
