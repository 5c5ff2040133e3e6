#pragma once
// One day tile of the daily reward panel: coins, or the day-7 gift shown as a
// mystery box until it is claimed. Today's tile pulses; tapping it claims.
#include <string>

#include "live/DailyType.h"
#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace bf {

class DailyBonusCTL;
class Label;
class Picture;
class Tween;

class DailyBonus : public Component {
 public:
  // Scene data: the tile's widgets. The gift picture carries a scale tween (a
  // pulse) and a rotation tween (the shake of the reveal); the first child of
  // its parent is the glow behind the mystery box.
  struct Settings {
    Ref<Label> _TxtNameGift;
    Ref<GameObject> _ImgCoin;
    Ref<Picture> _ImgGiftKhac;
    Ref<Tween> _TweenAlPhaIfDaily;  // today's pulse
  };
  Settings settings;

  // Fills the tile. A gift tile keeps its name and picture for the reveal.
  void SetDaily(int id, DailyType type, int coin, int idgift, const std::string& nameGift, const Sprite& spriteGift);
  // A tap: claims when this is today's tile.
  void GetDaily();
  // Pays the tile: coins (doubled with x2) or the gift, which is revealed.
  void GetGiftDaily(bool x2);

  int ID = 0;
  DailyType _type = DailyType::Coin;
  int CoinGet = 0;
  int IdGift = 0;
  std::string _nameGift;
  Sprite SpriteGiftKhac;

  bool IsRevealed() const { return revealed_; }

 private:
  void ShowCoinLook(bool today);
  void ShowGift(const std::string& name, const Sprite& sprite);
  // Swaps to the coins that replace a gift nothing is left to unlock for.
  void BecomeCoins();
  Routine Reveal();
  DailyBonusCTL* Panel() const;

  bool revealed_ = false;
};

}  // namespace bf
