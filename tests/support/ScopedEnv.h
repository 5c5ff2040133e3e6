#pragma once
// Sets an environment variable for the life of the object and restores the
// old value (or its absence) afterwards.
#include <optional>
#include <string>

namespace bf::test {

class ScopedEnv {
 public:
  // An empty optional unsets the variable.
  ScopedEnv(std::string name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace bf::test
