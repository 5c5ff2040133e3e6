#pragma once
// The UI of one world: its canvases, the window size they fit, the layout
// pass, hit testing and the routing of pointer presses to controls.
//
// Canvases fit the game's screen (Screen.h). Every frame, after the
// components' Update, it takes the mouse (pointer 0) from Input and routes
// presses to controls; PointerDown, PointerMove and PointerUp do the same
// directly (screen pixels, y up). It also tells the world's input which taps
// land on the UI, so those never reach world objects. Layout runs before
// every hit test, and every frame before drawing in a world that draws (one
// whose render system has a back-end) or that asks for it; a pass does work
// only after the tree changed. Every node under a canvas is put on the
// canvas's layer (the UI layer, 5), which the UI camera draws.
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/PointerRouter.h"

namespace bf {

class Canvas;

class UISystem : public WorldSystem {
 public:
  // The world's UI system, made on first use.
  static UISystem& Of(World& world);

  // The screen the canvases fit, in pixels.
  static Vec2 screenSize();

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  // Active canvases, lowest sorting order first (the order they draw in).
  std::vector<Canvas*> Canvases() const;

  // Fits every canvas to the window and lets every node follow its anchors.
  void Layout();
  // The player's UI scale (1 as designed), kept within [kMinUserScale, kMaxUserScale].
  static constexpr float kMinUserScale = 0.5f;
  static constexpr float kMaxUserScale = 2.0f;
  void SetUserScale(float scale);
  float userScale() const { return userScale_; }
  // Lays the UI out every frame even though nothing is drawn (for a world
  // whose widgets are looked at without a back-end).
  void SetLayoutWithoutDrawing(bool on) { layoutWithoutDrawing_ = on; }

  // The objects under a window point that catch taps (graphics that are
  // raycast targets, buttons, scroll views), topmost first.
  std::vector<GameObject*> RaycastAll(Vec2 screenPoint);
  // The same within one canvas only (none while it is inactive).
  std::vector<GameObject*> Raycast(const Canvas& canvas, Vec2 screenPoint);
  bool PointerOverControl(Vec2 screenPoint) { return !RaycastAll(screenPoint).empty(); }

  void PointerDown(Vec2 screenPoint) { router_.Down(*this, screenPoint); }
  void PointerMove(Vec2 screenPoint) { router_.Move(*this, screenPoint); }
  void PointerUp(Vec2 screenPoint) { router_.Up(*this, screenPoint); }
  // True from a press that landed on a control until its release: such a
  // press belongs to the UI, not to the world.
  bool PointerCaptured() const { return router_.captured(); }

  void BeginFrame() override;
  void AfterUpdate() override;
  void LateFrame() override;

 private:
  explicit UISystem(World& world) : world_(world) {}
  // Makes the world's input ask the UI before sending a tap to world objects.
  void HookInput();
  // Tap-catching objects of one laid-out canvas under the point, topmost first.
  std::vector<GameObject*> HitsIn(const Canvas& canvas, Vec2 screenPoint) const;
  World& world_;
  Vec2 lastPointer_{0.0f};
  bool inputHooked_ = false;
  bool layoutWithoutDrawing_ = false;
  float userScale_ = 1.0f;
  std::uint64_t laidOutVersion_ = ~std::uint64_t{0};
  std::vector<Ref<Canvas>> canvases_;
  PointerRouter router_;
};

}  // namespace bf
