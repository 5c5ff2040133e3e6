/*
 * Gives every object its own id and a shared flag that its destructor clears.
 */
#include "platform/core/Object.h"

#include <atomic>

namespace bf {

namespace {
std::atomic<std::int32_t> gNextInstanceId{1};
}

Object::Object() : instanceId_(gNextInstanceId.fetch_add(1)), alive_(std::make_shared<bool>(true)) {}

Object::~Object() { *alive_ = false; }

}  // namespace bf
