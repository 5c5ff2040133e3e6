/*
 * Gives the advert enums their text as string literals, so the returned pointers stay valid and
 * need no freeing. Kinds read as phrases that can follow a format name, as in "Interstitial
 * loaded". The switches have no default, which lets a compiler warn about an enumerator without a
 * case; a value outside the enum gets the unknown text.
 */
#include "platform/ads/AdNotification.h"

namespace bf {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return "AppOpen";
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
  }
  return "Unknown";
}

const char* AdErrorName(AdError error) {
  switch (error) {
    case AdError::None: return "None";
    case AdError::NoFill: return "NoFill";
    case AdError::NoConnection: return "NoConnection";
    case AdError::NotInitialised: return "NotInitialised";
    case AdError::InvalidAdUnit: return "InvalidAdUnit";
    case AdError::NotReady: return "NotReady";
    case AdError::AlreadyShowing: return "AlreadyShowing";
  }
  return "Unknown";
}

// Defined by exclusion, so a format added to the enum counts as full-screen unless it is named
// here.
bool IsFullScreen(AdFormat format) { return format != AdFormat::Banner; }

const char* AdNotificationKindName(AdNotification::Kind kind) {
  using Kind = AdNotification::Kind;
  switch (kind) {
    case Kind::Initialised: return "initialised";
    case Kind::ConsentAnswered: return "consent answered";
    case Kind::Loaded: return "loaded";
    case Kind::LoadFailed: return "load failed";
    case Kind::Shown: return "shown";
    case Kind::Clicked: return "clicked";
    case Kind::RewardEarned: return "reward earned";
    case Kind::Closed: return "closed";
    case Kind::ShowFailed: return "failed to show";
    case Kind::RevenuePaid: return "revenue paid";
  }
  return "unknown";
}

}  // namespace bf
