#pragma once
// A multicast event of a body part. Handlers belong to an owner object and
// are dropped once it is gone, so a destroyed stick man is never called.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace bf {

template <class... Args>
class PartEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(Object& owner, Handler handler) { entries_.push_back({Ref<Object>(&owner), std::move(handler)}); }
  // Removes every handler of `owner`.
  void Remove(const Object& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return !e.owner || e.owner.Get() == &owner; });
  }

  void Raise(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
    const std::vector<Entry> snapshot = entries_;  // a handler may unsubscribe
    for (const Entry& e : snapshot) {
      if (e.owner) e.handler(args...);
    }
  }

 private:
  struct Entry {
    Ref<Object> owner;
    Handler handler;
  };
  std::vector<Entry> entries_;
};

}  // namespace bf
