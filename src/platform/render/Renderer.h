#pragma once
// Base of everything drawn. A renderer draws with its object's world matrix
// on its object's render layer (GameObject::layer, 0..31); each camera draws
// the layers in its culling mask. Within a camera, lower sortingOrder is drawn
// first (further back). Scene data fields: "visible", "sortingOrder".
#include "platform/core/Component.h"

namespace bf {

class DrawList;

class Renderer : public Component {
 public:
  // Hidden renderers stay enabled (their Update still runs) but draw nothing.
  bool visible = true;
  int sortingOrder = 0;

  bool isVisible() const { return visible; }
  void SetVisible(bool show) { visible = show; }
  int layer() const;

  // Appends this frame's commands; called only when shown, enabled and active.
  virtual void Draw(DrawList& /*list*/) const {}
};

}  // namespace bf
