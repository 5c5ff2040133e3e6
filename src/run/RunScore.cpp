/*
 * Keeps a run's total and its subtotals per kind, and raises the map's saved best score as points
 * arrive. The overload with a source filters first and then hands over to the plain one, which
 * does all the counting.
 */
#include "run/RunScore.h"

#include <string>

#include "hazards/Map.h"
#include "localization/GameLanguage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "profile/Func.h"
#include "ragdoll/StickMan.h"
#include "run/GamePlayCTL.h"
#include "vehicle/Vehicle.h"
#include "run/RunWidgets.h"

namespace bf {

namespace {

const bool kRegistered = ComponentRegistrar<RunScore>("RunScore").Register();

}  // namespace

void RunScore::AddScore(int amount, ScoreEnum type, const Object* source) {
  const Object* man = run().CurrentStickMan();
  const Object* vehicle = run().CurrentVehicle();
  // A null source passes the filter and counts.
  if (source && source != man && source != vehicle) return;
  AddScore(amount, type);
}

void RunScore::AddScore(int amount, ScoreEnum type) {
  // Points that arrive after the run has been left are dropped too.
  if (run().IsShowcase() || run().IsLeftRun()) return;
  Score_ = SaturatingAdd(Score_, amount);
  WriteScoreLabel();
  Func* profile = run().profile();
  // Strictly above, so equalling the best saves nothing. With a best of 500 and a score of 480, 30
  // more points save 510, and each later gain saves again.
  if (const Map* map = run().MapCurrent(); map && profile && Score_ > profile->GetBestScore(map->ID)) {
    profile->SetBestScore(map->ID, Score_);
    WriteLabel(run().widgets._TxtBestScore, std::to_string(Score_));
  }
  int& subtotal = AllScores_[static_cast<int>(type)];
  subtotal = SaturatingAdd(subtotal, amount);
}

// The best score and its label stay as they are.
void RunScore::Clear() {
  AllScores_.fill(0);
  Score_ = 0;
  WriteScoreLabel();
}

void RunScore::ShowBestScore(const Map& map) {
  const Func* profile = run().profile();
  if (profile) WriteLabel(run().widgets._TxtBestScore, std::to_string(profile->GetBestScore(map.ID)));
}

void RunScore::WriteScoreLabel() {
  WriteLabel(run().widgets._TxtScore, GameLanguage::getText("Score") + ": " + std::to_string(Score_));
}

}  // namespace bf
