#pragma once
// A store's in-app review flow: ask for a flow, then launch it. A desktop
// has no store to review in, so its stand-in answers every request with an
// error and the caller falls back to the game's store page. The world holds
// one as a service so tests can stand in a store that accepts.
#include <memory>
#include <optional>
#include <string>

namespace bf {

class World;

struct ReviewStep {
  bool done = false;
  std::optional<std::string> error;  // set when the step failed
};

class StoreReview {
 public:
  virtual ~StoreReview() = default;
  virtual std::shared_ptr<const ReviewStep> RequestReviewFlow() = 0;
  // Shows the flow asked for; done when the player has left it (the outcome is not told).
  virtual std::shared_ptr<const ReviewStep> LaunchReviewFlow() = 0;

  static StoreReview& Of(World& world);
  static StoreReview& Use(World& world, std::unique_ptr<StoreReview> review);
};

class DesktopStoreReview final : public StoreReview {
 public:
  std::shared_ptr<const ReviewStep> RequestReviewFlow() override;
  std::shared_ptr<const ReviewStep> LaunchReviewFlow() override;
};

}  // namespace bf
