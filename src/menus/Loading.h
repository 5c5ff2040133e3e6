#pragma once
// A plain loader: fakes a rising percentage for a few seconds, then loads a
// scene in the background without holding it back or waiting for any
// service. On its first frame it loads the game scene by itself; LoadLevel
// loads another (a UI event). The boot scene uses LoadingManager instead.
#include <string>

#include "platform/core/Component.h"

namespace bf {

class Label;
class Picture;

class Loading : public Component {
 public:
  static constexpr int kGameScene = 1;

  Ref<Picture> loadingImg;
  Ref<Label> textProcess;

  void Start() override;
  void LoadLevel(int scene);

 private:
  Routine LoadAsyncGame(int scene);
  void Show(float bar, int percent);
};

}  // namespace bf
