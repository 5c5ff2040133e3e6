#pragma once
// Changes to the settings file that could not be committed yet (another
// program held the write lock, the disk was full). They stay here, are read
// in place of the file, and go into the file with the next commit that
// succeeds, so nothing the player earned is lost while the file is busy.
#include <map>
#include <optional>
#include <string>

#include "platform/settings/StoredValue.h"

namespace bf {

class PendingWrites {
 public:
  // The newest value of every changed key; none for a deleted key.
  using Changes = std::map<std::string, std::optional<StoredValue>>;

  // What the pending changes say about one key.
  struct Lookup {
    bool decided = false;                // false: they say nothing, read the file
    const StoredValue* value = nullptr;  // when decided: the value, or none for a deleted key
  };

  void Set(const std::string& key, StoredValue value) { changes_[key] = std::move(value); }
  void Delete(const std::string& key) { changes_[key] = std::nullopt; }
  // Deletes every key; changes made after it are kept.
  void DeleteAll() {
    changes_.clear();
    clearsAll_ = true;
  }
  void Forget(const std::string& key) { changes_.erase(key); }
  void Clear() {
    changes_.clear();
    clearsAll_ = false;
  }

  Lookup Find(const std::string& key) const;
  bool empty() const { return changes_.empty() && !clearsAll_; }
  // How many changes wait, a wipe counting as one.
  std::size_t size() const { return changes_.size() + (clearsAll_ ? 1 : 0); }
  bool clearsAll() const { return clearsAll_; }
  const Changes& changes() const { return changes_; }

 private:
  Changes changes_;
  bool clearsAll_ = false;  // applied before the changes
};

}  // namespace bf
