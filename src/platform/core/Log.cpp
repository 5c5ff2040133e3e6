#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace bf::log {

namespace {
// Log to stderr so that machine-readable output on stdout (simulator JSON) stays clean.
struct DefaultLogger {
  DefaultLogger() {
    auto logger = spdlog::stderr_color_mt("bonefall");
    logger->set_pattern("[%l] %v");
    spdlog::set_default_logger(logger);
    spdlog::set_level(spdlog::level::info);
  }
};
const DefaultLogger kDefaultLogger;
}  // namespace

void SetLevel(spdlog::level::level_enum level) { spdlog::set_level(level); }

}  // namespace bf::log
