#pragma once
// The on-screen face of the simulated advert network (AdNetwork.h): a
// full-screen card labelled "Advertisement" with the source, a countdown and a
// close button, over a dark backdrop that takes every tap under it, and a
// banner strip at a screen edge. It is the template assets/Ads/AdOverlay.json,
// a canvas drawn above every other; the network makes it when the world draws
// to a screen and it shows what the network has on screen, every frame.
//
// The close button is there only while the network lets the advert close
// (closeAfterSeconds of its format). Taps on the card or the strip are clicks
// on the advert; taps on the backdrop do nothing and never reach the game.
#include <string>
#include <string_view>

#include "platform/ads/AdNotification.h"
#include "platform/core/Component.h"

namespace bf {

class AdNetwork;
class Label;

class AdOverlay : public Component {
 public:
  static constexpr std::string_view kTemplatePath = "Ads/AdOverlay";

  // A copy of the template in `world`; none, with a log line, when the
  // template is missing or holds no AdOverlay.
  static AdOverlay* Create(World& world);

  // Shows what the network has on screen now.
  void Refresh();
  void LateUpdate() override { Refresh(); }

  // Bound to the template's buttons.
  void ClickClose();
  void ClickAdvert();
  void ClickBanner();

  // The countdown's text for `seconds` left ("{0}" stands for them).
  std::string CountdownText(AdFormat format, float secondsLeft) const;

  Ref<GameObject> fullScreen_;  // backdrop and card, shown while a full-screen advert is up
  Ref<Label> source_;
  Ref<Label> countdown_;
  Ref<GameObject> closeButton_;
  Ref<GameObject> banner_;
  Ref<Label> bannerText_;
  std::string endsInText_ = "Ends in {0} s";
  std::string endedText_ = "Advert finished";
  std::string rewardInText_ = "Reward in {0} s";
  std::string rewardEarnedText_ = "Reward earned";
  std::string bannerLabelText_ = "Advertisement · {0}";

 private:
  AdNetwork* network() const;
  void RefreshFullScreen(const AdNetwork& network);
  void RefreshBanner(const AdNetwork& network);
  void PlaceBanner(BannerEdge edge);

  bool bannerPlaced_ = false;
  BannerEdge bannerEdge_ = BannerEdge::Top;
};

}  // namespace bf
