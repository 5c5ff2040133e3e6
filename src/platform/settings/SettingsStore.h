#pragma once
// The engine's key-value settings store: one flat namespace of string keys,
// each holding an int, a float (single precision) or a string. Every write is
// committed at once; reads always go to the store.
#include <filesystem>
#include <memory>
#include <string>

namespace bf {

class SettingsStore {
 public:
  // The store in `folder`/settings.db; the folder is created when missing. A
  // file that cannot be opened or is damaged is moved aside and a fresh store is used.
  static std::unique_ptr<SettingsStore> OpenFolder(const std::filesystem::path& folder);
  // A store that lives in memory only (tests, simulator runs without a data folder).
  static std::unique_ptr<SettingsStore> InMemory();
  // --data-dir, else BONEFALL_DATA_DIR, else $XDG_DATA_HOME/bonefall, else ~/.local/share/bonefall.
  static std::filesystem::path DefaultFolder(const std::string& dataDirFlag = {});

  virtual ~SettingsStore() = default;
  virtual bool HasKey(const std::string& key) = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0.0f) = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = {}) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
};

// The current world's store (a service of the world; in memory when none was set).
SettingsStore& Settings();

}  // namespace bf
