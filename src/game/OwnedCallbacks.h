#pragma once
// Calls registered by objects that may go away (a multicast event). Each call
// belongs to an owner and is dropped once the owner is destroyed, so the list
// never calls into a dead object.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace bf {

template <class... Args>
class OwnedCallbacks {
 public:
  using Call = std::function<void(Args...)>;

  void Add(Object& owner, Call call) { entries_.push_back({Ref<Object>(&owner), std::move(call)}); }
  // Removes every call of `owner`.
  void Remove(const Object& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return !e.owner || e.owner.Get() == &owner; });
  }

  // Runs the calls of living owners in the order they were added.
  void Run(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    const std::vector<Entry> snapshot = entries_;  // a call may change the list while it runs
    for (const Entry& e : snapshot) {
      if (e.owner) e.call(args...);
    }
  }

 private:
  struct Entry {
    Ref<Object> owner;
    Call call;
  };
  std::vector<Entry> entries_;
};

}  // namespace bf
