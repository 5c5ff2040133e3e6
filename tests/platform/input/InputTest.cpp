/*
 * Feeds scripted events into InputQueue and checks what Input reports, and which component hooks
 * run, frame by frame. Events queued before a NextFrame call belong to one frame, and each world
 * tick takes the next batch. The queue and the call list are shared by the whole program, so the
 * fixture clears them before a test. The later tests add a camera, so that a screen point can be
 * turned into a world point and matched to an object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace bf {
namespace {

// Global because AddComponent builds the components itself, which leaves no place to hand them a
// list.
std::vector<std::string> gCalls;

// Records each hook with its object's name, so a test can compare the whole sequence of calls at
// once.
class Tappable : public Component {
 public:
  void OnMouseDown() override { gCalls.push_back(gameObject().name() + ".down"); }
  void OnMouseUpAsButton() override { gCalls.push_back(gameObject().name() + ".click"); }
  void OnApplicationPause(bool paused) override { gCalls.push_back(paused ? "pause" : "resume"); }
};

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    InputQueue::Reset();
    gCalls.clear();
    // The world owns the system; this pointer only borrows it and is valid as long as the world.
    input = world.AddSystem(std::make_unique<InputSystem>(world));
  }
  ~InputTest() override { InputQueue::Reset(); }
  void Frame() { world.Tick(1.0f / 60.0f); }

  World world;
  InputSystem* input = nullptr;
};

// The three batches are a press, nothing and a release. The fourth frame has no batch left and
// shows that the release does not linger.
TEST_F(InputTest, PressAndReleaseShowForExactlyOneFrameEach) {
  InputQueue::PointerDown({100, 200});
  InputQueue::NextFrame();
  InputQueue::NextFrame();
  InputQueue::PointerUp({110, 190});
  struct Expect {
    bool down, held, up;
  } frames[] = {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
  for (const Expect& e : frames) {
    Frame();
    EXPECT_EQ(Input::GetMouseButtonDown(0), e.down);
    EXPECT_EQ(Input::GetMouseButton(0), e.held);
    EXPECT_EQ(Input::GetMouseButtonUp(0), e.up);
    EXPECT_FALSE(Input::GetMouseButton(1));
  }
  // The pointer stays where the release put it, even after a frame without events.
  EXPECT_EQ(Input::mousePosition(), Vec2(110, 190));
  EXPECT_FALSE(Input::GetMouseButtonDown(7)) << "unknown buttons read as up";
}

TEST_F(InputTest, KeysGoDownOnceWhileHeld) {
  InputQueue::KeyDown(Key::F11);
  InputQueue::NextFrame();
  // The key was never released in between, so this second KeyDown must not count as a press.
  InputQueue::KeyDown(Key::F11);  // key repeat
  InputQueue::NextFrame();
  InputQueue::KeyUp(Key::F11);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::F11));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(Key::F11)) << "a repeat is not a new press";
  EXPECT_TRUE(Input::GetKey(Key::F11));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::F11));
  EXPECT_FALSE(Input::GetKey(Key::F11));
}

// Finger 3 stays down throughout while finger 4 lifts in the second frame, so the list is seen
// with a finger arriving, moving, leaving and resting.
TEST_F(InputTest, FingersMakeTheTouchListAndTheMouseStandsInForOne) {
  InputQueue::FingerDown(3, {10, 700});
  InputQueue::FingerDown(4, {20, 650});
  InputQueue::NextFrame();
  InputQueue::FingerMove(3, {15, 705});
  InputQueue::FingerUp(4, {20, 650});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // From (10, 700) to (15, 705) is a step of (5, 5).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 5));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  Frame();
  // An ended touch stays in the list for one frame and is then dropped. Finger 3 had no event this
  // frame, so it is stationary.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range reads as an empty touch";

  // Finger 3 is still down. Without the reset it would stay in the list beside the mouse's touch.
  InputQueue::Reset();
  // A tap takes two frames: the press in the first, the release in the second.
  InputQueue::Tap({640, 500});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(640, 500));
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, PauseReachesEveryComponentOncePerChange) {
  world.CreateGameObject("a")->AddComponent<Tappable>();
  InputQueue::ApplicationPause(true);
  InputQueue::ApplicationPause(true);  // focus lost after minimising: still one pause
  InputQueue::NextFrame();
  InputQueue::ApplicationPause(false);
  Frame();
  // The resume is already queued but belongs to the next frame, so the game still counts as
  // paused.
  EXPECT_TRUE(input->applicationPaused());
  Frame();
  Frame();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"pause", "resume"}));
}

// Sets up a main camera and two objects, with a picker that chooses between them by the sign of x.
// The points it is asked about are kept, so the mapping from screen to world can be checked.
class WorldTapTest : public InputTest {
 protected:
  WorldTapTest() {
    auto* cam = world.CreateGameObject("cam")->AddComponent<Camera>();
    cam->isMain = true;
    cam->orthographicSize = 5.0f;
    cam->transform().SetPosition({0, 0, -10});
    left = world.CreateGameObject("left");
    left->AddComponent<Tappable>();
    right = world.CreateGameObject("right");
    right->AddComponent<Tappable>();
    // Stand-in for the physics point query: left half of the world is `left`.
    input->SetWorldPicker([this](const Vec2& p) -> GameObject* {
      picked.push_back(p);
      return p.x < 0 ? left : right;
    });
  }
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  std::vector<Vec2> picked;
};

TEST_F(WorldTapTest, PressAndReleaseOnOneObjectIsAClick) {
  InputQueue::Tap({0, 360});  // left edge of the screen
  Frame();
  Frame();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"left.down", "left.click"}));
  ASSERT_FALSE(picked.empty());
  // The view reaches 5 units up and down, and 5 * 1280 / 720, about 8.89, to each side. Screen x 0
  // is therefore -8.89, and y 360 is the middle.
  EXPECT_NEAR(picked[0].x, -5.0f * 1280.0f / 720.0f, 1e-3f) << "screen point mapped into the world plane";
  EXPECT_NEAR(picked[0].y, 0.0f, 1e-3f);
}

TEST_F(WorldTapTest, ReleaseElsewhereOrOverTheUiIsNoClick) {
  // x 100 is (100 - 640) / 72 = -7.5 in the world, over left; x 1200 is about 7.8, over right.
  InputQueue::PointerDown({100, 360});
  InputQueue::NextFrame();
  InputQueue::PointerUp({1200, 360});
  Frame();
  Frame();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"left.down"}));

  gCalls.clear();
  input->SetUiHitTest([](const Vec2& p) { return p.y > 600; });
  InputQueue::Tap({100, 700});
  Frame();
  Frame();
  EXPECT_TRUE(gCalls.empty()) << "a press the UI takes does not reach the world";

  // y 100 is outside the area the UI claims, so this press goes through to the world.
  InputQueue::Tap({1200, 100});
  // The object still hears the press in the next frame, so its removal takes effect after input is
  // handled. By the second frame it is gone.
  world.Destroy(right);
  Frame();
  Frame();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"right.down"})) << "no click once the pressed object is gone";
}

TEST_F(InputTest, TapsFindCollidersThroughPhysicsAndSkipIgnoreRaycast) {
  // The test sets no picker of its own, so objects are found through this physics world.
  PhysicsWorld::Of(world);
  auto* cam = world.CreateGameObject("cam")->AddComponent<Camera>();
  cam->isMain = true;
  cam->orthographicSize = 5.0f;
  cam->transform().SetPosition({0, 0, -10});
  auto box = [&](const char* name, float x, int layer) {
    GameObject* o = world.CreateGameObject(name);
    o->SetLayer(layer);
    o->transform().SetPosition({x, 0, 0});
    o->AddComponent<BoxCollider>()->SetSize(Vec3(2, 2, 1));
    o->AddComponent<Tappable>();
  };
  box("crate", -3.0f, 0);
  // Differs from the crate in its layer, 2, and its side; the layer is what keeps taps from
  // finding it.
  box("ghost", 3.0f, 2);
  Frame();
  // The view is 10 units high, twice the orthographic size, so a unit is 72 pixels and the crate
  // at -3 lies at x 640 - 216 = 424.
  const float pixelsPerUnit = 720.0f / 10.0f;
  InputQueue::Tap({640 - 3 * pixelsPerUnit, 360});
  InputQueue::NextFrame();
  InputQueue::Tap({640 + 3 * pixelsPerUnit, 360});
  InputQueue::NextFrame();
  InputQueue::Tap({640, 360});  // between the boxes
  // Three taps of two frames each.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"crate.down", "crate.click"}));
}

}  // namespace
}  // namespace bf
