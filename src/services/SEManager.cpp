/*
 * Connects the game to the attribution client: InitSDK configures and starts it, and
 * TrackAdImpression passes paid impressions on. Awake offers the component under the
 * AttributionService interface as well, and OnDestroy withdraws both offers. The client's answer
 * to each impression tells whether it was taken, so no separate started flag is kept here.
 */
#include "services/SEManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/OnlyCopy.h"
#include "platform/core/ServiceSettings.h"
#include "platform/core/World.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<SEManager>("SEManager").Register();
}

void SEManager::Awake() {
  if (OfferOnlyCopy(*this, SecondCopy::DestroyObject)) world().ProvideService<AttributionService>(this);
}

void SEManager::OnDestroy() {
  world().WithdrawService<SEManager>(this);
  world().WithdrawService<AttributionService>(this);
}

void SEManager::InitSDK() {
  log::Debug("attribution: starting");
  const nlohmann::json& section = ServiceSettings::Of(world()).Section("attribution");
  const std::string appKey = section.value("appKey", std::string());
  // A malformed key is only warned about, without showing it, and still goes to the client.
  if (!AttributionClient::IsValidAppKey(appKey)) {
    log::Warn("attribution: \"appKey\" in the attribution settings is not 16 hexadecimal digits; starting anyway");
  }
  AttributionConfig config;  // logging on, every other switch off, no wait, no social network id
  // The callbacks capture nothing, so they stay valid however long the client keeps them.
  config.onInitCompleted = [](int code) { log::Debug("attribution: start-up finished with code {}", code); };
  config.onAttribution = [](int code, const std::string& data) {
    if (code != AttributionClient::kOk) {
      log::Debug("attribution: failed with code {}", code);
    } else {
      log::Debug("attribution: {}", data);
    }
  };
  service_.PreInit(appKey);
  service_.Init(appKey, config);
}

void SEManager::TrackAdImpression(const AdImpressionRecord& record) {
  if (service_.TrackAdImpression(record)) {
    log::Debug("attribution: impression of ad type {} recorded", record.adType);
  } else if (!warnedNotStarted_) {
    warnedNotStarted_ = true;
    log::Debug("attribution: not started; paid impressions are not reported");
  }
}

}  // namespace bf
