#include "services/BridgeController.h"

#include <fmt/format.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<BridgeController>("BridgeController").Register();

// "level_start_007": analytics names carry the level zero-filled to three digits.
std::string LevelEventName(const char* prefix, int level) { return fmt::format("{}_{:03}", prefix, level); }
}  // namespace

void BridgeController::Awake() {
  // A second copy (a scene loaded twice) gives way to the first.
  if (const BridgeController* first = world().GetService<BridgeController>(); first != nullptr && first != this) {
    world().Destroy(&gameObject());
    return;
  }
  world().ProvideService<BridgeController>(this);
}

void BridgeController::OnDestroy() { world().WithdrawService<BridgeController>(this); }

void BridgeController::ShowInterstitial(const std::string& placement, std::function<void()> onClosed,
                                        bool /*skipCheckCappingTime*/) {
  LogEvent("inter_attempt");
  log::Debug("ads: no interstitial ready for \"{}\"", placement);
  if (onClosed) onClosed();
}

void BridgeController::ShowRewarded(const std::string& placement, std::function<void()> /*onRewarded*/,
                                    std::function<void()> /*onFailed*/) {
  LogEvent("reward_attempt");
  log::Debug("ads: no rewarded advert ready for \"{}\"", placement);
}

bool BridgeController::IsShowAdsPlay() const { return Settings().GetInt("ShowAdsPlay", 0) == 1; }
bool BridgeController::IsRewardRateGame() const { return Settings().GetInt("IsRewardRateGame", 0) == 1; }

void BridgeController::RateGame(const std::function<void()>& onRateRewarded) {
  log::Debug("=====Rate Success=====");
  if (onRateRewarded) onRateRewarded();
  log::Debug("rate: no store review flow on this platform");
}

void BridgeController::ShareGame(const std::function<void()>& onShareRewarded) {
  log::Debug("=====Share Success=====");
  if (onShareRewarded) onShareRewarded();
  log::Debug("share: no store page on this platform");
}

void BridgeController::SetUserProperty(const std::string& name, const std::string& value) {
  LogEvent("user_property", {{"name", name}, {"value", value}});
}

void BridgeController::LoadNative(int id) { log::Debug("NATIVE -----x- load{}", id); }
void BridgeController::ShowNative() { log::Debug("NATIVE -----x- show"); }
void BridgeController::HideNative() { log::Debug("NATIVE -----x- hide"); }

void BridgeController::LogEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) {
  std::string line = eventName;
  for (const auto& [name, value] : parameters) line += fmt::format(" {}={}", name, value);
  log::Debug("analytics: {}", line);
  sentEvents_.push_back(std::move(line));
}

void BridgeController::LogLevelStartWithParameter(int level) {
  LogEvent("start_level", {{"level", std::to_string(level)}});
  // A flag, not a count: the first start of a level is told apart from every later one.
  const std::string key = fmt::format("playlevel_{}", level);
  const bool first = Settings().GetInt(key) == 0;
  if (first) Settings().SetInt(key, 1);
  LogEvent(LevelEventName(first ? "level_start" : "level_retry", level));
}

void BridgeController::LogLevelCompleteWithParameter(int level) {
  LogEvent("win_level", {{"level", std::to_string(level)}});
  const std::string key = fmt::format("winlevel_{}", level);
  if (Settings().GetInt(key) != 0) return;
  Settings().SetInt(key, 1);
  LogEvent(LevelEventName("level_complete", level));
}

void BridgeController::LogEarnCurrency(const std::string& typeCurrency, int amountEarn, const std::string& source) {
  LogEvent("earn_virtual_currency",
           {{"virtual_currency_name", typeCurrency}, {"value", std::to_string(amountEarn)}, {"source", source}});
}

void BridgeController::LogSpendCurrency(const std::string& typeCurrency, int amountSpend, const std::string& itemName) {
  LogEvent("spend_virtual_currency",
           {{"virtual_currency_name", typeCurrency}, {"value", std::to_string(amountSpend)}, {"item_name", itemName}});
}

}  // namespace bf
