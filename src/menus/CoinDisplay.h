#pragma once
// The player's coin balance on screen: the one writer of "Coin" (kept within
// 0 to 9999999), the labels that count to a new balance, the "+N" pop-up and
// the flying coins that end at the balance's coin icon.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"

namespace bf {

class EffectCoin;
class Label;
class ParticleSystem;

class CoinDisplay : public Component {
 public:
  struct Settings {
    std::vector<Ref<Label>> _LabelListCoin;  // every label that shows the balance
    Ref<Transform> _tranSpriteCoin;          // the coin icon; where flying coins land
    Ref<GameObject> _PnlCoin;                // the pop-up
    Ref<Label> _TxtNumCoin;                  // its "+N", with a scale tween on it
    TemplateRef _EffectCoinTemplate;
    Ref<Transform> _ParentSinhCoinEffect;    // where new flying coins go
    std::vector<Ref<EffectCoin>> _ListEffectCoin;  // the coins placed in the scene
    Ref<ParticleSystem> _EffectTakeCoin;     // the burst of an arriving coin
  };

  static constexpr int kMaxCoins = 9999999;

  void Awake() override;

  // Subtracts `coin` (a negative one adds) and animates the labels after
  // `delay` seconds; a result outside the range stores the bound and leaves
  // the labels as they are.
  void SetCoin(int coin, float delay);
  // The pop-up: "+" and the amount counting up, then five coins fly to the balance.
  void ShowPnlCoin(int textCoin);
  // Five coins from a world position to the balance: arcs, or with a zone,
  // spread over the zone and then straight.
  void SpawnEffectCoin(const Vec3& from, bool havezone, const Vec3& zone);
  void StartAnimCoin(const Vec3& from, bool havezone, const Vec3& zone) { SpawnEffectCoin(from, havezone, zone); }
  void SetLabelCoinsActive(bool value);
  void PlayArrival();

  // A free coin of the pool, shown; a new one (added to the pool) when none is free.
  EffectCoin* TakeCoin();
  const std::vector<Ref<EffectCoin>>& pool() const { return pool_; }

  Settings settings;

 private:
  Routine AnimateLabels(int coin, int old, float delay);
  Routine PopUp(int textCoin);
  Routine Flights(Vec3 from, bool havezone, Vec3 zone);
  void WriteLabels(long long shown);
  Vec3 Destination() const;

  std::vector<Ref<EffectCoin>> pool_;
  // Where coins start and how they arc is looks alone: a stream of its own,
  // so the screens never move a run replayed from its seed.
  RandomGenerator looks_;
};

}  // namespace bf
