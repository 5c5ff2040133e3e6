#pragma once
// Kinds of points of a run, in the order of the end panel's rows and of the
// run report.
namespace bf {

enum class ScoreEnum : int { Regular = 0, BoneBreak = 1, Dismembered = 2, VehicleBreak = 3, Air = 4, Flip = 5 };
inline constexpr int kScoreKindCount = 6;

}  // namespace bf
