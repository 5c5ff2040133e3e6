#pragma once
// A panel of the run screen listing the player's unlocked vehicles, stick men
// or props as buttons; it lists them afresh every time it opens, so an item
// unlocked meanwhile shows up. (The full shops with buying are the menus'.)
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace bf {

class RunItemPanel : public Component {
 public:
  enum class Kind { Vehicle, StickMan, Prop };

  void OnEnable() override;

  Kind kind = Kind::Vehicle;

 private:
  void AddButton(int id, const std::string& name);
  void Pick(int id, const std::string& name) const;
};

template <>
struct EnumNames<RunItemPanel::Kind> {
  static constexpr bool kDefined = true;
  static const std::vector<const char*>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

}  // namespace bf
