/*
 * Keeps settings in a hash map of typed values that vanish with the object. Setters replace
 * whatever value and kind the key had; getters fetch the entry through Find and let the reader
 * convert it to the kind asked for.
 */
#include "platform/settings/MemorySettingsStore.h"

#include <cmath>

#include "platform/core/Log.h"

namespace bf {

// The pointer leads into the map itself, so it is good only until that entry is erased; the
// getters use it at once and don't keep it.
const StoredValue* MemorySettingsStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool MemorySettingsStore::HasKey(const std::string& key) { return values_.contains(key); }

int MemorySettingsStore::GetInt(const std::string& key, int fallback) {
  const StoredValue* value = Find(key);
  return value ? reader_.AsInt(key, *value, fallback) : fallback;
}

float MemorySettingsStore::GetFloat(const std::string& key, float fallback) {
  const StoredValue* value = Find(key);
  return value ? reader_.AsFloat(key, *value, fallback) : fallback;
}

std::string MemorySettingsStore::GetString(const std::string& key, const std::string& fallback) {
  const StoredValue* value = Find(key);
  return value ? reader_.AsString(key, *value, fallback) : fallback;
}

void MemorySettingsStore::SetInt(const std::string& key, int value) { values_[key] = std::int64_t{value}; }

void MemorySettingsStore::SetFloat(const std::string& key, float value) {
  // The file store cannot keep NaN; refusing it here too keeps both stores alike.
  if (std::isnan(value)) {
    log::Error("settings: refused to store NaN under \"{}\"", key);
    // The key keeps the value it had before, if there was one.
    return;
  }
  // Each float has an exact double, so widening loses nothing.
  values_[key] = static_cast<double>(value);
}

void MemorySettingsStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

// Erasing a key that is not there does nothing.
void MemorySettingsStore::DeleteKey(const std::string& key) { values_.erase(key); }

void MemorySettingsStore::DeleteAll() { values_.clear(); }

int MemorySettingsStore::KeyCount() { return static_cast<int>(values_.size()); }

std::optional<std::string> MemorySettingsStore::KeepCopy(const std::string& /*label*/) { return std::string(); }

}  // namespace bf
