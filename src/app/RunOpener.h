#pragma once
// Opens a run on one map as soon as the game scene has had its first frame,
// as the map screen's play button does. The launcher puts it on the game
// scene when the boot hands over and --map asked for a run.
#include "platform/core/Component.h"

namespace bf {

class RunOpener : public Component {
 public:
  int mapId = 1;
  void Start() override;

 private:
  Routine OpenAfterFirstFrame();
};

}  // namespace bf
