// Store, review and maker links, test mode and the other small operations of
// the services bridge. Rate, share, more games and the video channel go to
// the store review and the community links; cross promotion is not in this
// build yet: it writes its line and says that nothing opens.
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "services/BridgeController.h"
#include "services/CommunityController.h"
#include "services/FPSDisplay.h"
#include "services/InAppReviewManager.h"

namespace bf {

namespace {
void NothingOpens(const char* what) { log::Debug("services: no {} in this build; nothing opens", what); }

void Run(const std::function<void()>& callback) {
  if (callback) callback();
}
}  // namespace

// Callbacks run at once, before the page or the review flow opens.
void BridgeController::RateGame(const std::function<void()>& onRateRewarded) {
  log::Debug("=====Rate Success=====");
  Run(onRateRewarded);
  if (InAppReviewManager* review = world().GetService<InAppReviewManager>()) review->RequestReview();
}

void BridgeController::ShareGame(const std::function<void()>& onShareRewarded) {
  log::Debug("=====Share Success=====");
  Run(onShareRewarded);
  if (CommunityController* community = world().GetService<CommunityController>()) community->MoreGame();
}

void BridgeController::Moregames() {
  log::Debug("=====Show Moregames success!=====");
  if (CommunityController* community = world().GetService<CommunityController>()) community->MoreGame();
}

void BridgeController::ShowYoutube() {
  log::Debug("=====Show Youtube success!=====");
  if (CommunityController* community = world().GetService<CommunityController>()) community->OpenYoutube();
}

void BridgeController::ShowFacebook(const std::function<void()>& callback) {
  log::Debug("=====Show Facebook Success=====");
  Run(callback);
}

void BridgeController::ShowInstagram(const std::function<void()>& callback) {
  log::Debug("=====Show Instagram Success=====");
  Run(callback);
}

void BridgeController::ShowTwitter(const std::function<void()>& callback) {
  log::Debug("=====Show Twitter Success=====");
  Run(callback);
}

void BridgeController::ShowWebsite() { log::Debug("=====Show Website success!====="); }
void BridgeController::ShowLeaderBoard() { log::Debug("=====Show Leaderboard success!====="); }
void BridgeController::PublishHighScore(int score) { log::Debug("=====Publish Score:{}Success=====", score); }
void BridgeController::InstallGame() { NothingOpens("cross promotion"); }

bool BridgeController::CheckAppInstallation(const std::string& /*bundleId*/) const {
  return false;  // the desktop starts no other packages
}

bool BridgeController::HasInternet() const { return Device::HasNetworkReachability(); }

void BridgeController::ChangeTestMode() {
  _isDeviceTest = !_isDeviceTest;
  auto* overlay = GetComponent<FPSDisplay>();
  if (_isDeviceTest) {
    if (overlay == nullptr) {
      gameObject().AddComponent<FPSDisplay>();
    } else {
      overlay->SetEnabled(true);
    }
  } else if (overlay != nullptr) {
    overlay->SetEnabled(false);
  }
  log::Info("services: test mode {}", _isDeviceTest ? "on" : "off");
}

}  // namespace bf
