#pragma once
// An event of a widget or a tween: the calls scene data binds to it
// ({"target", "type", "method", "arg"}, see EventBinding.h) plus listeners
// that code adds. Scene data gives it as a list of bindings:
//
//   "onClick": [ { "target": "Canvas/Run", "type": "GamePlayCTL", "method": "ClickForce" } ]
#include <functional>
#include <vector>

#include "platform/core/EventBinding.h"

namespace bf {

class SceneEvent {
 public:
  // Returns an id for RemoveListener. Listeners are not copied with their object.
  int AddListener(std::function<void()> listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }

  // Bindings first, then listeners, each in the order added. A call may add or
  // remove calls; those take effect from the next Invoke. A listener that
  // throws is logged and the others still run.
  void Invoke() const;

  std::vector<EventBinding> bindings;

 private:
  struct Listener {
    int id;
    std::function<void()> call;
  };
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

template <>
struct FieldCodec<SceneEvent> {
  static void Read(const nlohmann::json& j, SceneEvent& v, LoadContext& ctx) {
    FieldCodec<std::vector<EventBinding>>::Read(j, v.bindings, ctx);
  }
  static void Copy(const SceneEvent& src, SceneEvent& dst, const CloneMap& map) {
    FieldCodec<std::vector<EventBinding>>::Copy(src.bindings, dst.bindings, map);
  }
};

}  // namespace bf
