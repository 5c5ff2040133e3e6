#include "platform/ui/Label.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<Label>("Label").Field("text", &Label::text_).Register();
}  // namespace
}  // namespace bf
