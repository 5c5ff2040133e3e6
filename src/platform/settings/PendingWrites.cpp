#include "platform/settings/PendingWrites.h"

namespace bf {

PendingWrites::Lookup PendingWrites::Find(const std::string& key) const {
  auto it = changes_.find(key);
  if (it != changes_.end()) return {true, it->second ? &*it->second : nullptr};
  // After a pending wipe the file's old value is gone too.
  if (clearsAll_) return {true, nullptr};
  return {};
}

}  // namespace bf
