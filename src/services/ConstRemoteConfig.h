#pragma once
// The names of the remote configuration keys the game reads. The key asked
// for at the service is RemoteConfig::platform followed by one of these.
namespace bf::ConstRemoteConfig {

// Advert pacing, stored in the settings store (RemoteAdSettings).
inline constexpr const char* firstTime = "firstTime";
inline constexpr const char* timeIntersitialDefault = "timeIntersitialDefault";
inline constexpr const char* showAdsIngame = "showadsingame";
inline constexpr const char* timeShowAdsIngame = "timeshowadsingame";
inline constexpr const char* showadsAOA = "showadsAOA";
inline constexpr const char* countShowAOA = "countShowAOA";
inline constexpr const char* showAdsPlay = "showAdsPlay";

// Cross promotion, kept in memory by its manager.
inline constexpr const char* enableCrossPromotion = "enableCrossPromotion";
inline constexpr const char* menuShowIcon = "menuShowIcon";
inline constexpr const char* endgameShowIcon = "endgameShowIcon";
inline constexpr const char* startShowVideo = "startShowVideo";
inline constexpr const char* endgameShowVideo = "endgameShowVideo";
inline constexpr const char* settingShowBanner = "settingShowBanner";
inline constexpr const char* endgameShowBanner = "endgameShowBanner";
inline constexpr const char* iconUrls = "iconUrls";
inline constexpr const char* videoUrls = "videoUrls";
inline constexpr const char* bannerUrls = "bannerUrls";

}  // namespace bf::ConstRemoteConfig
