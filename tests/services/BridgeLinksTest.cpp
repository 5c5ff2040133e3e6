/*
 * Follows the bridge's link operations through to the addresses they open. The bridge, the
 * community links and the review manager share one world whose opener writes each address into a
 * list, so both the targets and their order can be compared.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "platform/device/LinkOpener.h"
#include "support/RecordingOpener.h"
#include "services/BridgeController.h"
#include "services/CommunityController.h"
#include "services/InAppReviewManager.h"

namespace bf {
namespace {

// The bridge's link operations reach the pages of the links settings; on a
// desktop the review falls back to the store page.
TEST(BridgeLinks, EachOperationOpensItsPageAfterItsCallback) {
  World world;
  world.SetService(std::make_unique<ServiceSettings>(nlohmann::json{
      {"links",
       {{"storeHost", "https://store.test"},
        {"applicationId", "com.pravak.bonefall"},
        {"makerStorePage", "https://store.test/dev"},
        {"makerVideoChannel", "https://video.test/@pravak"}}}}));
  std::vector<std::string> opened;
  LinkOpener::Use(world, std::make_unique<test::RecordingOpener>(opened));
  auto* bridge = world.CreateGameObject("Bridge")->AddComponent<BridgeController>();
  GameObject* community = world.CreateGameObject("Community");
  community->AddComponent<CommunityController>();
  community->AddComponent<InAppReviewManager>();
  world.Tick(1.0f / 60.0f);

  int rewarded = 0;
  // The callback has to run before any page opens, so the list must still be empty inside it.
  bridge->RateGame([&] {
    ++rewarded;
    EXPECT_TRUE(opened.empty());
  });
  // The review takes a few frames to give up and fall back to the store page. Running them here
  // puts that page ahead of the ones opened next.
  for (int i = 0; i < 3; ++i) world.Tick(1.0f / 60.0f);
  // Sharing opens the maker's store page, the same one as Moregames, which is why that address is
  // expected twice.
  bridge->ShareGame([&] { ++rewarded; });
  bridge->Moregames();
  bridge->ShowYoutube();
  const std::vector<std::string> expected = {"https://store.test/store/apps/details?id=com.pravak.bonefall",
                                             "https://store.test/dev", "https://store.test/dev",
                                             "https://video.test/@pravak"};
  EXPECT_EQ(opened, expected);
  EXPECT_EQ(rewarded, 2);
}

}  // namespace
}  // namespace bf
