/*
 * Checks which stick man a run gets from the id stored in the profile, and that an unusable id is
 * replaced there by 1.
 */
#include <gtest/gtest.h>

#include <limits>

#include "run/RunFixture.h"
#include "support/LogCapture.h"

namespace bf {
namespace {

using test::RunFixture;

class StickManChoice : public RunFixture {};

TEST_F(StickManChoice, AStoredIdNamingNoStickManFallsBackToTheFirstAndIsWrittenBack) {
  // Below the range, above it, too large for an int, infinite, and a fraction: 2.5 must give stick
  // man 1, not be cut to 2.
  const float stored[] = {-1.0f, 999.0f, 1e30f, std::numeric_limits<float>::infinity(), 2.5f};
  for (float id : stored) {
    SCOPED_TRACE(id);
    profile_->SetStickManCurrent(id);
    // Created before OpenMap so that it catches the line logged there.
    test::LogCapture log;
    OpenMap(1);
    ASSERT_NE(run_->CurrentStickMan(), nullptr) << "a bad stored id must not block the run";
    EXPECT_EQ(run_->CurrentStickMan()->settings.ID, 1);
    EXPECT_EQ(profile_->StickManCurrent(), 1.0f);
    // A second stick man (the next run) finds the mended id: no second line.
    run_->InstantiateStick();
    EXPECT_EQ(log.Count("no stick man template"), 1);
  }
}

TEST_F(StickManChoice, AStoredIdOfAnotherStickManIsKept) {
  profile_->SetStickManCurrent(3.0f);
  OpenMap(1);
  ASSERT_NE(run_->CurrentStickMan(), nullptr);
  EXPECT_EQ(run_->CurrentStickMan()->settings.ID, 3);
  EXPECT_EQ(profile_->StickManCurrent(), 3.0f);
}

}  // namespace
}  // namespace bf
