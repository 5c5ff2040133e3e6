#pragma once
// One call of a hand-made recording, between frames on the physics step of
// its frame (one step a frame at full speed), as the simulator records it.
#include "run/RunRecording.h"

namespace bf::test {

inline ReplayEvent RecordedCall(long long frame, ReplayAction action, int id = 0, int flag = 0) {
  ReplayEvent event;
  event.frame = event.step = frame;
  event.action = action;
  event.id = id;
  event.flag = flag;
  return event;
}

}  // namespace bf::test
