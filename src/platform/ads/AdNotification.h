#pragma once
// What the simulated advert network tells its listener: one notification per
// event, queued and delivered on the main thread from the world's frame (see
// AdNetwork.h). The names of formats and error codes are the network's own
// and are what an adapter puts into its analytics ("error_code_" + name).
#include <string>

namespace bf {

enum class AdFormat { AppOpen, Banner, Interstitial, Rewarded };

enum class AdError {
  None,
  NoFill,          // the load found no advert to show
  NoConnection,    // the device is offline
  NotInitialised,  // the network has not finished initialising
  InvalidAdUnit,   // an empty id, or one already used for another format
  NotReady,        // shown before an advert was loaded for the unit
  AlreadyShowing,  // another full-screen advert is on screen
};

// Where a banner strip sits.
enum class BannerEdge { Top, Bottom };

const char* AdFormatName(AdFormat format);
const char* AdErrorName(AdError error);
bool IsFullScreen(AdFormat format);

// One advert as the network reports it.
struct AdInfo {
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  std::string placement;  // as given to Show; empty for loads and banners
  std::string source;     // the demand source that filled it
  double revenue = 0.0;   // US dollars the impression pays
  bool personalised = false;  // loaded while the player's consent allowed it
};

// What initialisation found out about the player.
struct NetworkConfiguration {
  // The player lives where personalised adverts need consent first; the
  // answer follows as a ConsentAnswered notification.
  bool consentRegion = false;
  std::string countryCode;
};

struct AdNotification {
  enum class Kind {
    Initialised,      // configuration
    ConsentAnswered,  // consentGranted
    Loaded,           // ad (no placement)
    LoadFailed,       // ad.format, ad.adUnitId, error
    Shown,            // ad
    Clicked,          // ad
    RewardEarned,     // ad (rewarded, watched to the end)
    Closed,           // ad
    ShowFailed,       // ad.format, ad.adUnitId, ad.placement, error
    RevenuePaid,      // ad with its revenue
  };
  Kind kind = Kind::Initialised;
  AdInfo ad;
  AdError error = AdError::None;
  NetworkConfiguration configuration;
  bool consentGranted = false;
};

const char* AdNotificationKindName(AdNotification::Kind kind);

}  // namespace bf
