/*
 * Feeds pointer events through InputQueue, ticks the world, and reads which calls reach the
 * button's receiver and which reach an object in the world. Both sides use the same Receiver type,
 * which lists calls in order, so a test can check what was sent, in what sequence and to whom. A
 * tap should end up on one side only: a control that is hit keeps it from the world, even when it
 * ignores presses. The queue outlives a single World, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UI.h"
#include "platform/ui/UISystem.h"

namespace bf {
namespace {

// Records what scene data and the world send it.
class Receiver : public Component {
 public:
  std::vector<std::string> calls;
  void Pressed() { calls.push_back("press"); }
  void Released() { calls.push_back("release"); }
  void Clicked(std::string arg) { calls.push_back("click " + arg); }
  void OnMouseDown() override { calls.push_back("world"); }
};
// Makes the type and its methods known by name before the scene text below is parsed; its bindings
// refer to them.
const bool kRegistered = ComponentRegistrar<Receiver>("TestReceiver")
                             .Method("Pressed", &Receiver::Pressed)
                             .Method("Released", &Receiver::Released)
                             .Method("Clicked", &Receiver::Clicked)
                             .Register();

// Screen 1280x720, so canvas units are pixels with the origin at (640, 360).
constexpr const char* kScreen = R"({
  "name": "Canvas",
  "components": [ { "type": "Canvas" }, { "type": "RectTransform" }, { "type": "TestReceiver" } ],
  "children": [
    { "name": "Start", "position": [0, 0], "components": [
      { "type": "RectTransform", "sizeDelta": [200, 100] },
      { "type": "Picture", "color": "#3366ff" },
      { "type": "Button",
        "onPress":   [ { "target": "", "type": "TestReceiver", "method": "Pressed" } ],
        "onRelease": [ { "target": "", "type": "TestReceiver", "method": "Released" } ],
        "onClick":   [ { "target": "", "type": "TestReceiver", "method": "Clicked", "arg": "start" } ] } ],
      "children": [ { "name": "Caption", "components": [ { "type": "RectTransform", "sizeDelta": [200, 40] },
                                                         { "type": "Label", "text": "Start", "raycastTarget": true } ] } ] },
    { "name": "Note", "components": [ { "type": "RectTransform", "sizeDelta": [300, 50], "anchoredPosition": [0, -200] },
                                      { "type": "Label", "text": "not a control" } ] },
    { "name": "Popup", "active": false, "components": [ { "type": "RectTransform", "sizeDelta": [400, 400] },
                                                        { "type": "Picture" } ] }
  ]
})";

// Start is 200x100 around (640, 360), so it spans x 540 to 740 and y 310 to 410. This point, (730,
// 320), is inside it but below the Caption, which spans y 340 to 380.
const Vec2 kOnButton(640 + 90, 360 - 40);
// x is 940, past both the button's edge at 740 and the Popup's at 840.
const Vec2 kOffButton(640 + 300, 360);
const Vec2 kOnNote(640, 360 - 200);

// One button on a canvas, with a crate behind it that stands for the whole world.
class Buttons : public ::testing::Test {
 protected:
  void SetUp() override {
    InputQueue::Reset();
    input = world.AddSystem(std::make_unique<InputSystem>(world));
    GameObject* cam = world.CreateGameObject("Main Camera");
    cam->transform().SetPosition(Vec3(0, 0, -10));
    cam->AddComponent<Camera>()->isMain = true;
    thing = world.CreateGameObject("Crate")->AddComponent<Receiver>();
    // Returns the crate for whatever point is asked, so any tap the UI lets through is recorded as
    // "world".
    input->SetWorldPicker([this](const Vec2&) { return &thing->gameObject(); });
    canvas = world.Instantiate(TemplateRef(world.resources().ParseTemplate(kScreen, "Screen")));
    ASSERT_NE(canvas, nullptr);
    ui = canvas->GetComponent<Receiver>();
    button = canvas->transform().Find("Start")->gameObject().GetComponent<Button>();
    ASSERT_TRUE(ui && button);
    world.Tick(0.016f);
  }
  void TearDown() override { InputQueue::Reset(); }
  // A press, moves through `path`, and a release at its last point, one frame each.
  void Gesture(std::initializer_list<Vec2> path) {
    // The path needs at least one point, as the first is read unchecked and the last is found by
    // size minus one. With a single point the loop is skipped and press and release land on the
    // same spot.
    const Vec2* points = path.begin();
    InputQueue::PointerDown(points[0]);
    world.Tick(0.016f);
    for (std::size_t i = 1; i < path.size(); ++i) {
          InputQueue::PointerMove(points[i]);
      world.Tick(0.016f);
    }
      InputQueue::PointerUp(points[path.size() - 1]);
    world.Tick(0.016f);
    world.Tick(0.016f);
  }
  using Calls = std::vector<std::string>;

  World world;
  InputSystem* input = nullptr;
  Receiver* thing = nullptr;
  Receiver* ui = nullptr;
  GameObject* canvas = nullptr;
  Button* button = nullptr;
};

TEST_F(Buttons, ATapSendsPressReleaseAndTheBoundClick) {
  Gesture({kOnButton});
  EXPECT_EQ(ui->calls, (Calls{"press", "release", "click start"}));
  EXPECT_TRUE(thing->calls.empty()) << "a tap on a control does not reach the world";
}

TEST_F(Buttons, LettingGoElsewhereReleasesWithoutClicking) {
  // The release still goes to the button where the press began, though the pointer is 200 pixels
  // past its edge. Only the click depends on where the pointer ends.
  Gesture({kOnButton, kOffButton});
  EXPECT_EQ(ui->calls, (Calls{"press", "release"}));
}

TEST_F(Buttons, AButtonThatTakesNoPressesStillShieldsTheWorld) {
  button->interactable_ = false;
  Gesture({kOnButton});
  EXPECT_TRUE(ui->calls.empty());
  EXPECT_TRUE(thing->calls.empty());
  button->interactable_ = true;
  // Switching off the component is the second way to stop presses, tried with interactable_ set
  // back to true so that the two do not mix.
  button->SetEnabled(false);
  Gesture({kOnButton});
  EXPECT_TRUE(ui->calls.empty());
}

TEST_F(Buttons, TapsOutsideControlsReachTheWorld) {
  Gesture({kOffButton});
  Gesture({kOnNote});  // a label that is no raycast target lets taps through
  EXPECT_EQ(thing->calls, (Calls{"world", "world"}));
  EXPECT_TRUE(ui->calls.empty());
}

TEST_F(Buttons, HitTestingFindsControlsTopmostFirst) {
  const auto names = [](const std::vector<GameObject*>& hits) {
    Calls out;
    for (GameObject* g : hits) out.push_back(g->name());
    return out;
  };
  // The child comes before its parent. Caption is in the list because its label sets
  // raycastTarget, which the Note's label does not.
  EXPECT_EQ(names(UI::RaycastAll(Vec2(640, 360))), (Calls{"Caption", "Start"}));
  EXPECT_TRUE(UI::PointerOverControl(kOnButton));
  EXPECT_FALSE(UI::PointerOverControl(kOffButton));
  EXPECT_FALSE(UI::PointerOverControl(kOnNote));

  // A panel shown on top takes the taps; hidden again, it lets them through.
  GameObject& popup = canvas->transform().Find("Popup")->gameObject();
  popup.SetActive(true);
  EXPECT_EQ(names(UI::RaycastAll(Vec2(640, 360))), (Calls{"Popup", "Caption", "Start"}));
  // The popup spans x 440 to 840 and y 160 to 560, which takes in this point. It is a later
  // sibling of Start, so it is hit first.
  Gesture({kOnButton});
  EXPECT_TRUE(ui->calls.empty()) << "the popup covers the button";
  EXPECT_TRUE(thing->calls.empty());
  popup.SetActive(false);
  EXPECT_FALSE(UI::PointerOverControl(kOffButton));

  // A canvas of higher order is hit first.
  GameObject* overlay = world.Instantiate(TemplateRef(world.resources().ParseTemplate(kScreen, "Overlay")));
  overlay->GetComponent<Canvas>()->sortingOrder = 1;
  overlay->transform().Find("Start")->SetLocalPosition(Vec3(0, 0, 0));
  const auto hits = UI::RaycastAll(Vec2(640, 360));
  // Two from each canvas, Caption and Start, as the popups are hidden in both. The overlay was
  // created later but also has the higher order, and its pair comes first.
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_TRUE(hits[0]->transform().IsChildOf(overlay->transform()));
  EXPECT_TRUE(hits[3]->transform().IsChildOf(canvas->transform()));
}

TEST_F(Buttons, CodeListenersRunAfterTheBindings) {
  button->onClick_.AddListener([this] { ui->calls.push_back("code"); });
  // Called directly, with no pointer involved. Click is a step of its own here: Release alone does
  // not send it.
  button->Press();
  button->Release();
  button->Click();
  EXPECT_EQ(ui->calls, (Calls{"press", "release", "click start", "code"}));
}

TEST_F(Buttons, HidingAHeldButtonDropsThePressSilently) {
  InputQueue::PointerDown(kOnButton);
  world.Tick(0.016f);
  EXPECT_TRUE(button->pressed());
  // Hidden between press and release. The pointer still goes up over the same spot, but neither a
  // release nor a click is sent.
  button->gameObject().SetActive(false);
  InputQueue::PointerUp(kOnButton);
  world.Tick(0.016f);
  EXPECT_EQ(ui->calls, (Calls{"press"}));
}

// Builds its own world instead of using the fixture, because the fixture adds the input system
// before the canvas and this case needs the reverse order.
TEST(ButtonsBeforeInput, TapsOnControlsStayOffTheWorldWhateverCameFirst) {
  InputQueue::Reset();
  World world;
  GameObject* cam = world.CreateGameObject("Main Camera");
  cam->transform().SetPosition(Vec3(0, 0, -10));
  cam->AddComponent<Camera>()->isMain = true;
  GameObject* canvas = world.Instantiate(TemplateRef(world.resources().ParseTemplate(kScreen, "Screen")));
  // The input system arrives after the UI.
  auto* input = world.AddSystem(std::make_unique<InputSystem>(world));
  auto* thing = world.CreateGameObject("Crate")->AddComponent<Receiver>();
  input->SetWorldPicker([thing](const Vec2&) { return &thing->gameObject(); });
  InputQueue::PointerDown(kOnButton);
  // Press and release get a frame each, as in Gesture.
  world.Tick(0.016f);
  InputQueue::PointerUp(kOnButton);
  world.Tick(0.016f);
  // An input system that served the world before asking the UI would leave a "world" entry here.
  EXPECT_TRUE(thing->calls.empty());
  EXPECT_EQ(canvas->GetComponent<Receiver>()->calls, (std::vector<std::string>{"press", "release", "click start"}));
  // There is no TearDown in a plain TEST, so the shared queue is emptied by hand for the tests
  // that follow.
  InputQueue::Reset();
}

}  // namespace
}  // namespace bf
