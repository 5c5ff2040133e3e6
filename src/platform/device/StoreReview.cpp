/*
 * Provides the world's store review service, with a desktop version installed on first use. Both
 * of its steps fail at once.
 */
#include "platform/device/StoreReview.h"

#include "platform/core/World.h"

namespace bf {

namespace {
// The step is done and carries an error from the start, so a caller polling `done` stops waiting
// and can then see the failure.
std::shared_ptr<const ReviewStep> NoStore() {
  return std::make_shared<const ReviewStep>(ReviewStep{true, "this desktop has no in-app review"});
}
}  // namespace

StoreReview& StoreReview::Of(World& world) {
  if (StoreReview* review = world.GetService<StoreReview>()) return *review;
  return Use(world, std::make_unique<DesktopStoreReview>());
}

StoreReview& StoreReview::Use(World& world, std::unique_ptr<StoreReview> review) {
  return *world.SetService<StoreReview>(std::move(review));
}

std::shared_ptr<const ReviewStep> DesktopStoreReview::RequestReviewFlow() { return NoStore(); }
std::shared_ptr<const ReviewStep> DesktopStoreReview::LaunchReviewFlow() { return NoStore(); }

}  // namespace bf
