#pragma once
// The engine side of Input: advancing the frame state. Only InputSystem calls
// these, and the replay screen, which reads the frame's input itself.
#include <optional>

namespace bf::InputFrame {

// Applies the next queued batch of events to the frame state.
void Advance();
// Forgets this frame's presses, releases and wheel steps, keeping what is
// held: a world ticked after them sees no new input.
void ClearEdges();
// The last pause change of that batch, if any.
std::optional<bool> TakePauseChange();

}  // namespace bf::InputFrame
