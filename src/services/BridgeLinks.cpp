// Store, review and maker links, test mode and the other small operations of
// the services bridge. The link opener, the store review and cross promotion
// are not in this build yet: each such operation writes its line, runs its
// callback where it has one, and says that nothing opens.
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "services/BridgeController.h"
#include "services/FPSDisplay.h"

namespace bf {

namespace {
void NothingOpens(const char* what) { log::Debug("services: no {} in this build; nothing opens", what); }

void Run(const std::function<void()>& callback) {
  if (callback) callback();
}
}  // namespace

void BridgeController::RateGame(const std::function<void()>& onRateRewarded) {
  log::Debug("=====Rate Success=====");
  Run(onRateRewarded);
  NothingOpens("store review");
}

void BridgeController::ShareGame(const std::function<void()>& onShareRewarded) {
  log::Debug("=====Share Success=====");
  Run(onShareRewarded);
  NothingOpens("store page");
}

void BridgeController::Moregames() {
  log::Debug("=====Show Moregames success!=====");
  NothingOpens("store page");
}

void BridgeController::ShowYoutube() {
  log::Debug("=====Show Youtube success!=====");
  NothingOpens("video channel page");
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
