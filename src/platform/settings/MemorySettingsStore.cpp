#include "platform/settings/MemorySettingsStore.h"

#include <cmath>

#include "platform/core/Log.h"

namespace bf {

template <class T>
const T* MemorySettingsStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

bool MemorySettingsStore::HasKey(const std::string& key) { return values_.contains(key); }

int MemorySettingsStore::GetInt(const std::string& key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float MemorySettingsStore::GetFloat(const std::string& key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string MemorySettingsStore::GetString(const std::string& key, const std::string& fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : fallback;
}

void MemorySettingsStore::SetInt(const std::string& key, int value) { values_[key] = value; }

void MemorySettingsStore::SetFloat(const std::string& key, float value) {
  // The file store cannot keep NaN; refusing it here too keeps both stores alike.
  if (std::isnan(value)) {
    log::Error("settings: refused to store NaN under \"{}\"", key);
    return;
  }
  values_[key] = value;
}

void MemorySettingsStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

void MemorySettingsStore::DeleteKey(const std::string& key) { values_.erase(key); }

void MemorySettingsStore::DeleteAll() { values_.clear(); }

}  // namespace bf
