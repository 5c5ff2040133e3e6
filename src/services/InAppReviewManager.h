#pragma once
// The store's in-app review: asks the store for a review flow and shows it;
// when the store reports an error (always on a desktop) the game's store page
// opens instead. The game is not told what the player did. One per world,
// offered as a world service.
#include "platform/core/Component.h"

namespace bf {

class InAppReviewManager : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void RequestReview();

 private:
  Routine Review();
  RoutineHandle running_;
};

}  // namespace bf
