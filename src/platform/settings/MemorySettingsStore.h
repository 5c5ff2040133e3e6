#pragma once
// A settings store that lives in memory only: unit tests, simulator runs, and
// the fallback when no file can be written.
#include <string>
#include <unordered_map>

#include "platform/settings/SettingsStore.h"
#include "platform/settings/StoredValue.h"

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
  int KeyCount() override;
  // Nothing lies on disk, so there is nothing to copy: always the empty name.
  std::optional<std::string> KeepCopy(const std::string& label) override;

 private:
  const StoredValue* Find(const std::string& key) const;

  std::unordered_map<std::string, StoredValue> values_;
  StoredValueReader reader_;
};

}  // namespace bf
