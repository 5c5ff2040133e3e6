/*
 * Stores an event's listeners under ids that count up and are not reused after removal, and runs
 * them after the scene bindings.
 */
#include "platform/ui/SceneEvent.h"

#include <exception>

#include "platform/core/Log.h"

namespace bf {

int SceneEvent::AddListener(std::function<void()> listener) {
  listeners_.push_back({nextId_, std::move(listener)});
  return nextId_++;
}

void SceneEvent::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void SceneEvent::Invoke() const {
  InvokeAll(bindings);
  // Iterating a copy keeps the loop valid when a listener adds or removes listeners.
  const std::vector<Listener> copy = listeners_;
  for (const Listener& l : copy) {
    try {
      if (l.call) l.call();
    } catch (const std::exception& e) {
      log::Error("event listener failed: {}", e.what());
    }
  }
}

}  // namespace bf
