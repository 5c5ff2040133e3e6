#pragma once
// What one key of the settings store holds, and reading it as the kind a
// caller asks for. Both stores keep their values this way, so they read alike.
#include <cstdint>
#include <set>
#include <string>
#include <variant>

namespace bf {

// Raw bytes: a hand-edited or foreign file may hold them; the game never writes one.
struct StoredBlob {
  std::string bytes;
  bool operator==(const StoredBlob&) const = default;
};

// A whole number, a real, text or bytes, as they lie in the store.
using StoredValue = std::variant<std::int64_t, double, std::string, StoredBlob>;

// Reads stored values as the kind asked for. A number stored as the other
// numeric kind is read by its value; text or bytes where a number belongs,
// a number where text belongs, and a number the asked kind cannot hold read
// as the caller's fallback. Each key read that way is logged once per reader,
// so a value read every frame does not flood the log.
class StoredValueReader {
 public:
  int AsInt(const std::string& key, const StoredValue& value, int fallback);
  float AsFloat(const std::string& key, const StoredValue& value, float fallback);
  std::string AsString(const std::string& key, const StoredValue& value, const std::string& fallback);

 private:
  // True the first time `key` is reported.
  bool FirstReport(const std::string& key);

  std::set<std::string> reported_;
};

}  // namespace bf
