// A replay makes each reset on the frame its recording says, whatever the
// advert that held it up in the original run: a trial map's replay button,
// whose rewarded advert a world without adverts never grants, included.
#include <gtest/gtest.h>

#include "app/QuietScene.h"
#include "app/ReplayDriver.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "run/GamePlayCTL.h"

namespace bf {
namespace {

ReplayEvent Call(long long frame, ReplayAction action, int id = 0, int flag = 0) {
  ReplayEvent event;
  event.frame = event.step = frame;
  event.action = action;
  event.id = id;
  event.flag = flag;
  return event;
}

TEST(ReplayDriver, ATrialMapsReplayResetsWhenTheRecordingSays) {
  RunRecording r;
  r.events = {Call(0, ReplayAction::Start),           Call(0, ReplayAction::Map, 1, 1),
              Call(10, ReplayAction::Press, 0, 1),    Call(40, ReplayAction::Release, 0, 1),
              Call(100, ReplayAction::Replay),        Call(160, ReplayAction::Reset, 0, 1)};
  r.endFrame = 400;
  r.ended = "timeout";
  r.watchFrom = 10;
  World world(WorldOptions{r.seed, {}});
  world.SetService(SettingsStore::InMemory());
  const auto scene = OpenQuietScene(world);
  ASSERT_TRUE(scene);
  ReplayDriver replay(world, *scene, r);
  ASSERT_EQ(replay.Check(), "");
  while (replay.frame() < 150) replay.Advance();
  EXPECT_TRUE(scene->run->IsTestMap());
  EXPECT_TRUE(scene->run->IsLaunched()) << "the replay button asked, the advert had not closed yet";
  while (replay.frame() < 161) replay.Advance();
  EXPECT_FALSE(scene->run->IsLaunched()) << "reset for the next run";
  EXPECT_FALSE(replay.Diverged());
}

}  // namespace
}  // namespace bf
