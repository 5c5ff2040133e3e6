#pragma once
// What the bridge and the analytics wrapper read of the remote configuration:
// the values the service reports as active. The remote-configuration
// component the launcher starts offers itself as this world service while it
// lives; a world without one goes on with the settings stored by earlier
// launches. As at the service itself, a key it does not hold reads as false,
// 0 or "".
#include <optional>
#include <string>

namespace bf {

class RemoteConfigSource {
 public:
  virtual ~RemoteConfigSource() = default;
  // The text the service holds for `key`; none when it holds nothing.
  virtual std::optional<std::string> Value(const std::string& key) const = 0;

  // "true", "yes", "on" (any case) or a non-zero number is true.
  bool GetBool(const std::string& key) const;
  // A whole number; a real one is truncated toward zero.
  long long GetLong(const std::string& key) const;
  double GetDouble(const std::string& key) const;
  std::string GetString(const std::string& key) const;
};

}  // namespace bf
