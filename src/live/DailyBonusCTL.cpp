/*
 * Runs the daily reward step: decides whether a new day has begun, moves the cycle on, fills the
 * tiles and takes the claim. CreateDaily saves the new day before the claim, so a later start on
 * the same date skips the panel. The button, a tile tap and the video meet in Claim, which hands
 * the payout to today's tile; the tile calls back to close the panel. isClaimedDailyBonus_ means
 * the step is over, also when there was nothing to claim, while claimed_ means a claim was made.
 */
#include "live/DailyBonusCTL.h"

#include "live/DailyBonus.h"
#include "live/DailyPlan.h"
#include "live/LiveRandom.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/DeviceClock.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "profile/CatalogueUnlocks.h"
#include "profile/Func.h"
#include "run/MainMenuCalls.h"
#include "run/RunWidgets.h"
#include "time/DateFormat.h"
#include "time/MyTime.h"
#include "time/TimeFormats.h"

namespace bf {

namespace {

using C = DailyBonusCTL;
using S = DailyBonusCTL::Settings;
const bool kRegistered = ComponentRegistrar<C>("DailyBonusCTL")
                             .Field("_AllDailyBonus", &C::settings, &S::_AllDailyBonus)
                             .Field("CoinDaiLy", &C::settings, &S::CoinDaiLy)
                             .Field("_PnlDaiLyBonus", &C::settings, &S::_PnlDaiLyBonus)
                             .Field("_SpriteGift", &C::settings, &S::_SpriteGift)
                             .Field("_SpriteShadowGift", &C::settings, &S::_SpriteShadowGift)
                             .Field("BtnRecieve", &C::settings, &S::BtnRecieve)
                             .Field("BtnX2Recieve", &C::settings, &S::BtnX2Recieve)
                             .Field("_ParentBtnRecieve", &C::settings, &S::_ParentBtnRecieve)
                             .Field("_ListAnimDaily", &C::settings, &S::_ListAnimDaily)
                             .Field("_EffectCoinDaily", &C::settings, &S::_EffectCoinDaily)
                             .Method("Recieve", &C::Recieve)
                             .Method("x2Recieve", &C::x2Recieve)
                             .Method("BackDaily", &C::BackDaily)
                             .Register();

constexpr float kOpenAnimationDelaySeconds = 0.1f;

}  // namespace

// The tiles reach the panel through this service, so it is provided before Start fills them.
void DailyBonusCTL::Awake() { world().ProvideService<DailyBonusCTL>(this); }
void DailyBonusCTL::OnDestroy() { world().WithdrawService<DailyBonusCTL>(this); }
void DailyBonusCTL::Start() { CreateDaily(); }

DateTime DailyBonusCTL::Today() const {
  if (const MyTime* clock = world().GetService<MyTime>()) return clock->GetCurrentTime();
  return DeviceClock::Of(world()).LocalNow();
}

bool DailyBonusCTL::IsNewDay(const Func& profile, const DateTime& today) const {
  const std::string stored = profile.DailyCheckDate();
  if (!stored.empty()) {
    if (const std::optional<DateTime> last = ParseDate(stored, TimeFormats::format)) {
      // Only the calendar date counts: 23:50 and 00:10 the next morning are different days, and a
      // gap of a week is still one new day.
      return last->Date() != today.Date();
    }
    log::Warn("daily reward: the stored date '{}' cannot be read; the day of the month decides", stored);
  }
  return today.Day() != profile.CurrentDay();
}

void DailyBonusCTL::CreateDaily() {
  Func* profile = world().GetService<Func>();
  MainMenuCalls& menu = MainMenuOf(world());
  if (profile == nullptr) {
    log::Error("daily reward: no profile in this world; no reward today");
    isClaimedDailyBonus_ = true;
    return;
  }
  const DateTime today = Today();
  if (!IsNewDay(*profile, today)) {
    isClaimedDailyBonus_ = true;
    menu.ShowPnlMainMenuIfHaveDaily(false);
    return;
  }
  // A stored 6 gives 7, the gift day; a stored 7 gives 8, which is past the end and becomes 1
  // below.
  int count = profile->DailyCount() + 1;
  profile->SetCurrentDay(today.Day());
  profile->SetDailyCheckDate(FormatDate(today.Date(), TimeFormats::format));
  Show(settings._PnlDaiLyBonus, true);
  Invoke("PlayAnimDaily", kOpenAnimationDelaySeconds, [this] { PlayAnimDaily(); });
  if (count < 1) log::Error("daily reward: the stored day of the cycle ({}) is damaged; the cycle starts again", count - 1);
  if (count < 1 || count > kDailyDays) {
    count = 1;
    // A new cycle needs a new plan, and deleting the old one makes MakePlanIfNeeded draw it.
    profile->DeleteDailyReward();
  }
  // Saved before the tiles are filled, because FillTiles and the tiles' SetDaily read today's
  // number back from the profile.
  profile->SetDailyCount(count);
  MakePlanIfNeeded(*profile);
  FillTiles(*profile);

  btnDailyCurrent_ = {};
  for (const Ref<DailyBonus>& tile : settings._AllDailyBonus) {
    // FillTiles has just set these ids, so the search must come after it.
    if (tile && tile->ID == count) {
      btnDailyCurrent_ = tile;
      break;
    }
  }
  if (!btnDailyCurrent_) log::Error("daily reward: no tile has the id {}; today cannot be claimed", count);
  const DailyBonus* current = btnDailyCurrent_.Get();
  Show(settings.BtnRecieve, true);
  // Only coins can be doubled, so a day with an item offers the plain button alone.
  Show(settings.BtnX2Recieve, current != nullptr && current->_type == DailyType::Coin);
  Relayout(settings._ParentBtnRecieve);
  menu.ShowPnlMainMenuIfHaveDaily(true);
}

void DailyBonusCTL::MakePlanIfNeeded(Func& profile) {
  const std::vector<std::string> stored = profile.DailyReward();
  const StoredPlan state = CheckStoredPlan(stored);
  // Having no plan yet is normal at the start of a cycle, so only a damaged one is logged as an
  // error; both lead to a new plan.
  if (state == StoredPlan::Valid) return;
  if (state == StoredPlan::Damaged) log::Error("daily reward: the stored plan is damaged; a new one is made");
  const DailyPlan plan = MakeDailyPlan(profile, CatalogueUnlocksOf(world()), LiveRandom(world()));
  profile.SetDaillyIdGift(plan.giftId);
  profile.SetDailyReward(plan.days);
}

void DailyBonusCTL::FillTiles(const Func& profile) {
  const std::vector<std::string> plan = profile.DailyReward();
  const bool giftDay = profile.DailyCount() == kDailyDays;
  const CatalogueUnlocks& screens = CatalogueUnlocksOf(world());
  // Slot i holds day i + 1, and an empty slot still uses up its day, so the tiles after it keep
  // their numbers.
  for (int i = 0; i < kDailyDays && i < static_cast<int>(settings._AllDailyBonus.size()); ++i) {
    DailyBonus* tile = settings._AllDailyBonus[i].Get();
    if (tile == nullptr) continue;
    const DailyType kind = KindOfDay(plan, i + 1);
    std::string name;
    Sprite picture;
    int id = 0;
    // Before the gift day the tiles get the box picture and id 0; the stored gift id and the
    // item's own picture are passed only on the day itself.
    if (!giftDay) {
      picture = settings._SpriteGift;
      Show(settings._SpriteShadowGift, true);
      name = "Random ?";
    } else if (const std::optional<CatalogueKind> item = ItemKindOf(kind)) {
      id = profile.DaillyIdGift();
      name = CatalogueName(profile, *item, id);
      picture = screens.ItemSprite(*item, name);
    }
    // A day without an entry in CoinDaiLy is worth 0 coins.
    const int coins = i < static_cast<int>(settings.CoinDaiLy.size()) ? settings.CoinDaiLy[i] : 0;
    tile->SetDaily(i + 1, kind, coins, id, name, picture);
  }
}

void DailyBonusCTL::PlayAnimDaily() {
  for (const Ref<GameObject>& node : settings._ListAnimDaily) {
    if (!node) continue;
    for (Tween* tween : node->GetComponents<Tween>()) tween->Replay();
  }
}

void DailyBonusCTL::Recieve() {
  Claim(false);
  MainMenuOf(world()).ClickButton();
}

void DailyBonusCTL::x2Recieve() {
  MainMenuCalls& menu = MainMenuOf(world());
  // The video is requested only while a claim is open. Claim tests again when it ends, as the
  // plain button may have been used meanwhile.
  if (!claimed_ && btnDailyCurrent_) {
    menu.RewardAds([self = Ref<DailyBonusCTL>(this)] {
      if (DailyBonusCTL* panel = self.Get()) panel->Claim(true);
    });
  }
  menu.ClickButton();
  menu.CheckingDayPlaying();
}

void DailyBonusCTL::Claim(bool x2) {
  DailyBonus* current = btnDailyCurrent_.Get();
  // One claim a day, whichever button or tile asked first.
  if (claimed_ || current == nullptr) return;
  // Set before paying, so a second call during the payout returns above.
  claimed_ = true;
  current->GetGiftDaily(x2);
  Show(settings.BtnRecieve, false);
  Show(settings.BtnX2Recieve, false);
}

// Closing before a claim sets closedWithoutClaim_; after one, the timer started by the payout ends
// the step.
void DailyBonusCTL::BackDaily() {
  Show(settings._PnlDaiLyBonus, false);
  MainMenuCalls& menu = MainMenuOf(world());
  menu.ShowPnlMainMenuIfHaveDaily(false);
  menu.ClickButton();
  // The day is spent (its count already moved on); the deals need not wait any longer.
  if (!claimed_) closedWithoutClaim_ = true;
}

// Used for coins: the panel goes at once and only the end of the step waits, 2 seconds as
// GetGiftDaily calls it.
void DailyBonusCTL::DelayUnactiveDaily(float time) {
  Show(settings._PnlDaiLyBonus, false);
  MainMenuOf(world()).ShowPnlMainMenuIfHaveDaily(false);
  Invoke("EndDailyStep", time, [this] { EndDailyStep(); });
}

// Used for an unlocked item: the panel stays up for the given time, 3 seconds from GetGiftDaily
// against a 0.3 second shake, so the item can be seen before it closes.
void DailyBonusCTL::UnactiveDailyAfterReveal(float time) {
  Invoke("UnactiveDaily", time, [this] {
    Show(settings._PnlDaiLyBonus, false);
    MainMenuOf(world()).ShowPnlMainMenuIfHaveDaily(false);
    EndDailyStep();
  });
}

void DailyBonusCTL::EndDailyStep() {
  if (ParticleSystem* effect = settings._EffectCoinDaily.Get()) effect->Stop();
  isClaimedDailyBonus_ = true;
}

}  // namespace bf
