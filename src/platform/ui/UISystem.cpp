#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UITree.h"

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

void FollowAll(Transform& t) {
  if (auto* rt = t.gameObject().GetComponent<RectTransform>()) rt->FollowParent();
  for (int i = 0; i < t.childCount(); ++i) FollowAll(*t.GetChild(i));
}

}  // namespace

UISystem& UISystem::Of(World& world) {
  if (auto* ui = world.GetSystem<UISystem>()) return *ui;
  return *world.AddSystem(std::unique_ptr<UISystem>(new UISystem(world)));
}

void UISystem::SetScreenSize(Vec2 pixels) {
  if (pixels.x <= 0.0f || pixels.y <= 0.0f) return;  // a minimised window keeps the last layout
  screen_ = pixels;
  Layout();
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

void UISystem::Layout() {
  for (const auto& ref : canvases_) {
    Canvas* canvas = ref.Get();
    if (canvas == nullptr) continue;
    canvas->Fit(screen_);
    // Inactive nodes follow too, so a panel shown later is where its anchors say.
    FollowAll(canvas->transform());
  }
}

std::vector<GameObject*> UISystem::RaycastAll(Vec2 screenPoint) {
  Layout();
  std::vector<GameObject*> hits;
  const auto canvases = Canvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas& canvas = **it;
    const Vec2 p = canvas.ScreenToCanvas(screenPoint);
    std::vector<GameObject*> inCanvas;
    VisitInDrawOrder(canvas, [&](GameObject& object, const ClipArea& clip) {
      if (!clip.Contains(p) || !CatchesTaps(object)) return;
      if (RectOf(object).Contains(CanvasToLocal(canvas, object.transform(), p))) inCanvas.push_back(&object);
    });
    hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
  }
  return hits;
}

}  // namespace bf
