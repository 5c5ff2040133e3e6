#pragma once
// Draws what a template draws, at this object's pose, without bringing it to
// life: its components never run and nothing of it collides. A backdrop (the
// map behind the main menu).
//
// Scene data ("TemplateView"): "source" (a template path), plus "visible"
// and "sortingOrder" of every renderer.
#include <memory>

#include "platform/core/Template.h"
#include "platform/render/Renderer.h"

namespace bf {

class TemplateView : public Renderer {
 public:
  TemplateView();
  ~TemplateView() override;

  void Awake() override;
  void Draw(DrawList& list) const override;

  TemplateRef source;

 private:
  std::unique_ptr<GameObject> copy_;  // a private copy, so the template's own pose is never touched
};

}  // namespace bf
