#pragma once
// Drawing, once per frame after LateUpdate: for each enabled camera (lowest
// depth first) it collects the shown renderers of the active objects on the
// camera's layers, sorts them and hands the list to the back-end. Without a
// back-end (headless) nothing is collected.
#include <memory>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"

namespace bf {

class Camera;
class Renderer;

// Draws every shown renderer of the active part of a tree, in tree order,
// whatever its layer; the tree may belong to no world (a template's copy).
void DrawTree(const GameObject& root, DrawList& list);

class RenderSystem : public WorldSystem {
 public:
  explicit RenderSystem(World& world, std::unique_ptr<RenderBackend> backend = nullptr);
  void Render() override;
  void SetBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }
  RenderBackend* backend() const { return backend_.get(); }
  // Fills `list` with what `camera` draws this frame, sorted.
  void Collect(const Camera& camera, DrawList& list);

 private:
  void GatherRenderers();
  void Fill(const Camera& camera, DrawList& list) const;
  World& world_;
  std::unique_ptr<RenderBackend> backend_;
  std::vector<const Renderer*> renderers_;  // this frame's shown renderers, tree order
  DrawList list_;
};

}  // namespace bf
