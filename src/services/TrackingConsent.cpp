/*
 * Applies the consent answer to analytics and install attribution. A refusal switches collection
 * off and returns before the install id is read or attribution started.
 */
#include "services/TrackingConsent.h"

#include "platform/analytics/AnalyticsService.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "services/AttributionService.h"
#include "services/InstallId.h"

namespace bf::TrackingConsent {

void Settle(World& world, bool granted) {
  AnalyticsService& analytics = AnalyticsService::Of(world);
  if (!granted) {
    analytics.SetAnalyticsCollectionEnabled(false);
    log::Info("analytics: no consent; tracking stays off for this launch");
    return;
  }
  // Set before collection is switched on, so that collection does not start without a user id.
  analytics.SetUserId(InstallId::Of(world));
  analytics.SetAnalyticsCollectionEnabled(true);
  if (auto* attribution = world.GetService<AttributionService>()) {
    attribution->InitSDK();
  } else {
    log::Debug("analytics: no attribution service in this build");
  }
}

}  // namespace bf::TrackingConsent
