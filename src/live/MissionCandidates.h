#pragma once
// The fixed list of missions a new one is drawn from, and the draw.
#include <vector>

#include "live/MissionListCon.h"
#include "platform/core/Random.h"

namespace bf {

// The 21 candidates in their order, each target drawn as the list is built.
std::vector<MissionListCon> BuildMissionCandidates(RandomGenerator& rng);

// Builds the candidates and draws one. While the player has at most one
// vehicle unlocked (riding on foot counts as one), vehicle-part and velocity
// goals are drawn again.
MissionListCon DrawMission(RandomGenerator& rng, int vehiclesUnlocked);

}  // namespace bf
