#pragma once
// What the player's answer to the consent question starts. Analytics
// collection, the analytics user id (the app-scoped InstallId, never a device
// identifier) and install attribution all wait for it: until then analytics
// records stay in memory and attribution is not started. A player outside
// the consent region has nothing to answer and counts as agreeing; one who
// refuses keeps all of it off for the launch, and the game plays on.
namespace bf {

class World;

namespace TrackingConsent {
void Settle(World& world, bool granted);
}  // namespace TrackingConsent

}  // namespace bf
