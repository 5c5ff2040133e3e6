#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UITree.h"
#include "platform/window/Screen.h"

namespace bf {
namespace {

bool CatchesTaps(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (const auto* g = dynamic_cast<const Graphic*>(c.get())) {
      if (g->raycastTarget_) return true;
    } else if (dynamic_cast<const Button*>(c.get()) || dynamic_cast<const ScrollView*>(c.get())) {
      return true;
    }
  }
  return false;
}

// From the top down, so each node's rectangle is worked out once and handed to its children.
void FollowAll(Transform& t, int layer, const Rect& parent) {
  t.gameObject().SetLayer(layer);
  Rect own;
  if (auto* rt = t.gameObject().GetComponent<RectTransform>()) {
    rt->FollowParent(parent);
    own = rt->RectIn(parent);
  }
  for (int i = 0; i < t.childCount(); ++i) FollowAll(*t.GetChild(i), layer, own);
}

Rect ParentRectOf(const Transform& t) { return t.parent() ? RectOf(t.parent()->gameObject()) : Rect{}; }

}  // namespace

UISystem& UISystem::Of(World& world) {
  if (auto* ui = world.GetSystem<UISystem>()) return *ui;
  UISystem* ui = world.AddSystem(std::unique_ptr<UISystem>(new UISystem(world)));
  ui->HookInput();
  return *ui;
}

void UISystem::HookInput() {
  if (inputHooked_) return;
  auto* input = world_.GetSystem<InputSystem>();
  if (input == nullptr) return;
  input->SetUiHitTest([this](const Vec2& screen) { return PointerCaptured() || PointerOverControl(screen); });
  inputHooked_ = true;
}

Vec2 UISystem::screenSize() {
  return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void UISystem::BeginFrame() {
  // The world's input may come after the UI; it must still ask before routing taps.
  HookInput();
}

void UISystem::AfterUpdate() {
  const Vec2 p = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) PointerDown(p);
  if (Input::GetMouseButton(0) && p != lastPointer_) PointerMove(p);
  if (Input::GetMouseButtonUp(0)) PointerUp(p);
  lastPointer_ = p;
}

void UISystem::AddCanvas(Canvas& canvas) { canvases_.emplace_back(&canvas); }

void UISystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UISystem::Canvases() const {
  std::vector<Canvas*> out;
  for (const auto& c : canvases_) {
    if (c && c->isActiveAndEnabled()) out.push_back(c.Get());
  }
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

void UISystem::LateFrame() {
  if (layoutWithoutDrawing_) {
    Layout();
    return;
  }
  const auto* render = world_.GetSystem<RenderSystem>();
  if (render != nullptr && render->backend() != nullptr) Layout();
}

void UISystem::SetUserScale(float scale) {
  userScale_ = std::isfinite(scale) ? Clamp(scale, kMinUserScale, kMaxUserScale) : 1.0f;
}

void UISystem::Layout() {
  // A resized window reaches every node at once through the canvas's rectangle.
  for (const auto& ref : canvases_) {
    if (Canvas* canvas = ref.Get()) canvas->Fit(screenSize(), userScale_);
  }
  // The pass puts what joined or moved in the tree since the last one in
  // place; every other change of a rectangle is followed as it is made.
  if (world_.structureVersion() == laidOutVersion_) return;
  laidOutVersion_ = world_.structureVersion();
  for (const auto& ref : canvases_) {
    Canvas* canvas = ref.Get();
    if (canvas == nullptr) continue;
    // Inactive nodes follow too, so a panel shown later is where its anchors say.
    FollowAll(canvas->transform(), canvas->gameObject().layer(), ParentRectOf(canvas->transform()));
  }
}

std::vector<GameObject*> UISystem::RaycastAll(Vec2 screenPoint) {
  Layout();
  std::vector<GameObject*> hits;
  const auto canvases = Canvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const auto inCanvas = HitsIn(**it, screenPoint);
    hits.insert(hits.end(), inCanvas.begin(), inCanvas.end());
  }
  return hits;
}

std::vector<GameObject*> UISystem::Raycast(const Canvas& canvas, Vec2 screenPoint) {
  if (!canvas.isActiveAndEnabled()) return {};
  Layout();
  return HitsIn(canvas, screenPoint);
}

std::vector<GameObject*> UISystem::HitsIn(const Canvas& canvas, Vec2 screenPoint) const {
  const Vec2 p = canvas.ScreenToCanvas(screenPoint);
  std::vector<GameObject*> hits;
  VisitInDrawOrder(canvas, [&](GameObject& object, const ClipArea& clip) {
    if (!clip.Contains(p) || !CatchesTaps(object)) return;
    if (RectOf(object).Contains(CanvasToLocal(canvas, object.transform(), p))) hits.push_back(&object);
  });
  // Drawn last is on top.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

}  // namespace bf
