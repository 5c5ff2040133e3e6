#pragma once
// A place on a map where the player may put a hazard of their choice. The
// chosen prop is re-created whole on every reset, so each run starts with it intact.
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace bf {

class PropHolder : public Component {
 public:
  // The player picked `prop` for this place (none empties it).
  void GetProp(const TemplateRef& prop);
  // Removes the live copy; unless `IsDesTroy`, puts a fresh copy of the chosen prop back.
  void Reset(bool IsDesTroy);

  // A tap on the place selects it for placing a prop.
  void OnMouseUpAsButton() override;

  TemplateRef _PropTemplate;
  Ref<GameObject> _PropCurrent;
};

}  // namespace bf
