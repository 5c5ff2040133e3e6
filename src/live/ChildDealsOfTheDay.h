#pragma once
// One card of the deals panel: coins, or a map, prop, vehicle or stick man
// (paid as its coins when the player owns it already), claimed for free or
// after a rewarded video. Cards pop in one after another when shown.
#include <vector>

#include "live/DataChildDealsOfTheDay.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

namespace bf {

class Label;
class Picture;
class Tween;

// The coin icon of a coin amount, 1 to 6: below 600, 1 200, 2 200, 4 800,
// 7 000, then from 7 000 up.
int CoinIconTier(int valueCoin);

// An item picture of natural size `natural` fitted to the card: 338 wide for
// a map, 220 for other items, keeping its aspect ratio; a picture that would
// then be taller than that is fitted to that height instead.
Vec2 FitItemPicture(Vec2 natural, DailyType kind);
// Puts the sprite on the picture at its natural size, fitted as above; false
// (the picture left empty) when there is no sprite.
bool ShowItemPicture(Picture& picture, const Sprite& sprite, DailyType kind);

class ChildDealsOfTheDay : public Component {
 public:
  struct Settings {
    Ref<Tween> tws;  // the pop-in
    Ref<GameObject> objButtonClaim;  // free
    Ref<GameObject> objButtonADS;    // after a video
    Ref<GameObject> objRewardCoin;
    Ref<GameObject> objRewardSpecial;
    Ref<GameObject> objReceived;
    Ref<Label> labelNameReward;
    Ref<Label> labelRewardCoin;
    Ref<Picture> imgRewardCoin;
    Ref<Picture> imgRewardSpecial;
    // The coin icons "coin1" to "coin6" by name.
    std::vector<Sprite> spritesCoin;
  };
  Settings settings;

  void OnEnable() override;

  void SetUp(const DataChildDealsOfTheDay& data, bool isClaimed);
  void DisplayUI(bool isClaimed);
  // The card's claim buttons: the free one pays at once, the video one once the video is watched.
  void GetReward();

  const DataChildDealsOfTheDay& dataChildDeals() const { return dataChildDeals_; }
  bool isRewardCoin() const { return isRewardCoin_; }
  bool isClaimed() const { return claimed_; }

 private:
  void ShowCoins();
  void ShowItem();
  void ShowClaimed(bool claimed);
  void PayReward();

  DataChildDealsOfTheDay dataChildDeals_;
  bool isRewardCoin_ = false;
  bool claimed_ = false;
};

}  // namespace bf
