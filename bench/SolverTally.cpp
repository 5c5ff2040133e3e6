/*
 * Sums a census of the physics world after each measured step and divides the sums by the step
 * count at the end.
 */
#include "SolverTally.h"

#include "platform/physics/PhysicsWorld.h"

namespace bf::bench {

void SolverTally::Add(World& world) {
  const PhysicsWorld::Census census = PhysicsWorld::Of(world).TakeCensus();
  ++steps_;
  solverMilliseconds_ += census.solverMilliseconds;
  bodies_ += census.bodies;
  awake_ += census.awakeBodies;
  contacts_ += census.contacts;
  touching_ += census.touchingContacts;
}

void SolverTally::Report(benchmark::State& state) const {
  // With no steps there is no average, and dividing would give NaN counters, so none are set.
  if (steps_ == 0) return;
  const auto perStep = [&](double total) { return total / static_cast<double>(steps_); };
  // Milliseconds become microseconds before averaging: 2 ms over 4 steps reports 500.
  state.counters["box2d_us"] = perStep(solverMilliseconds_ * 1000.0);
  state.counters["bodies"] = perStep(static_cast<double>(bodies_));
  state.counters["awake"] = perStep(static_cast<double>(awake_));
  state.counters["contacts"] = perStep(static_cast<double>(contacts_));
  state.counters["touching"] = perStep(static_cast<double>(touching_));
}

}  // namespace bf::bench
