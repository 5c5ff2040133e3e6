#pragma once
// The points of a run: the running score, its subtotal per kind (both held
// at the int range however long the run scores), and the map's best score,
// saved the moment the run passes it.
#include <array>

#include "game/RunEvents.h"
#include "run/RunPart.h"

namespace bf {

class Map;

class RunScore : public RunPart {
 public:
  // Ignored in the showcase.
  void AddScore(int amount, ScoreEnum type);
  // Only the run's own stick man and vehicle score; a leftover copy must not.
  void AddScore(int amount, ScoreEnum type, const Object* source);
  // Every kind back to 0, and the label with it.
  void Clear();
  void ShowBestScore(const Map& map);

  int Score() const { return Score_; }
  const std::array<int, kScoreKindCount>& AllScores() const { return AllScores_; }

 private:
  void WriteScoreLabel();

  int Score_ = 0;
  std::array<int, kScoreKindCount> AllScores_{};
};

}  // namespace bf
