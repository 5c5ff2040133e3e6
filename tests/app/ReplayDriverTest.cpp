// A replay makes each reset on the frame its recording says, whatever the
// advert that held it up in the original run: a trial map's replay button,
// whose rewarded advert a world without adverts never grants, included.
#include <gtest/gtest.h>

#include "app/QuietScene.h"
#include "app/ReplayDriver.h"
#include "platform/core/World.h"
#include "support/RecordedCall.h"
#include "platform/settings/SettingsStore.h"
#include "run/GamePlayCTL.h"

namespace bf {
namespace {

using test::RecordedCall;

TEST(ReplayDriver, ATrialMapsReplayResetsWhenTheRecordingSays) {
  RunRecording r;
  // A launch on trial map 1, its replay button at frame 100, the advert's reward at 160.
  r.events = {RecordedCall(0, ReplayAction::Start),        RecordedCall(0, ReplayAction::Map, 1, 1),
              RecordedCall(10, ReplayAction::Press, 0, 1), RecordedCall(40, ReplayAction::Release, 0, 1),
              RecordedCall(100, ReplayAction::Replay),     RecordedCall(160, ReplayAction::Reset, 0, 1)};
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
