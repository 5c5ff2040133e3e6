#pragma once
// Scripted pad input (tests, demos) that takes the road a real pad's does.
#include "platform/input/PadButton.h"

namespace bf {

// Puts a pad's button press or release on SDL's event queue as a pad would
// (a trigger or stick direction as its axis), so the window's gamepad code
// turns it into input; without SDL's events running it goes straight to the
// input queue.
void PushPadEvent(PadButton button, bool down);

}  // namespace bf
