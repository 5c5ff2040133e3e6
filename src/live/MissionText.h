#pragma once
// The words of a mission ("Get 8000 points in one run", "Break 40 leg
// bones") and of its progress ("3/8"), in the current language.
#include <string>

#include "profile/GoalType.h"

namespace bf {

// The goal's verb, the target, the noun, then " " and the text of "atonce"
// for an at-once mission. A bone goal puts the bone's word after the target;
// a mission on any bone has no such word, which leaves two spaces before the noun.
std::string MissionText(GoalType goal, bool atOnce, float target, const std::string& bonePart);

// Progress and target as reals in their shortest form, with a slash between.
std::string MissionCountText(float progress, float target);

}  // namespace bf
