/*
 * Clones the template's tree once in Awake, then on each Draw moves the copy to this object's pose
 * and collects its renderers through DrawTree. Without a template there is no copy, and Draw adds
 * nothing.
 */
#include "platform/render/TemplateView.h"

#include "platform/core/Cloner.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"

namespace bf {

namespace {
const bool kRegistered =
    ComponentRegistrar<TemplateView>("TemplateView").Base("Renderer").Field("source", &TemplateView::source).Register();
}  // namespace

TemplateView::TemplateView() = default;
TemplateView::~TemplateView() = default;

void TemplateView::Awake() {
  const GameObject* root = source.Root();
  if (root == nullptr) {
    log::Warn("template view '{}': no template to draw", name());
    return;
  }
  copy_ = CloneTree(*root);
}

void TemplateView::Draw(DrawList& list) const {
  if (!copy_) return;
  Transform& pose = copy_->transform();
  const Transform& here = transform();
  // World values are written as the copy's local pose, which relies on the copy having no parent.
  pose.SetLocalPosition(here.position());
  pose.SetLocalRotation(here.rotation());
  pose.SetLocalScale(here.lossyScale());
  DrawTree(*copy_, list);
}

}  // namespace bf
