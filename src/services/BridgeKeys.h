#pragma once
// The settings-store keys of the services bridge. Flags are ints read as on
// only when exactly 1; the remote configuration writes most of them.
namespace bf::keys {

inline constexpr char kCanShowAds[] = "CanShowAds";              // int, 1: gates every advert
inline constexpr char kOpenAdsOnAwake[] = "OpenAdsOnAwake";      // int, 1: first interstitial skips the time check
inline constexpr char kTimeShowAds[] = "TimeShowAds";            // float, 20: seconds between interstitials
inline constexpr char kCanShowAdsIngame[] = "CanShowAdsIngame";  // int, 0: the idle interstitial
inline constexpr char kTimeShowAdsIngame[] = "TimeShowAdsIngame";  // float, 40: idle seconds before it
inline constexpr char kCanShowAOA[] = "CanShowAOA";              // int, 1: app-open adverts
inline constexpr char kCountShowAOA[] = "aoa_show";              // int, 2: launch from which the launch one shows
inline constexpr char kShowAdsPlay[] = "ShowAdsPlay";            // int, 0: interstitial when a level is chosen
inline constexpr char kIsRewardRateGame[] = "IsRewardRateGame";  // int, 0: coins for rating the game
inline constexpr char kAmountOpen[] = "Amount_Open";             // int, 0: launches, this one included
inline constexpr char kIsFirstOpen[] = "IsFirstOpen";            // int, 0: 1 once the first launch is done
inline constexpr char kPlayLevel[] = "playlevel_";               // + level: started once
inline constexpr char kWinLevel[] = "winlevel_";                 // + level: completed once
inline constexpr char kPlayMap[] = "playmap_";                   // + map: started once

}  // namespace bf::keys
