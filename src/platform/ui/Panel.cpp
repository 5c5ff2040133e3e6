/*
 * Registers the panel type so that scene data can set its alpha.
 */
#include "platform/ui/Panel.h"

#include "platform/core/ComponentRegistry.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<Panel>("Panel").Field("alpha", &Panel::alpha_).Register();
}  // namespace
}  // namespace bf
