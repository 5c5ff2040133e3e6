/*
 * Checks which addresses the community links and the store review open, and which they refuse. The
 * fixture's Launch puts in the settings and a recording opener, adds both components to one object
 * and runs a frame; tests then call a link or request a review and compare the recorded list. A
 * review needs further frames, because its result is handled over time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"
#include "platform/device/LinkOpener.h"
#include "support/RecordingOpener.h"
#include "platform/device/StoreReview.h"
#include "services/CommunityController.h"
#include "services/InAppReviewManager.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A store whose review flow can be asked for and shown.
class AcceptingStore final : public StoreReview {
 public:
  // The count lives in the test and is held by reference, so it can still be read once the world
  // owns the store.
  explicit AcceptingStore(int& launched) : launched_(launched) {}
  std::shared_ptr<const ReviewStep> RequestReviewFlow() override { return std::make_shared<ReviewStep>(ReviewStep{true, {}}); }
  std::shared_ptr<const ReviewStep> LaunchReviewFlow() override {
    // Only this second step is counted, so the number tells whether the flow got as far as being
    // shown, not just requested.
    ++launched_;
    return std::make_shared<ReviewStep>(ReviewStep{true, {}});
  }

 private:
  int& launched_;
};

// The host ends in a slash here, yet the expected addresses have a single one before the path, so
// joining the two must not double it.
const nlohmann::json kLinks = {{"storeHost", "https://store.test/"},
                               {"applicationId", "com.pravak.bonefall"},
                               {"makerStorePage", "https://store.test/dev?id=pravak"},
                               {"makerVideoChannel", "https://video.test/@pravak?sub_confirmation=1"}};

class Links : public ::testing::Test {
 protected:
  // Settings and opener go in before the components and their first frame. A test that wants
  // another review store has to install it before calling this.
  void Launch(const nlohmann::json& links = kLinks) {
    world_.SetService(std::make_unique<ServiceSettings>(nlohmann::json{{"links", links}}));
    LinkOpener::Use(world_, std::make_unique<test::RecordingOpener>(opened_));
    GameObject* object = world_.CreateGameObject("Community");
    community_ = object->AddComponent<CommunityController>();
    review_ = object->AddComponent<InAppReviewManager>();
    world_.Tick(kFrame);
  }

  World world_;
  std::vector<std::string> opened_;
  CommunityController* community_ = nullptr;
  InAppReviewManager* review_ = nullptr;
};

TEST_F(Links, EachLinkOpensItsPage) {
  Launch();
  community_->RateGame();
  community_->MoreGame();
  community_->OpenYoutube();
  community_->InstallGame("com.other.game");
  const std::vector<std::string> expected = {
      "https://store.test/store/apps/details?id=com.pravak.bonefall",
      "https://store.test/dev?id=pravak",
      "https://video.test/@pravak?sub_confirmation=1",
      "https://store.test/store/apps/details?id=com.other.game",
  };
  EXPECT_EQ(opened_, expected);
  // The field keeps the last address opened, here the one from InstallGame.
  EXPECT_EQ(community_->urls, expected.back());
}

TEST_F(Links, APackageNameCannotAddToTheQuery) {
  Launch();
  community_->InstallGame("a&b=c d#e");
  ASSERT_EQ(opened_.size(), 1u);
  // Reserved characters are percent-encoded: & becomes %26, = becomes %3D, a space %20 and # %23.
  // Left as they are, they would end the id or start a new parameter.
  EXPECT_EQ(opened_[0], "https://store.test/store/apps/details?id=a%26b%3Dc%20d%23e");
}

TEST_F(Links, WithoutAStoreHostRatingOnlyWarns) {
  nlohmann::json links = kLinks;
  links.erase("storeHost");
  Launch(links);
  test::LogCapture log;
  community_->RateGame();
  community_->InstallGame("com.other.game");
  EXPECT_TRUE(opened_.empty());
  // Two calls were made but the line is expected once: of the two, only one gives this warning,
  // and neither opens a page.
  EXPECT_EQ(log.Count("Unable to open URL, invalid OS"), 1);
}

TEST_F(Links, OnlyPlainHttpsAddressesReachTheBrowserAndNoneIsLogged) {
  struct Case {
    const char* page;
    bool opened;
  };
  // The scheme is matched in lower case only, a host must follow it, and a line break is refused.
  // Spaces, quotes and shell characters are let through, and the address must reach the opener
  // unchanged.
  const Case cases[] = {
      {"http://video.test/@pravak", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://video.test/a\nb", false},
      {"HTTPS://video.test/", false},
      {"https://video.test/a b\"c'd;e&f|g$(h)", true},
  };
  for (const Case& c : cases) {
    opened_.clear();
    // Each case gets its own world because the settings differ, while all of them record into the
    // same list, hence the clear above.
    World fresh;
    nlohmann::json links = kLinks;
    links["makerVideoChannel"] = c.page;
    fresh.SetService(std::make_unique<ServiceSettings>(nlohmann::json{{"links", links}}));
    LinkOpener::Use(fresh, std::make_unique<test::RecordingOpener>(opened_));
    auto* community = fresh.CreateGameObject("Community")->AddComponent<CommunityController>();
    fresh.Tick(kFrame);
    // Capturing starts after the first frame, so the counts cover only what OpenYoutube writes.
    test::LogCapture log;
    community->OpenYoutube();
    EXPECT_EQ(opened_, c.opened ? std::vector<std::string>{c.page} : std::vector<std::string>{}) << c.page;
    EXPECT_EQ(log.Count("refused to open"), c.opened ? 0 : 1) << c.page;
    // The host must be absent from refusals as well, so a refused address is reported without
    // being quoted.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("video.test"), std::string::npos) << line;
  }
}

TEST_F(Links, ReviewErrorFallsBackToTheStorePage) {
  Launch();  // the desktop's store has no review flow
  review_->RequestReview();
  world_.Tick(kFrame);
  world_.Tick(kFrame);
  const std::vector<std::string> expected = {"https://store.test/store/apps/details?id=com.pravak.bonefall"};
  EXPECT_EQ(opened_, expected);
}

TEST_F(Links, ReviewFlowShownOpensNoPage) {
  int launched = 0;
  // Installed ahead of Launch, so the review manager already finds this store in its first frame.
  StoreReview::Use(world_, std::make_unique<AcceptingStore>(launched));
  Launch();
  review_->RequestReview();
  for (int i = 0; i < 4; ++i) world_.Tick(kFrame);
  EXPECT_EQ(launched, 1);
  EXPECT_TRUE(opened_.empty());
}

}  // namespace
}  // namespace bf
