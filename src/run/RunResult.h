#pragma once
// A finished run as the end panel and the missions see it, taken when the end
// countdown finishes, so a reset during the tally cannot lose or change it.
#include <array>

#include "game/ScoreEnum.h"

namespace bf {

struct RunResult {
  int score = 0;
  std::array<int, kScoreKindCount> scores{};
  float airTime = 0.0f;    // seconds airborne
  float flipScore = 0.0f;  // the stick man's points for its first flip
  int boneBreaks = 0;
  bool hasVehicle = false;
  int vehicleBreaks = 0;
  int topSpeed = 0;  // the vehicle's top forward speed, recorded while a velocity mission runs
  int coins = 0;
  bool credited = false;

  int Points(ScoreEnum kind) const { return scores[static_cast<int>(kind)]; }
};

}  // namespace bf
