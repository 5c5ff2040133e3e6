/*
 * Checks the two stages of remote configuration, with a local JSON file as the source. A fetch
 * only brings the values in; reads keep giving the defaults until an activation has also finished,
 * and both finish on a world tick.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/device/WholeFile.h"
#include "platform/remote/RemoteConfigService.h"
#include "support/TempDir.h"

namespace bf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(RemoteConfigService, FetchedValuesShowOnlyOnceActivated) {
  test::TempDir dir;
  std::string why;
  ASSERT_TRUE(WriteWholeFile(dir / "rc.json", R"({"values": {"android_timeIntersitialDefault": 30}})", why));
  World world;
  auto* service = world.AddSystem(std::make_unique<RemoteConfigService>(world, (dir / "rc.json").string()));
  // The default differs from the 30 in the file, so each read below shows which of the two is in
  // force.
  service->SetDefaults({{"android_timeIntersitialDefault", 20}});

  auto fetch = service->FetchAsync();
  world.Tick(kFrame);
  ASSERT_EQ(fetch->outcome, TaskOutcome::Completed);
  EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(service->GetValue("android_timeIntersitialDefault").LongValue(), 20);

  auto activation = service->ActivateAsync();
  // Asking is not enough: the task stays open until the next frame.
  EXPECT_FALSE(activation->done());
  world.Tick(kFrame);
  ASSERT_TRUE(activation->done());
  EXPECT_EQ(service->GetValue("android_timeIntersitialDefault").LongValue(), 30);
  EXPECT_EQ(service->GetValue("android_countShowAOA").LongValue(), 0);  // neither held nor defaulted
}

}  // namespace
}  // namespace bf
