/*
 * Plays the part of a game using the advert network, with each step taken in answer to a
 * notification. Awake picks the network and subscribes, Start initialises it, and OnNotification
 * does the rest: Initialised starts both loads, Loaded shows what came, and a failed interstitial
 * load is tried again later. The flag interstitialShown_ ends that chain after one interstitial.
 */
#include "platform/ads/AdNetworkDemo.h"

#include <fmt/format.h>

#include "platform/ads/AdNetwork.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/Label.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<AdNetworkDemo>("AdNetworkDemo")
                             .Field("settings", &AdNetworkDemo::settings_)
                             .Field("sdkKey", &AdNetworkDemo::sdkKey_)
                             .Field("interstitialUnit", &AdNetworkDemo::interstitialUnit_)
                             .Field("bannerUnit", &AdNetworkDemo::bannerUnit_)
                             .Field("retrySeconds", &AdNetworkDemo::retrySeconds_)
                             .Field("status", &AdNetworkDemo::status_)
                             .Register();

using Kind = AdNotification::Kind;
}  // namespace

void AdNetworkDemo::Awake() {
  // Install has to be the first use of the network in this world, as one made earlier would keep
  // its own settings.
  AdNetwork& network = settings_.empty()
                           ? AdNetwork::Of(world())
                           : AdNetwork::Install(world(), AdNetworkSettings::Load(world().resources(), settings_));
  subscription_ = network.Subscribe([this](const AdNotification& n) { OnNotification(n); });
}

void AdNetworkDemo::Start() { AdNetwork::Of(world()).Initialise(sdkKey_); }

void AdNetworkDemo::OnDestroy() {
  // GetSystem is used because Of would make a network just to leave it. The listener captures
  // this, so it must not outlive the component.
  if (auto* network = world().GetSystem<AdNetwork>()) network->Unsubscribe(subscription_);
}

void AdNetworkDemo::LoadInterstitial() { AdNetwork::Of(world()).Load(AdFormat::Interstitial, interstitialUnit_); }

void AdNetworkDemo::OnNotification(const AdNotification& n) {
  // These two kinds carry no advert, and their ad.format is just the default, Interstitial, which
  // would be misleading in the text.
  const std::string what = n.kind == Kind::Initialised || n.kind == Kind::ConsentAnswered
                               ? AdNotificationKindName(n.kind)
                               : fmt::format("{} {}", AdFormatName(n.ad.format), AdNotificationKindName(n.kind));
  log::Info("ad demo: {}", what);
  if (Label* status = status_.Get()) status->SetText(n.kind == Kind::Closed ? what + ": the game goes on" : what);

  AdNetwork& network = AdNetwork::Of(world());
  const bool interstitial = n.ad.format == AdFormat::Interstitial;
  switch (n.kind) {
    case Kind::Initialised:
      network.CreateBanner(bannerUnit_, BannerEdge::Bottom);
      LoadInterstitial();
      break;
    case Kind::Loaded:
      if (n.ad.format == AdFormat::Banner) network.ShowBanner(bannerUnit_);
      if (interstitial && !interstitialShown_) {
        // Set before the answer to Show arrives, so a further Loaded for the unit cannot ask for a
        // second showing.
        interstitialShown_ = true;
        network.Show(interstitialUnit_, "demo");
      }
      break;
    case Kind::LoadFailed:
      if (interstitial && !interstitialShown_) {
        Invoke("LoadInterstitial", retrySeconds_, [this] { LoadInterstitial(); });
      }
      break;
    default:
      break;
  }
}

}  // namespace bf
