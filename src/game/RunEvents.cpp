#include "game/RunEvents.h"

namespace bf {

namespace {
RunEvents* gInstance = nullptr;
}

RunEvents* RunEvents::instance() { return gInstance; }
void RunEvents::SetInstance(RunEvents* events) { gInstance = events; }

}  // namespace bf
