/*
 * Converts seconds to whole microseconds, with halves rounded away from zero.
 */
#include "platform/core/TimeSpan.h"

#include <cmath>

namespace bf {

TimeSpan TimeSpan::FromSeconds(double seconds) {
  return TimeSpan(std::llround(seconds * static_cast<double>(kMicrosPerSecond)));
}

}  // namespace bf
