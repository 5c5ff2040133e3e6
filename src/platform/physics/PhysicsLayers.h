#pragma once
// The physics layers every part of the game agrees on. Names and the
// collision matrix live in assets/Physics/Settings.json.
namespace bf::Layer {

constexpr int Default = 0;
constexpr int Ground = 8;
constexpr int StickMan = 9;
constexpr int Vehicle = 10;
constexpr int Hazard = 11;
constexpr int Trigger = 12;
// Pieces broken off a vehicle: they touch the map, hazards and each other,
// never the stick man or the intact vehicle.
constexpr int BrokenPart = 15;

constexpr int Count = 32;

constexpr int MaskOf(int layer) { return 1 << layer; }

}  // namespace bf::Layer
