#pragma once
// The player's two switches of the settings menu, kept in the save as float
// switches: +1 on, -1 off, on while absent. Only -1 turns a switch off, so
// every reader agrees on whatever else a damaged save may hold.
namespace bf {

namespace keys {
inline constexpr char kSound[] = "Sound";  // sound and music
inline constexpr char kSlow[] = "Slow";    // slow motion on hard hits
}  // namespace keys

bool SoundEnabled();
bool SlowEnabled();
void SetSlowEnabled(bool enabled);

}  // namespace bf
