/*
 * Runs the review as a routine in two waits: first for the store to prepare a flow, then for the
 * flow to close. An error in the first step leads to the store page instead.
 */
#include "services/InAppReviewManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/OnlyCopy.h"
#include "platform/core/World.h"
#include "platform/device/StoreReview.h"
#include "services/CommunityController.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<InAppReviewManager>("InAppReviewManager").Register();
}

void InAppReviewManager::Awake() {
  OfferOnlyCopy(*this, SecondCopy::DestroyComponent);
}

void InAppReviewManager::OnDestroy() { world().WithdrawService<InAppReviewManager>(this); }

void InAppReviewManager::RequestReview() {
  // A second tap while the flow is up asks for nothing more.
  if (!IsRoutineRunning(running_)) running_ = StartRoutine(Review());
}

Routine InAppReviewManager::Review() {
  StoreReview& store = StoreReview::Of(world());
  std::shared_ptr<const ReviewStep> request = store.RequestReviewFlow();
  co_await WaitUntil([&] { return request->done; });
  if (request->error) {
    log::Info("review: the store has no review flow ({}); opening the store page", *request->error);
    // Without a community service the request ends with only the log line.
    if (CommunityController* community = world().GetService<CommunityController>()) community->RateGame();
    co_return;
  }
  std::shared_ptr<const ReviewStep> shown = store.LaunchReviewFlow();
  // Waiting here keeps the routine running while the flow is shown, which is what holds off a
  // second request.
  co_await WaitUntil([&] { return shown->done; });
}

}  // namespace bf
