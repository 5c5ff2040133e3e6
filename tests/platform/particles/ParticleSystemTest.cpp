/*
 * Builds particle systems from JSON templates, steps a world in small fixed ticks and checks how
 * many particles live, where they are and how they look. Make instantiates the object, which
 * already awakens it, so a system that plays on awake holds its first burst before any time has
 * passed. Run then advances the world, and the tests read the living particles by index from the
 * system's buffer. Long lifetimes are used where a count should show only what was emitted, short
 * ones where expiry is the subject.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/DrawList.h"

namespace bf {
namespace {

class Particles : public ::testing::Test {
 protected:
  // Pastes `fields` into the component's JSON after its type, so it must be a non-empty list of
  // members without outer braces or a trailing comma. `children` must be a complete JSON array.
  // The object lives in `world`, and the returned pointer is good only as long as that object is.
  ParticleSystem* Make(const std::string& fields, const std::string& children = "[]") {
    const std::string json = R"({ "name": "Fx", "components": [ { "type": "ParticleSystem", )" + fields +
                             R"( } ], "children": )" + children + "}";
    GameObject* object = world.Instantiate(TemplateRef(world.resources().ParseTemplate(json, "Test/Fx")));
    return object->GetComponent<ParticleSystem>();
  }
  void Run(float seconds, float step = 0.01f) {
    // The small margin absorbs the rounding that builds up in `t`: Run(0.5f) makes 50 ticks of
    // 0.01, not a 51st. Zero seconds makes no tick at all, which the colour test relies on for its
    // first case.
    for (float t = 0.0f; t < seconds - 1e-4f; t += step) world.Tick(step);
  }
  World world;
};

TEST_F(Particles, PlayBurstsEmitAddsAndTheBufferNeverGrows) {
  ParticleSystem* fx = Make(R"("burstCount": 4, "maxParticles": 10, "playOnAwake": false)");
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_FALSE(fx->isPlaying());
  // Kept to prove later that the buffer stays in one place, both when it is overfilled and when it
  // is cleared and filled again.
  const Particle* storage = fx->particles();
  fx->Play();
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->particleCount(), 4);
  fx->Emit(3);
  EXPECT_EQ(fx->particleCount(), 7);
  fx->Emit(20);  // more than fits: the extra ones are dropped
  EXPECT_EQ(fx->particleCount(), 10);
  // A negative count changes nothing; it does not remove particles.
  fx->Emit(-2);
  EXPECT_EQ(fx->particleCount(), 10);
  EXPECT_EQ(fx->capacity(), 10);
  EXPECT_EQ(fx->particles(), storage);
  fx->Clear();
  EXPECT_EQ(fx->particleCount(), 0);
  fx->Emit(10);
  EXPECT_EQ(fx->particleCount(), 10);
  EXPECT_EQ(fx->particles(), storage);
}

TEST_F(Particles, ParticlesExpireAfterTheirLifetimeAndAOneCycleSystemEnds) {
  // Each particle draws its own lifetime between 0.5 and 1.0, while the cycle itself lasts only
  // 0.2, so the system outlives its cycle.
  ParticleSystem* fx = Make(R"("startLifetime": [0.5, 1.0], "burstCount": 50, "duration": 0.2)");
  EXPECT_TRUE(fx->isPlaying());  // play on awake
  EXPECT_EQ(fx->particleCount(), 50);
  for (int i = 0; i < fx->particleCount(); ++i) {
    EXPECT_GE(fx->particles()[i].lifetime, 0.5f);
    EXPECT_LE(fx->particles()[i].lifetime, 1.0f);
  }
  // At 0.45 s even the shortest possible lifetime has not run out.
  Run(0.45f);
  EXPECT_EQ(fx->particleCount(), 50);
  // Now at 0.75 s, the middle of the lifetime range: with 50 random lifetimes some particles are
  // gone and some remain, barring an extremely unlikely draw.
  Run(0.3f);
  EXPECT_GT(fx->particleCount(), 0);
  EXPECT_LT(fx->particleCount(), 50);
  for (int i = 0; i < fx->particleCount(); ++i) EXPECT_LT(fx->particles()[i].age, fx->particles()[i].lifetime);
  // The 0.2 s cycle is long over, but the system counts as playing while particles are alive.
  EXPECT_TRUE(fx->isPlaying());
  // 1.05 s in total, past the longest lifetime, so the last particle is gone and playing ends with
  // it.
  Run(0.3f);
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_FALSE(fx->isPlaying());
}

TEST_F(Particles, GravityModifierPullsDownAndSpeedFollowsTheCone) {
  ParticleSystem* fx = Make(R"("startSpeed": 0, "gravityModifier": 2, "burstCount": 1, "startLifetime": 5)");
  fx->transform().SetPosition(Vec3(3, 4, 0));
  // The awake burst was born at the origin, before the move. It is wiped so that index 0 is a
  // particle born at (3, 4).
  fx->Clear();
  fx->Emit(1);
  Run(0.5f);
  const Particle& p = fx->particles()[0];
  // Speed is acceleration times time: 2 * kGravity * 0.5 s, downwards.
  EXPECT_NEAR(p.velocity.y, -2.0f * ParticleSystem::kGravity * 0.5f, 1e-3f);
  // The distance fallen is a*t*t/2 with a = 2 * kGravity and t*t = 0.25. The tolerance is wide
  // because stepping by 0.01 s only approximates that curve.
  EXPECT_NEAR(p.position.y, 4.0f - 0.5f * 2.0f * ParticleSystem::kGravity * 0.25f, 0.1f);
  EXPECT_NEAR(p.position.x, 3.0f, 1e-5f);

  // A cone of no spread flies along the object's up axis, turned with it.
  ParticleSystem* jet = Make(R"("startSpeed": 2, "shape": { "type": "Cone", "angle": 0 }, "burstCount": 0)");
  // A quarter turn about z carries the up axis (0, 1) to (-1, 0), hence the expected velocity of
  // -2 along x.
  jet->transform().SetLocalEulerAngles(Vec3(0, 0, 90));
  jet->Emit(1);
  EXPECT_NEAR(jet->particles()[0].velocity.x, -2.0f, 1e-4f);
  EXPECT_NEAR(jet->particles()[0].velocity.y, 0.0f, 1e-4f);
}

TEST_F(Particles, ShapesBoundWhereParticlesAreBornAndWhichWayTheyFly) {
  ParticleSystem* cone = Make(R"("startSpeed": 1, "shape": { "type": "Cone", "angle": 30, "radius": 0.5 },
                                  "burstCount": 200, "maxParticles": 200)");
  // Births lie on a flat disc at the cone's base, so y is 0 and x stays within the radius. At
  // speed 1 and at most 30 degrees from the axis, the upward part of the velocity is at least cos
  // 30, about 0.866.
  for (int i = 0; i < cone->particleCount(); ++i) {
    const Particle& p = cone->particles()[i];
    EXPECT_LE(std::abs(p.position.x), 0.5f + 1e-5f);
    EXPECT_NEAR(p.position.y, 0.0f, 1e-5f);
    EXPECT_GE(p.velocity.y, std::cos(30.0f * 3.14159265f / 180.0f) - 1e-4f);
  }
  ParticleSystem* ring = Make(R"("startSpeed": 1, "shape": { "type": "Circle", "radius": 2 },
                                  "burstCount": 200, "maxParticles": 200)");
  for (int i = 0; i < ring->particleCount(); ++i) {
    const Particle& p = ring->particles()[i];
    EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
    // Outward: the flight direction and the birth offset agree.
    if (glm::length(p.position) > 1e-3f) {
      // Births almost at the centre are skipped, as their offset is too short to give a direction.
      EXPECT_GT(glm::dot(p.position, p.velocity), 0.0f);
    }
  }
}

TEST_F(Particles, ColourOverLifetimeFadesFromStartToEnd) {
  ParticleSystem* fx = Make(R"("startColor": [1, 1, 0.5, 1], "startLifetime": 1, "burstCount": 1,
                               "colorOverLifetime": { "from": [1, 0, 1, 1], "to": [0, 0, 1, 0] })");
  struct Case {
    float at;
    Color expected;
  };
  // The result is the start colour times the gradient, channel by channel. At half life the
  // gradient is (0.5, 0, 1, 0.5), and times (1, 1, 0.5, 1) that gives (0.5, 0, 0.5, 0.5). The last
  // sample stays below 1.0, where the particle would expire.
  const Case cases[] = {{0.0f, {1, 0, 0.5f, 1}}, {0.5f, {0.5f, 0, 0.5f, 0.5f}}, {0.9f, {0.1f, 0, 0.5f, 0.1f}}};
  float elapsed = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    // The cases share one particle, so only the time since the previous case is run; they must
    // stay in rising order.
    Run(c.at - elapsed);
    elapsed = c.at;
    ASSERT_EQ(fx->particleCount(), 1);
    const Color got = fx->ColorOf(fx->particles()[0]);
    EXPECT_NEAR(got.r, c.expected.r, 1e-3f);
    EXPECT_NEAR(got.g, c.expected.g, 1e-3f);
    EXPECT_NEAR(got.b, c.expected.b, 1e-3f);
    EXPECT_NEAR(got.a, c.expected.a, 1e-3f);
  }
}

TEST_F(Particles, ChildrenPlayAndStopWithTheParentUnlessTold) {
  ParticleSystem* parent = Make(R"("burstCount": 2, "playOnAwake": false)",
                                R"([ { "name": "sparks", "components": [ { "type": "ParticleSystem",
                                         "burstCount": 5, "playOnAwake": false } ] } ])");
  auto* child = parent->transform().Find("sparks")->gameObject().GetComponent<ParticleSystem>();
  ASSERT_NE(child, nullptr);
  // False keeps the call to this system alone; without an argument it reaches the children too.
  parent->Play(false);
  EXPECT_EQ(parent->particleCount(), 2);
  EXPECT_FALSE(child->isPlaying());
  parent->Stop();
  // Stop leaves the first two particles alive, so they are cleared; otherwise the next burst would
  // bring the count to 4 instead of 2.
  parent->Clear();
  parent->Play();
  EXPECT_EQ(parent->particleCount(), 2);
  EXPECT_TRUE(child->isPlaying());
  EXPECT_EQ(child->particleCount(), 5);
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
  EXPECT_FALSE(child->isEmitting());
  EXPECT_EQ(child->particleCount(), 5);  // stopping lets living particles play out
  // Clear reaches the children by default, just as Play and Stop do.
  parent->Clear();
  EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(Particles, HidingTheObjectWipesItsParticlesAndShowingItReplaysOnAwake) {
  ParticleSystem* fx = Make(R"("burstCount": 0, "playOnAwake": false, "startLifetime": 5)",
                            R"([ { "name": "flash", "components": [ { "type": "ParticleSystem",
                                     "burstCount": 4, "startLifetime": 5 } ] } ])");
  auto* flash = fx->transform().Find("flash")->gameObject().GetComponent<ParticleSystem>();
  // Emit works on a system that was never played. The parent's particles therefore come from this
  // call alone and cannot return by themselves.
  fx->Emit(6);
  ASSERT_EQ(flash->particleCount(), 4);
  fx->gameObject().SetActive(false);
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_EQ(flash->particleCount(), 0);
  EXPECT_FALSE(flash->isPlaying());
  fx->gameObject().SetActive(true);
  // The parent does not play on awake, so it comes back empty; only the child bursts again.
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_EQ(flash->particleCount(), 4);  // play on awake bursts again
}

TEST_F(Particles, RateAndLoopKeepEmittingUntilStopped) {
  // 100 per second over one 0.5 s cycle makes 50. The lifetime of 10 s keeps them all alive, so
  // the count equals what was emitted.
  ParticleSystem* stream = Make(R"("burstCount": 0, "rateOverTime": 100, "duration": 0.5, "startLifetime": 10,
                                   "maxParticles": 500)");
  Run(1.0f);
  EXPECT_NEAR(stream->particleCount(), 50, 1);  // emission ends with the cycle
  // Cycles begin at 0, 0.25, 0.5 and 0.75 s, so four bursts of 3 have come by 0.9 s.
  ParticleSystem* looping = Make(R"("burstCount": 3, "duration": 0.25, "loop": true, "startLifetime": 10)");
  Run(0.9f);
  EXPECT_EQ(looping->particleCount(), 3 * 4);  // a burst at the start of every cycle
  looping->Stop();
  Run(1.0f);
  EXPECT_EQ(looping->particleCount(), 12);
  // After Stop the system no longer counts as playing, though its 12 particles are still alive.
  EXPECT_FALSE(looping->isPlaying());
}

TEST_F(Particles, HostileCountsAndRatesAreBoundedInsteadOfCrashing) {
  // A rate this high once overflowed the int of particles owed; a buffer this
  // large could not be allocated.
  ParticleSystem* flood = Make(R"("burstCount": 0, "rateOverTime": 3e38, "loop": true, "startLifetime": 10,
                                  "maxParticles": 2000000000)");
  // One tick of 0.01 s owes about 3e36 particles, far beyond an int. Both the count and the
  // maxParticles field must end at the cap of 100000.
  Run(0.05f);
  EXPECT_EQ(flood->particleCount(), 100000);
  EXPECT_EQ(flood->maxParticles, 100000);
}

TEST_F(Particles, FrozenAtTimeScaleZeroAndSlowedInSlowMotion) {
  // With speed 1 and no spread the particle flies straight up, so its height equals its age and
  // both can be checked against the same number.
  ParticleSystem* fx = Make(R"("startSpeed": 1, "startLifetime": 1, "burstCount": 1, "shape": { "angle": 0 })");
  world.time().timeScale = 0.0f;
  // Two seconds would outlast the 1 s lifetime if any time leaked through while the scale is zero.
  Run(2.0f);
  ASSERT_EQ(fx->particleCount(), 1);
  EXPECT_FLOAT_EQ(fx->particles()[0].age, 0.0f);
  EXPECT_FLOAT_EQ(fx->particles()[0].position.y, 0.0f);
  world.time().timeScale = 0.2f;
  // 2 s at a scale of 0.2 is 0.4 s of game time.
  Run(2.0f);
  ASSERT_EQ(fx->particleCount(), 1);
  EXPECT_NEAR(fx->particles()[0].age, 0.4f, 1e-3f);
  EXPECT_NEAR(fx->particles()[0].position.y, 0.4f, 1e-3f);
}

TEST_F(Particles, WorldSpaceParticlesStayBehindLocalOnesFollowTheObject) {
  ParticleSystem* worldFx = Make(R"("startSpeed": 0, "burstCount": 1, "startLifetime": 5)");
  ParticleSystem* localFx = Make(R"("startSpeed": 0, "burstCount": 1, "startLifetime": 5, "simulationSpace": "Local",
                                     "gravityModifier": 1)");
  // Both bursts were born at the origin on awake. Moving the objects afterwards shows which
  // particles are carried along.
  for (ParticleSystem* fx : {worldFx, localFx}) fx->transform().SetPosition(Vec3(10, 0, 0));
  EXPECT_NEAR(worldFx->WorldPosition(worldFx->particles()[0]).x, 0.0f, 1e-5f);
  EXPECT_NEAR(localFx->WorldPosition(localFx->particles()[0]).x, 10.0f, 1e-5f);
  // A world-space system still emits from where the object is now; only the particles already born
  // stay behind.
  worldFx->Emit(1);
  EXPECT_NEAR(worldFx->WorldPosition(worldFx->particles()[1]).x, 10.0f, 1e-5f);

  // Turned upside down, a local system's particles still fall down the world.
  localFx->transform().SetLocalEulerAngles(Vec3(0, 0, 180));
  // Gravity must be turned into the object's own frame, or a half turn would make the particle
  // rise. Free fall for 0.5 s is more than a metre, well past the -0.5 asked for.
  Run(0.5f);
  const Vec3 fallen = localFx->WorldPosition(localFx->particles()[0]);
  EXPECT_LT(fallen.y, -0.5f);
  EXPECT_NEAR(fallen.x, 10.0f, 1e-4f);
}


TEST_F(Particles, DrawsOneShapePerLivingParticleAtItsPlaceSizeAndColour) {
  ParticleSystem* fx = Make(R"("sprite": "Box", "startSize": 0.4, "startSpeed": 0, "burstCount": 3,
                               "startColor": [1, 0, 0, 1], "sortingOrder": 7,
                               "colorOverLifetime": { "from": [1, 1, 1, 1], "to": [1, 1, 1, 0] })");
  fx->transform().SetPosition(Vec3(2, 3, 0));
  fx->Emit(1);
  // The gradient takes alpha from 1 to 0 over the lifetime. No startLifetime is given, so the 0.5
  // expected below depends on the default being 1 s.
  Run(0.5f);
  DrawList list;
  fx->Draw(list);
  ASSERT_EQ(list.size(), 4u);
  for (const DrawCommand& c : list.commands()) {
    EXPECT_EQ(c.shape, ShapeKind::Box);
    EXPECT_EQ(c.sortingOrder, 7);
    EXPECT_EQ(c.size, Vec2(0.4f));
    EXPECT_NEAR(c.color.r, 1.0f, 1e-5f);
    EXPECT_NEAR(c.color.a, 0.5f, 1e-3f);
  }
  // Column 3 of a glm matrix holds the translation, so this reads where the shape is drawn.
  // Commands follow the order of the particles: the three awake ones first, then the one emitted
  // after the move.
  EXPECT_NEAR(list.commands()[0].model[3].x, 0.0f, 1e-5f);  // born before the move
  EXPECT_NEAR(list.commands()[3].model[3].x, 2.0f, 1e-5f);
  EXPECT_NEAR(list.commands()[3].model[3].y, 3.0f, 1e-5f);
  fx->Clear();
  DrawList empty;
  fx->Draw(empty);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace bf
