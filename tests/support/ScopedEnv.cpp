/*
 * Setting and restoring share one helper, where an empty optional means unset, so a variable
 * absent before is absent again.
 */
#include "support/ScopedEnv.h"

#include <cstdlib>

namespace bf::test {

namespace {
void Apply(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name.c_str());
  }
}
}  // namespace

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
  // Copied before Apply, because setenv or unsetenv may invalidate the pointer getenv returned.
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  Apply(name_, value);
}

ScopedEnv::~ScopedEnv() { Apply(name_, old_); }

}  // namespace bf::test
