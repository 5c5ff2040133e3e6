/*
 * Walks object trees depth first for shown renderers, then has them append their commands to a
 * draw list. Render gathers once per frame and refills one shared list for each camera, so the
 * list a back-end receives holds that camera's commands just until the next camera's turn.
 */
#include "platform/render/RenderSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/window/Screen.h"

namespace bf {

namespace {
void Walk(const GameObject& object, std::vector<const Renderer*>& out) {
  // An inactive object ends the walk here, so its children are skipped too.
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    const auto* r = dynamic_cast<const Renderer*>(component.get());
    if (r != nullptr && r->enabled() && r->visible) out.push_back(r);
  }
  const Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i)->gameObject(), out);
}
}  // namespace

void DrawTree(const GameObject& root, DrawList& list) {
  std::vector<const Renderer*> renderers;
  Walk(root, renderers);
  for (const Renderer* r : renderers) r->Draw(list);
}

RenderSystem::RenderSystem(World& world, std::unique_ptr<RenderBackend> backend)
    : world_(world), backend_(std::move(backend)) {}

void RenderSystem::GatherRenderers() {
  renderers_.clear();
  for (const auto& root : world_.roots()) {
    if (!root->IsDestroyRequested()) Walk(*root, renderers_);
  }
}

void RenderSystem::Collect(const Camera& camera, DrawList& list) {
  GatherRenderers();
  Fill(camera, list);
}

// Reads what GatherRenderers last stored, so that must run first, with no renderer destroyed in
// between.
void RenderSystem::Fill(const Camera& camera, DrawList& list) const {
  list.Clear();
  for (const Renderer* r : renderers_) {
    if (camera.DrawsLayer(r->layer())) r->Draw(list);
  }
  const Transform& t = camera.transform();
  // The view direction is the camera's local +z turned into world space.
  list.Sort(t.position(), t.rotation() * Vec3(0, 0, 1));
}

void RenderSystem::Render() {
  if (!backend_) return;
  GatherRenderers();
  backend_->BeginFrame(Screen::width(), Screen::height());
  for (const Camera* camera : Camera::allCameras()) {
    Fill(*camera, list_);
    backend_->DrawCamera(*camera, list_);
  }
  backend_->EndFrame();
}

}  // namespace bf
