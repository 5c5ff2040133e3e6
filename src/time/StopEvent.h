#pragma once
// An event the owner of a countdown raises to stop it. Copies share one
// event, so the owner keeps a copy and hands another to the countdown;
// raising it when nothing listens any more does nothing.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace bf {

class StopEvent {
 public:
  StopEvent() : listeners_(std::make_shared<std::vector<std::function<void()>>>()) {}

  void AddListener(std::function<void()> listener) { listeners_->push_back(std::move(listener)); }
  void Raise() const {
    const auto calls = std::move(*listeners_);  // each listener hears one raise
    listeners_->clear();
    for (const auto& call : calls) call();
  }

 private:
  std::shared_ptr<std::vector<std::function<void()>>> listeners_;
};

}  // namespace bf
