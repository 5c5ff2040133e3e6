#pragma once
// A part of the run controller: a component beside GamePlayCTL on the same
// node that does one of its jobs and keeps that job's settings and state.
// Only the run controller calls it; it reaches the other parts through the
// run controller, which attaches its parts when it wakes.
#include "platform/core/Component.h"

namespace bf {

class GamePlayCTL;

class RunPart : public Component {
 protected:
  GamePlayCTL& run() const { return *run_; }

 private:
  friend class GamePlayCTL;
  GamePlayCTL* run_ = nullptr;
};

}  // namespace bf
