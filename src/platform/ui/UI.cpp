/*
 * Forwards pointer questions to the current world's UISystem, answering false or an empty list
 * when there is no world or no such system, and never creates one.
 */
#include "platform/ui/UI.h"

#include "platform/ui/UISystem.h"

namespace bf::UI {

bool PointerOverControl(Vec2 screenPoint) {
  if (!World::HasCurrent()) return false;
  auto* ui = World::Current().GetSystem<UISystem>();
  return ui != nullptr && ui->PointerOverControl(screenPoint);
}

std::vector<GameObject*> RaycastAll(Vec2 screenPoint) {
  if (!World::HasCurrent()) return {};
  auto* ui = World::Current().GetSystem<UISystem>();
  return ui ? ui->RaycastAll(screenPoint) : std::vector<GameObject*>{};
}

}  // namespace bf::UI
