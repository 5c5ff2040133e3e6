/*
 * Runs small worlds frame by frame and checks when component hooks fire, when objects really go
 * away and how many physics steps a frame takes. A recording component appends each hook call to a
 * shared log, which the fixture's tests clear between phases and compare with the expected
 * sequence. The step test reads the world's own step counter instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace bf {
namespace {

// Global because the hooks write to it from inside the world; entries stay until a test or SetUp
// clears them.
std::vector<std::string> gLog;

// Logs each hook as the tag, a dot and the hook's name, so the order of calls can be compared as
// plain strings.
class Recorder : public Component {
 public:
  std::string tag = "r";
  void Awake() override { gLog.push_back(tag + ".Awake"); }
  void OnEnable() override { gLog.push_back(tag + ".OnEnable"); }
  void Start() override { gLog.push_back(tag + ".Start"); }
  void FixedUpdate() override { gLog.push_back(tag + ".FixedUpdate"); }
  void Update() override { gLog.push_back(tag + ".Update"); }
  void LateUpdate() override { gLog.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { gLog.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(tag + ".OnDestroy"); }
  void OnApplicationPause(bool paused) override { gLog.push_back(tag + (paused ? ".Pause" : ".Resume")); }
};

const bool kRegistered = ComponentRegistrar<Recorder>("LifecycleRecorder").Field("tag", &Recorder::tag).Register();

class Lifecycle : public ::testing::Test {
 protected:
  // The log outlives each test, so entries left by an earlier one would otherwise appear in the
  // next comparison.
  void SetUp() override { gLog.clear(); }
  World world;
};

TEST_F(Lifecycle, OneFrameRunsHooksInTheDocumentedOrder) {
  GameObject* o = world.CreateGameObject("o");
  o->AddComponent<Recorder>();
  // Awake and OnEnable run inside AddComponent, before any tick; Start waits for the first frame.
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  gLog.clear();
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  gLog.clear();
  world.Destroy(o);
  EXPECT_TRUE(gLog.empty()) << "destruction waits for the end of the frame";
  world.Tick(1.0f / 60.0f);
  // The tick after Destroy brings only the two closing hooks; no update hook runs on the object
  // again.
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationAndDisablesWithItsParent) {
  GameObject* parent = world.CreateGameObject("parent");
  GameObject* child = world.CreateGameObject("child", &parent->transform());
  // The parent is switched off before the component is added, so even Awake is held back until the
  // parent comes on.
  parent->SetActive(false);
  child->AddComponent<Recorder>();
  EXPECT_TRUE(gLog.empty());
  parent->SetActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  gLog.clear();
  parent->SetActive(false);
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag stays set; it is inactive only through its parent, and so comes back with
  // it.
  EXPECT_TRUE(child->activeSelf());
  gLog.clear();
  world.Tick(1.0f / 60.0f);
  EXPECT_TRUE(gLog.empty()) << "an inactive object gets no Start or updates";
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesButKeepsRunningAfterReEnable) {
  GameObject* o = world.CreateGameObject("o");
  auto* r = o->AddComponent<Recorder>();
  world.Tick(1.0f / 60.0f);
  r->SetEnabled(false);
  // Cleared after disabling, so the OnDisable entry is left out and the next check sees only what
  // the tick logs.
  gLog.clear();
  world.Tick(1.0f / 60.0f);
  EXPECT_TRUE(gLog.empty());
  r->SetEnabled(true);
  world.Tick(1.0f / 60.0f);
  // Neither Awake nor Start comes a second time: both already ran before the component was
  // disabled.
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.OnEnable", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, PauseAndResumeReachComponents) {
  world.CreateGameObject("o")->AddComponent<Recorder>();
  gLog.clear();
  world.SetPaused(true);
  world.SetPaused(false);
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.Pause", "r.Resume"}));
}

TEST_F(Lifecycle, RefReadsEmptyOnlyAfterTheFrameEnds) {
  GameObject* o = world.CreateGameObject("o");
  Ref<GameObject> ref(o);
  Ref<Transform> t(&o->transform());
  world.Destroy(o);
  EXPECT_TRUE(ref) << "still exists until the end of the frame";
  world.Tick(1.0f / 60.0f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(t);
  EXPECT_EQ(world.roots().size(), 0u);
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsChildrenAndTimedDestroyWaitsForGameTime) {
  GameObject* parent = world.CreateGameObject("parent");
  Ref<GameObject> child(world.CreateGameObject("child", &parent->transform()));
  // Twenty ticks make about 0.33 s, short of the 0.5 s delay, and forty make about 0.67 s, past
  // it. Only the parent is named, so the child must go with it.
  world.Destroy(parent, 0.5f);
  for (int i = 0; i < 20; ++i) world.Tick(1.0f / 60.0f);
  EXPECT_TRUE(child);
  for (int i = 0; i < 20; ++i) world.Tick(1.0f / 60.0f);
  EXPECT_FALSE(child);
}

TEST(PhysicsSteps, AccumulatorGivesZeroOneOrSeveralStepsPerFrame) {
  World world;
  GameObject* o = world.CreateGameObject("o");
  o->AddComponent<Recorder>();
  // Returns the physics steps taken by one frame of the given length, as the change in the world's
  // running count.
  auto steps = [&](float frame) {
    long long before = world.time().physicsStepCount;
    world.Tick(frame);
    return world.time().physicsStepCount - before;
  };
  world.time().fixedDeltaTime = 1.0f / 60.0f;
  EXPECT_EQ(steps(1.0f / 60.0f), 1);
  // Half a step is kept, not lost: the first half frame gives 0 steps and the second completes
  // one.
  EXPECT_EQ(steps(1.0f / 120.0f), 0);
  EXPECT_EQ(steps(1.0f / 120.0f), 1);
  EXPECT_EQ(steps(3.0f / 60.0f), 3);
  world.time().timeScale = 0.0f;
  EXPECT_EQ(steps(1.0f / 60.0f), 0) << "a paused clock runs no physics";
  world.time().timeScale = 1.0f;
  // Ten seconds would be 600 steps. The limit caps them, and the rest is thrown away, or the next
  // frame would be flooded as well.
  EXPECT_EQ(steps(10.0f), world.time().maxStepsPerFrame) << "catch-up is bounded";
  EXPECT_EQ(steps(1.0f / 60.0f), 1) << "the dropped backlog does not come back";
  long long before = world.time().physicsStepCount;
  for (int i = 0; i < 600; ++i) world.Tick(1.0f / 60.0f);
  EXPECT_EQ(world.time().physicsStepCount - before, 600) << "no drift over ten seconds";
}

}  // namespace
}  // namespace bf
