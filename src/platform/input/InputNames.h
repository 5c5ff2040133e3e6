#pragma once
// The names of keys and pad buttons, as the save, input scripts and the
// controls panel write them ("Space", "F12", "A", "DPadUp"). A name reads back
// as the same key or button; an unknown name reads as none.
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/Key.h"
#include "platform/input/PadButton.h"

namespace bf {

std::string KeyName(Key key);
std::optional<Key> KeyNamed(std::string_view name);
std::string PadButtonName(PadButton button);
std::optional<PadButton> PadButtonNamed(std::string_view name);

}  // namespace bf
