#pragma once
// An event that carries one int (a countdown gives it the whole seconds left
// on every tick). Copies keep the listeners added so far.
#include <functional>
#include <utility>
#include <vector>

namespace bf {

class MyIntEvent {
 public:
  MyIntEvent() = default;
  explicit MyIntEvent(std::function<void(int)> listener) { AddListener(std::move(listener)); }

  void AddListener(std::function<void(int)> listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  bool empty() const { return listeners_.empty(); }
  void Invoke(int value) const {
    for (const auto& listener : listeners_) listener(value);
  }

 private:
  std::vector<std::function<void(int)>> listeners_;
};

}  // namespace bf
