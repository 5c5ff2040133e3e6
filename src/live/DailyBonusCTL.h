#pragma once
// The daily reward: on the first launch of a new day a seven-day panel opens
// before the main menu. Days 1 to 6 pay coins, which a rewarded video doubles;
// day 7 pays a catalogue item the player lacks (coins once everything is
// unlocked), shown as a mystery box until it is claimed. Any day the game is
// opened counts; after day 7 the cycle starts again with a new plan.
//
// It checks for a new day on its first frame, which scene data puts after the
// catalogue screens' (they list and picture the day-7 item). The deals of the
// day wait for IsDailyStepOver; it is found through its world.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Sprite.h"

namespace bf {

class DailyBonus;
class Func;
class ParticleSystem;

class DailyBonusCTL : public Component {
 public:
  // Scene data: the panel, its seven tiles in day order (ids 1 to 7), the
  // coins of each day and the mystery box.
  struct Settings {
    std::vector<Ref<DailyBonus>> _AllDailyBonus;
    std::vector<int> CoinDaiLy{500, 1000, 2500, 3500, 5000, 10000, 25000};
    Ref<GameObject> _PnlDaiLyBonus;
    Sprite _SpriteGift;  // the mystery box
    Ref<GameObject> _SpriteShadowGift;
    Ref<GameObject> BtnRecieve;
    Ref<GameObject> BtnX2Recieve;
    Ref<GameObject> _ParentBtnRecieve;  // the grid of the two buttons
    std::vector<Ref<GameObject>> _ListAnimDaily;  // nodes whose tweens play as the panel opens
    Ref<ParticleSystem> _EffectCoinDaily;
  };
  Settings settings;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The new-day check; on a new day the cycle moves on and the panel opens.
  void CreateDaily();
  void PlayAnimDaily();
  // Claims today's reward, once.
  void Recieve();
  // A rewarded video, then today's coins doubled.
  void x2Recieve();
  // Closes the panel without claiming: the day is spent.
  void BackDaily();
  // Closes the panel at once; the daily step ends `time` seconds later.
  void DelayUnactiveDaily(float time);
  // The same after `time` seconds, while a revealed gift shows.
  void UnactiveDailyAfterReveal(float time);

  DailyBonus* btnDailyCurrent() const { return btnDailyCurrent_.Get(); }
  // Today's reward was claimed (or there was none today).
  bool isClaimedDailyBonus() const { return isClaimedDailyBonus_; }
  // The panel is done with for this launch: claimed, closed, or not needed today.
  bool IsDailyStepOver() const { return isClaimedDailyBonus_ || closedWithoutClaim_; }

 private:
  // Today by the game's clock, or the device's when the world has none.
  DateTime Today() const;
  // The last check was on another date ("CurrentDay" alone before the date was kept).
  bool IsNewDay(const Func& profile, const DateTime& today) const;
  void MakePlanIfNeeded(Func& profile);
  void FillTiles(const Func& profile);
  void EndDailyStep();
  void Claim(bool x2);

  Ref<DailyBonus> btnDailyCurrent_;
  bool isClaimedDailyBonus_ = false;
  bool closedWithoutClaim_ = false;
  bool claimed_ = false;  // today's reward is paid or being paid
};

}  // namespace bf
