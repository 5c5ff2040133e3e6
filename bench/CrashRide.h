#pragma once
// Stick men riding the catalogue's vehicles into walls at a full bar: the
// scene both crash benchmarks time, one rider or a crowd of them on one map.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "support/CatalogueVehicles.h"

namespace bf {
class StickMan;
class Vehicle;
}  // namespace bf

namespace bf::bench {

inline constexpr float kFrame = 1.0f / 60.0f;

// Each vehicle of the shop with the first of its poses that does not lie on the ground line.
using Ride = test::CatalogueVehicle;
inline std::vector<Ride> Rides() { return test::CatalogueVehicles(); }

// A block of ground the stick man's ground test knows as ground.
void AddGround(World& world, const char* name, Vec3 center, Vec3 size);

struct Rider {
  StickMan* man = nullptr;
  Vehicle* vehicle = nullptr;
  std::string pose;
};

// A vehicle and its rider at `originX` with a wall 14 units ahead; ground is the caller's.
Rider PlaceRider(World& world, const Ride& ride, float originX);

// Puts every rider in its pose, lets them settle for a third of a second, and
// launches them all at a full bar.
void PoseAndLaunch(World& world, std::vector<Rider>& riders);

}  // namespace bf::bench
