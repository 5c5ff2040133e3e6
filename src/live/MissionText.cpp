/*
 * Composes the mission sentence and the progress count shown on the labels. WordsOf maps a goal to
 * two language keys, and MissionText looks them up at each call, so calling it again after a
 * language change gives the new wording. The order of verb, amount and noun is the same for every
 * language.
 */
#include "live/MissionText.h"

#include <fmt/format.h>

#include "localization/GameLanguage.h"
#include "run/TallyText.h"

namespace bf {

namespace {

// Holds keys for GameLanguage::getText, not display text, so their spelling must match the
// language table.
struct GoalWords {
  const char* verb;
  const char* noun;
};

GoalWords WordsOf(GoalType goal) {
  switch (goal) {
    case GoalType::Score:
      return {"Get", "Points"};
    case GoalType::Bones:
      return {"Break", "bones"};
    case GoalType::Flips:
      return {"Do", "flips"};
    case GoalType::Air:
      return {"Hold", "seconds"};
    case GoalType::VehicleParts:
      return {"Break", "vehicleparts"};
    case GoalType::ScoreWithoutVehicle:
      return {"Get", "pointswithoutvehicle"};
    case GoalType::Velocity:
      return {"Reach", "velocity"};
  }
  // Reached only by a value outside the enumerators above.
  return {"Get", "Points"};
}

}  // namespace

std::string MissionText(GoalType goal, bool atOnce, float target, const std::string& bonePart) {
  const GoalWords words = WordsOf(goal);
  std::string amount = ShortestNumber(target);
  // The empty key of an any-bone mission looks up as an empty word.
  if (goal == GoalType::Bones) amount = fmt::format("{} {}", amount, GameLanguage::getText(bonePart));
  std::string text = fmt::format("{} {} {}", GameLanguage::getText(words.verb), amount, GameLanguage::getText(words.noun));
  if (atOnce) text = fmt::format("{} {}", text, GameLanguage::getText("atonce"));
  return text;
}

std::string MissionCountText(float progress, float target) {
  return ShortestNumber(progress) + "/" + ShortestNumber(target);
}

}  // namespace bf
