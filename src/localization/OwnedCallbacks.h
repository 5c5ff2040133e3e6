#pragma once
// Calls registered by objects that may go away: a call is dropped once its
// owner is destroyed, so the list never calls into a dead object.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace bf {

class OwnedCallbacks {
 public:
  void Add(Object& owner, std::function<void()> call) { entries_.push_back({Ref<Object>(&owner), std::move(call)}); }

  // Runs the calls of living owners in the order they were added.
  void Run() {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    const std::vector<Entry> snapshot = entries_;  // a call may add to the list
    for (const Entry& e : snapshot) {
      if (e.owner) e.call();
    }
  }

 private:
  struct Entry {
    Ref<Object> owner;
    std::function<void()> call;
  };
  std::vector<Entry> entries_;
};

}  // namespace bf
