#pragma once
// The engine's key-value settings store: one flat namespace of string keys,
// each holding an int, a float (single precision) or a string. Every write is
// committed at once; reads always go to the store.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace bf {

class World;

class SettingsStore {
 public:
  // Why a data folder gave no store.
  enum class Refusal {
    None,
    InUse,           // another copy of the game plays on it; reason: "process 1234"
    CannotHoldSave,  // not a folder, no permission, read-only...; reason: the system's words
  };
  struct Opening {
    std::unique_ptr<SettingsStore> store;  // none when refused
    Refusal refusal = Refusal::None;
    std::string reason;
  };
  // The store in `folder`/settings.db, holding the folder for this copy of the
  // game while it lives; the folder is created when missing. A file SQLite
  // calls damaged is moved aside and a fresh one started. Any other trouble
  // (disk full, no file handles left, a lock held too long) leaves the file
  // untouched and plays on a store in memory, with one warning.
  static Opening OpenFolder(const std::filesystem::path& folder);
  // A store that lives in memory only (tests, simulator runs without a data folder).
  static std::unique_ptr<SettingsStore> InMemory();
  // The store of `world`: its service, made in memory when it has none.
  static SettingsStore& Of(World& world);
  // --data-dir, else BONEFALL_DATA_DIR, else $XDG_DATA_HOME/bonefall, else ~/.local/share/bonefall.
  static std::filesystem::path DefaultFolder(const std::string& dataDirFlag = {});

  virtual ~SettingsStore() = default;
  virtual bool HasKey(const std::string& key) = 0;
  // A number stored as the other numeric kind reads by its value; anything
  // else of another kind reads as the fallback (both logged once per key).
  virtual int GetInt(const std::string& key, int fallback = 0) = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0.0f) = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = {}) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual int KeyCount() = 0;
  // Copies the save file next to itself as "<file>.<label>-<UTC time>" and
  // gives the copy's file name: empty for a store with no file, none when the
  // copy failed (logged).
  virtual std::optional<std::string> KeepCopy(const std::string& label) = 0;
};

// The current world's store (a service of the world; in memory when none was set).
SettingsStore& Settings();

}  // namespace bf
