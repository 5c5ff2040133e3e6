#include "platform/ui/Picture.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<Picture>("Picture")
                             .Base("Graphic")
                             .Field("sprite", &Picture::sprite_)
                             .Field("fillMethod", &Picture::fillMethod_)
                             .Field("fillAmount", &Picture::fillAmount_)
                             .Field("fillOrigin", &Picture::fillOrigin_)
                             .Field("fillClockwise", &Picture::fillClockwise_)
                             .Field("cornerRadius", &Picture::cornerRadius_)
                             .Method("SetNativeSize", &Picture::SetNativeSize)
                             .Register();
}  // namespace

const std::vector<std::string>& EnumNames<FillMethod>::Names() {
  static const std::vector<std::string> names{"None", "Horizontal", "Vertical", "Radial360"};
  return names;
}

void Picture::SetNativeSize() {
  auto* rt = GetComponent<RectTransform>();
  if (!sprite_.valid() || rt == nullptr) {
    log::Warn("picture '{}': no sprite size to take", name());
    return;
  }
  // With spread anchors the size is partly the parent's; take it all from sizeDelta.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(sprite_.pixelSize);
}

std::vector<Vec2> Picture::Fan() const {
  return FillFan(RectOf(gameObject()), fillMethod_, fillAmount_, fillOrigin_, fillClockwise_);
}

}  // namespace bf
