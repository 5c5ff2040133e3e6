#pragma once
// The engine side of Input: advancing the frame state. Only InputSystem calls these.
#include <optional>

namespace bf::InputFrame {

// Applies the next queued batch of events to the frame state.
void Advance();
// The last pause change of that batch, if any.
std::optional<bool> TakePauseChange();

}  // namespace bf::InputFrame
