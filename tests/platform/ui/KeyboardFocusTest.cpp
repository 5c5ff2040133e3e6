/*
 * Drives keyboard and pad focus over a small screen built from JSON text. Key, pad and pointer
 * events go into InputQueue, a world tick passes them on, and the tests then read the focused
 * button, the ring and the recorded clicks. A press travels from the focused button through its
 * onClick binding to the Clicks component on the canvas. The queue is shared by the whole process,
 * so the fixture resets it before and after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/RectTransform.h"

namespace bf {
namespace {

// Records the binding's argument in the order of the clicks, so a test sees which buttons were
// pressed and how often.
class Clicks : public Component {
 public:
  std::vector<std::string> clicked;
  void Clicked(std::string which) { clicked.push_back(std::move(which)); }
};
// The registration runs as this constant is initialised, before the tests parse their template.
// Both strings must match the type and method named in ButtonJson.
const bool kRegistered = ComponentRegistrar<Clicks>("TestFocusClicks").Method("Clicked", &Clicks::Clicked).Register();

// The name serves as object name and as click argument, so recorded clicks compare directly with
// focus names. It is pasted in unescaped and must hold no quotes or backslashes.
std::string ButtonJson(const std::string& name, int x, int y, bool active = true) {
  return R"({ "name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "components": [ { "type": "RectTransform", "sizeDelta": [120, 60], "anchoredPosition": [)" +
         std::to_string(x) + ", " + std::to_string(y) + R"(] }, { "type": "Picture" },
         { "type": "Button", "onClick": [ { "target": "", "type": "TestFocusClicks", "method": "Clicked", "arg": ")" +
         name + R"(" } ] } ] })";
}

// Three buttons in a row, one below the middle, one hidden, and a modal panel
// (hidden at first) over the right one; the focus ring comes last.
std::string Screen() {
  // The modal spans x 150..450 and y -50..250, which covers the right button (240..360, 70..130)
  // but leaves the middle one and the one below free. The ring is no raycast target, so lying over
  // the focused button doesn't count as covering it.
  return R"({ "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "RectTransform" },
    { "type": "TestFocusClicks" }, { "type": "KeyboardFocus", "ring": "Ring" } ], "children": [ )" +
         ButtonJson("Left", -300, 100) + ", " + ButtonJson("Middle", 0, 100) + ", " + ButtonJson("Right", 300, 100) +
         ", " + ButtonJson("Below", 20, -150) + ", " + ButtonJson("Hidden", 0, -300, false) + R"(,
    { "name": "Modal", "active": false, "components": [ { "type": "RectTransform", "sizeDelta": [300, 300],
      "anchoredPosition": [300, 100] }, { "type": "Picture" } ] },
    { "name": "Ring", "active": false, "components": [ { "type": "RectTransform" },
      { "type": "Picture", "raycastTarget": false } ] } ] })";
}

class Focus : public ::testing::Test {
 protected:
  void SetUp() override {
    InputQueue::Reset();
    world.AddSystem(std::make_unique<InputSystem>(world));
    canvas = world.Instantiate(TemplateRef(world.resources().ParseTemplate(Screen(), "FocusScreen")));
    ASSERT_NE(canvas, nullptr);
    focus = canvas->GetComponent<KeyboardFocus>();
    clicks = canvas->GetComponent<Clicks>();
    ASSERT_TRUE(focus && clicks);
    world.Tick(1.0f / 60.0f);
  }
  void TearDown() override { InputQueue::Reset(); }
  // Press and release get a frame of their own, so a repeated call is a new press. The parameter
  // needs bf:: because the method's name hides the type inside the fixture and its tests.
  void Key(bf::Key key) {
    InputQueue::KeyDown(key);
    world.Tick(1.0f / 60.0f);
    InputQueue::KeyUp(key);
    world.Tick(1.0f / 60.0f);
  }
  void Pad(PadButton button) {
    InputQueue::PadDown(button);
    world.Tick(1.0f / 60.0f);
    InputQueue::PadUp(button);
    world.Tick(1.0f / 60.0f);
  }
  // Gives a word for a null focus, so a failed check prints it instead of following a null
  // pointer.
  std::string Focused() const { return focus->focused() ? focus->focused()->name() : "none"; }
  std::vector<std::string> Names(const std::vector<Button*>& buttons) const {
    std::vector<std::string> out;
    for (const Button* b : buttons) out.push_back(b->name());
    return out;
  }
  GameObject* Node(const char* name) const { return &canvas->transform().Find(name)->gameObject(); }

  World world;
  GameObject* canvas = nullptr;
  KeyboardFocus* focus = nullptr;
  Clicks* clicks = nullptr;
};

// Rows come before columns in the expected order: the lower button at x 20 follows the right one
// at x 300. The inactive button is left out.
TEST_F(Focus, OnlyButtonsATapCouldReachTakeTheFocusInReadingOrder) {
  EXPECT_EQ(Names(focus->Candidates()), (std::vector<std::string>{"Left", "Middle", "Right", "Below"}));
  Node("Modal")->SetActive(true);
  EXPECT_EQ(Names(focus->Candidates()), (std::vector<std::string>{"Left", "Middle", "Below"}))
      << "a panel over a button hides it from the keyboard too";
}

TEST_F(Focus, TabGoesRoundAndTheRingSitsOnTheFocusedButton) {
  EXPECT_FALSE(focus->ringShown()) << "no ring before a key is used";
  std::vector<std::string> seen;
  // With four candidates, the fifth Tab has to come round to the first.
  for (int i = 0; i < 5; ++i) {
    Key(Key::Tab);
    seen.push_back(Focused());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Left", "Middle", "Right", "Below", "Left"}));
  ASSERT_TRUE(focus->ringShown());
  const auto* ring = Node("Ring")->GetComponent<RectTransform>();
  EXPECT_EQ(ring->transform().position(), Node("Left")->transform().position());
  // The ring must be wider than the 120-wide button to show around it.
  EXPECT_GT(ring->sizeDelta().x, 120.0f);
  // The point lies near the screen's corner, away from the buttons, so it is the pointer's use
  // that hides the ring and not a click on a button.
  InputQueue::PointerDown({10.0f, 10.0f});
  world.Tick(1.0f / 60.0f);
  InputQueue::PointerUp({10.0f, 10.0f});
  world.Tick(1.0f / 60.0f);
  EXPECT_FALSE(focus->ringShown()) << "the pointer puts the ring away";
}

TEST_F(Focus, ArrowsMoveToTheNearestButtonThatWayAndStopAtTheEdge) {
  Key(Key::RightArrow);
  EXPECT_EQ(Focused(), "Left") << "the first key only shows the focus";
  struct Step {
    bf::Key key;
    const char* to;
  };
  // The target need not be straight ahead: from the middle button at (0, 100), down reaches the
  // one at (20, -150). Going up from there, the middle is 20 units off to the side, the left one
  // 320 and the right one 280. Where nothing lies that way, the focus stays put, as the repeated
  // steps show.
  for (const Step& s : {Step{Key::RightArrow, "Middle"}, Step{Key::DownArrow, "Below"}, Step{Key::DownArrow, "Below"},
                        Step{Key::UpArrow, "Middle"}, Step{Key::RightArrow, "Right"}, Step{Key::RightArrow, "Right"},
                        Step{Key::LeftArrow, "Middle"}}) {
    Key(s.key);
    EXPECT_EQ(Focused(), s.to);
  }
}

TEST_F(Focus, EnterPressesTheFocusedButtonAndAHiddenFocusMovesOn) {
  Key(Key::Return);
  EXPECT_TRUE(clicks->clicked.empty()) << "Enter first shows where the focus is";
  EXPECT_EQ(Focused(), "Left");
  Key(Key::Return);
  EXPECT_EQ(clicks->clicked, std::vector<std::string>{"Left"});
  // The focused button disappears while it holds the focus. The next Tab must land on a button
  // that can still be reached, and Enter must then press that one.
  Node("Left")->SetActive(false);
  Key(Key::Tab);
  EXPECT_EQ(Focused(), "Middle");
  Key(Key::Return);
  EXPECT_EQ(clicks->clicked, (std::vector<std::string>{"Left", "Middle"}));
}

// Unlike Enter, A doesn't bring up the focus. Had it done so, the first move to the right would
// have gone on to the middle button instead of stopping at the left one.
TEST_F(Focus, APadsDPadAndStickMoveTheFocusAndItsAPressesItOnceItShows) {
  Pad(PadButton::A);
  EXPECT_TRUE(clicks->clicked.empty()) << "before the focus shows, A is the force bar's, not a click";
  Pad(PadButton::DPadRight);
  EXPECT_EQ(Focused(), "Left") << "the first move only shows the focus";
  struct Step {
    PadButton button;
    const char* to;
  };
  // Stick and d-pad steps alternate on purpose: both move the same focus, so one carries on where
  // the other stopped.
  for (const Step& s : {Step{PadButton::DPadRight, "Middle"}, Step{PadButton::StickDown, "Below"},
                        Step{PadButton::StickUp, "Middle"}, Step{PadButton::StickRight, "Right"},
                        Step{PadButton::DPadLeft, "Middle"}, Step{PadButton::DPadDown, "Below"}}) {
    Pad(s.button);
    EXPECT_EQ(Focused(), s.to) << PadButtonName(s.button);
  }
  Pad(PadButton::A);
  EXPECT_EQ(clicks->clicked, std::vector<std::string>{"Below"});
}

}  // namespace
}  // namespace bf
