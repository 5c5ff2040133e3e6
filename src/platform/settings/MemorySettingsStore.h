#pragma once
// A settings store that lives in memory only: unit tests, simulator runs, and
// the fallback when no file can be written.
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/settings/SettingsStore.h"

namespace bf {

class MemorySettingsStore final : public SettingsStore {
 public:
  bool HasKey(const std::string& key) override;
  int GetInt(const std::string& key, int fallback) override;
  float GetFloat(const std::string& key, float fallback) override;
  std::string GetString(const std::string& key, const std::string& fallback) override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

 private:
  using Value = std::variant<int, float, std::string>;
  template <class T>
  const T* Find(const std::string& key) const;

  std::unordered_map<std::string, Value> values_;
};

}  // namespace bf
