/*
 * Checks how ControlBindings ties keys and pad buttons to game actions, stores changes and answers
 * for the state of an action in a frame. Where storing matters, a second object is built on the
 * same SettingsStore, so that what it returns can only come from the save. The BindingsInPlay
 * fixture goes the whole way instead: events enter the InputQueue, a world tick takes them in, and
 * then the bindings are asked.
 */
#include "game/ControlBindings.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/settings/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace bf {
namespace {

TEST(ControlBindings, ARebindingSurvivesARestartOfTheGame) {
  test::TempDir dir;
  {
    // This block ends the life of the store and the bindings before the folder is opened again, so
    // the second half reads what reached the disk.
    auto save = SettingsStore::OpenFolder(dir.path()).store;
    ASSERT_NE(save, nullptr);
    ControlBindings bindings(*save);
    ASSERT_TRUE(bindings.SetKey(GameAction::Force, Key::K));
    ASSERT_TRUE(bindings.SetPad(GameAction::Eject, PadButton::Y));
  }  // the game closes: its save is let go
  auto save = SettingsStore::OpenFolder(dir.path()).store;
  ASSERT_NE(save, nullptr);
  const ControlBindings again(*save);
  EXPECT_EQ(again.Binding(GameAction::Force).key, Key::K);
  EXPECT_EQ(again.Binding(GameAction::Eject).pad, PadButton::Y);
  EXPECT_EQ(again.Binding(GameAction::Pause), ControlBindings::Default(GameAction::Pause)) << "untouched";
}

TEST(ControlBindings, TakingAnotherActionsInputSwapsTheTwo) {
  auto save = SettingsStore::InMemory();
  ControlBindings bindings(*save);
  // Two actions never share an input after a change: the action that loses its key receives the
  // key the other one gave up, here Space against J.
  ASSERT_TRUE(bindings.SetKey(GameAction::Eject, Key::Space));  // the force bar's key
  EXPECT_EQ(bindings.Binding(GameAction::Eject).key, Key::Space);
  EXPECT_EQ(bindings.Binding(GameAction::Force).key, Key::J) << "the force bar gets the eject key";

  // The swap reaches the second button too. Pause gives up Start, which lands in the force bar's
  // padAlt, while its first button A stays as it was.
  ASSERT_TRUE(bindings.SetPad(GameAction::Pause, PadButton::Trigger));  // the force bar's second button
  EXPECT_EQ(bindings.Binding(GameAction::Pause).pad, PadButton::Trigger);
  EXPECT_EQ(bindings.Binding(GameAction::Force).padAlt, PadButton::Start);
  EXPECT_EQ(bindings.Binding(GameAction::Force).pad, PadButton::A);

  // By now Start is the force bar's own second button, so the swap happens inside one action: pad
  // becomes Start and padAlt takes the old A.
  ASSERT_TRUE(bindings.SetPad(GameAction::Force, PadButton::Start));  // its own second button
  EXPECT_EQ(bindings.Binding(GameAction::Force).pad, PadButton::Start);
  EXPECT_EQ(bindings.Binding(GameAction::Force).padAlt, PadButton::A);

  const ControlBindings reread(*save);
  for (GameAction a : {GameAction::Force, GameAction::Eject, GameAction::Pause}) {
    EXPECT_EQ(reread.Binding(a), bindings.Binding(a)) << ControlBindings::Name(a) << ": every swap is stored";
  }
  bindings.ResetAll();
  EXPECT_EQ(bindings.Binding(GameAction::Force), ControlBindings::Default(GameAction::Force));
  // A fresh object on the same save shows that the reset holds for the stored bindings as well as
  // for those in memory.
  EXPECT_EQ(ControlBindings(*save).Binding(GameAction::Eject), ControlBindings::Default(GameAction::Eject));
}

TEST(ControlBindings, KeysTheGameKeepsAndEmptyInputsAreRefused) {
  auto save = SettingsStore::InMemory();
  ControlBindings bindings(*save);
  // Key::None is in the list because an action may not be left without a key.
  for (Key key : {Key::Escape, Key::Return, Key::Tab, Key::UpArrow, Key::A, Key::B, Key::C, Key::S, Key::U, Key::F11,
                  Key::F12, Key::None}) {
    EXPECT_FALSE(bindings.SetKey(GameAction::Force, key)) << static_cast<int>(key);
  }
  EXPECT_FALSE(bindings.SetPad(GameAction::Force, PadButton::None));
  EXPECT_EQ(bindings.Binding(GameAction::Force), ControlBindings::Default(GameAction::Force));
  EXPECT_FALSE(save->HasKey("KeyForce")) << "nothing refused is stored";
}

TEST(ControlBindings, ADamagedStoredBindingKeepsTheDefaultWithALogLine) {
  auto save = SettingsStore::InMemory();
  save->SetString("KeyForce", "Hyper");
  // A number stands where the name of a button is expected, so the eject action keeps its default,
  // B.
  save->SetInt("PadEject", 7);
  // A good entry beside two damaged ones is still taken: each binding is judged by itself.
  save->SetString("PadPause", "X");
  test::LogCapture log;
  const ControlBindings bindings(*save);
  EXPECT_EQ(bindings.Binding(GameAction::Force).key, Key::Space);
  EXPECT_EQ(bindings.Binding(GameAction::Eject).pad, PadButton::B);
  EXPECT_EQ(bindings.Binding(GameAction::Pause).pad, PadButton::X);
  EXPECT_EQ(log.Count("KeyForce"), 1);
}

class BindingsInPlay : public ::testing::Test {
 protected:
  BindingsInPlay() {
    // The queue is static and outlives the world, so it is emptied before and after each test; a
    // button left down would otherwise leak into the next one.
    InputQueue::Reset();
    world.AddSystem(std::make_unique<InputSystem>(world));
  }
  ~BindingsInPlay() override { InputQueue::Reset(); }
  // What the force bar saw in the frame after `queue` put its events in.
  template <class Queue>
  std::string Frame(Queue queue) {
    queue();
    world.Tick(1.0f / 60.0f);
    // The state is asked for after the tick, because the queued events count only once a frame has
    // processed them.
    const ControlBindings& b = ControlBindings::Of(world);
    std::string seen;
    if (b.Pressed(GameAction::Force)) seen += "pressed ";
    if (b.Held(GameAction::Force)) seen += "held ";
    if (b.Released(GameAction::Force)) seen += "released";
    return seen;
  }
  World world;
};

// The inputs of one action act as a single button. It is pressed when the first goes down and
// released when none is down any more: with A and then Space held, letting go of A still gives
// "held ", and only letting go of Space gives "released".
TEST_F(BindingsInPlay, TheForceBarIsPressedByItsFirstInputAndReleasedByItsLast) {
  EXPECT_EQ(Frame([] { InputQueue::PadDown(PadButton::A); }), "pressed held ");
  EXPECT_EQ(Frame([] { InputQueue::KeyDown(Key::Space); }), "held ") << "a second input is no second press";
  EXPECT_EQ(Frame([] { InputQueue::PadUp(PadButton::A); }), "held ") << "the space bar still holds it";
  EXPECT_EQ(Frame([] { InputQueue::KeyUp(Key::Space); }), "released");
  EXPECT_EQ(Frame([] { InputQueue::PadDown(PadButton::Trigger); }), "pressed held ");
  EXPECT_EQ(Frame([] { InputQueue::PadUp(PadButton::Trigger); }), "released");
  EXPECT_EQ(Frame([] { InputQueue::PadDown(PadButton::B); }), "") << "B is the eject button";
}

}  // namespace
}  // namespace bf
