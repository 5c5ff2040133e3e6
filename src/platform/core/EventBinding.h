#pragma once
// A call bound in scene data: a method of a component, by name, with an
// optional argument. Buttons and tweens keep lists of them.
//
//   "onClick": [ { "target": "Canvas/Run", "type": "GamePlayCTL", "method": "ClickForce" },
//                { "target": "Canvas/Menu", "type": "MainMenuCTL", "method": "ShowScreen", "arg": 2 } ]
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace bf {

struct EventBinding {
  Ref<Component> target;
  std::string method;
  nlohmann::json argument;
  // Calls the method when the target still exists; a missing method is logged.
  void Invoke() const;
};

void InvokeAll(const std::vector<EventBinding>& bindings);

template <>
struct FieldCodec<EventBinding> {
  static void Read(const nlohmann::json& j, EventBinding& v, LoadContext& ctx);
  static void Copy(const EventBinding& src, EventBinding& dst, const CloneMap& map);
};

}  // namespace bf
