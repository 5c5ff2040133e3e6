#pragma once
// A particle registry in `world` holding one effect (with its particle
// system) named `effectName`; returns the effect.
#include <string>

namespace bf {

class ParticleElement;
class World;

namespace test {

ParticleElement* MakeOneEffectRegistry(World& world, const std::string& effectName);

}  // namespace test
}  // namespace bf
