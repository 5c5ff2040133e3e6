/*
 * Brings the day's offers up at menu start and keeps their claims. Start launches one routine that
 * loads the deals, waits for a trusted clock, then keeps, replaces or hides the stored set, and
 * waits for the daily reward before it makes the cards and starts the countdown. The stored set
 * holds positions into deals_, so the file has to be loaded before a set is checked or shown.
 * Claims go straight to the settings store through a static method, not through this component's
 * fields.
 */
#include "live/DealsOfTheDay.h"

#include "game/RunEvents.h"
#include "live/ChildDealsOfTheDay.h"
#include "live/DailyBonusCTL.h"
#include "live/LivePanel.h"
#include "live/LiveRandom.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Label.h"
#include "run/RunWidgets.h"
#include "services/TolvaneRandom.h"
#include "services/TolvaneResources.h"
#include "time/MyTime.h"
#include "time/TimeFormats.h"

namespace bf {

namespace {

using D = DealsOfTheDay;
using S = DealsOfTheDay::Settings;
const bool kRegistered = ComponentRegistrar<D>("DealsOfTheDay")
                             .Field("labelCountDown", &D::settings, &S::labelCountDown)
                             .Field("objButtonShowDealsDay", &D::settings, &S::objButtonShowDealsDay)
                             .Field("objDealsDay", &D::settings, &S::objDealsDay)
                             .Field("preChildDeal", &D::settings, &S::preChildDeal)
                             .Field("_grid", &D::settings, &S::_grid)
                             .Field("autoTweenEnable", &D::settings, &S::autoTweenEnable)
                             .Method("ShowDealsDay", &D::ShowDealsDay)
                             .Method("CloseDealsDay", &D::CloseDealsDay)
                             .Method("OnHidePack", &D::OnHidePack)
                             .Register();

constexpr char kDealsFile[] = "Data/DealsOfTheDay";
// Lets the set just written settle before it is read back.
constexpr float kReadBackSeconds = 0.05f;
// On the first launch of a day the daily reward's coins fly first.
constexpr float kNewDayOpenDelaySeconds = 2.38f;
constexpr int kSecondsPerHour = 3600;

// A missing clock counts as not trusted, so once this is true the start-up can dereference the
// service in Clock().
bool ClockTrusted(const World& world) {
  const MyTime* clock = world.GetService<MyTime>();
  return clock && clock->isCheckedTimeOnline();
}

bool RunScreenShown(const World& world) {
  const RunEvents* run = world.GetService<RunEvents>();
  return run && run->IsRunScreenShown();
}

// A world without the daily reward counts as done; otherwise the start-up would wait for it
// forever.
bool DailyStepOver(const World& world) {
  const DailyBonusCTL* daily = world.GetService<DailyBonusCTL>();
  return daily == nullptr || daily->IsDailyStepOver();
}

}  // namespace

void DealsOfTheDay::Awake() { world().ProvideService<DealsOfTheDay>(this); }
void DealsOfTheDay::OnDestroy() { world().WithdrawService<DealsOfTheDay>(this); }
void DealsOfTheDay::Start() { StartRoutine(StartUp()); }

Routine DealsOfTheDay::StartUp() {
  const std::optional<std::string> text = Pravak::Tolvane::LoadString(world().resources(), kDealsFile);
  if (!text) log::Error("deals: {} is missing; no deals", kDealsFile);
  deals_ = text ? ReadDealsFile(*text).value_or(std::vector<DataChildDealsOfTheDay>{})
                : std::vector<DataChildDealsOfTheDay>{};
  log::Debug("source count deals: {}", deals_.size());

  if (!ClockTrusted(world())) co_await WaitUntil([this] { return ClockTrusted(world()); });
  // Drawn ahead of the loop, so both attempts share one draw, and it is made even when the stored
  // set turns out to be good.
  const std::vector<int> drawn = DrawPositions();
  SettingsStore& store = SettingsStore::Of(world());
  std::optional<SettingDealsDay> set;
  // Twice at most: a set too old (or damaged) is replaced by the one drawn above.
  for (int attempt = 0; attempt < 2 && !set; ++attempt) {
    if (!store.HasKey(kMyDealsOfTheDayKey)) {
      if (drawn.empty()) {
        log::Error("deals: {} holds fewer than {} deals that can be offered; no deals", kDealsFile,
                   SettingDealsDay::kCount);
        break;
      }
      store.SetString(kMyDealsOfTheDayKey, SettingDealsDay::Drawn(Clock().GetCurrentTime(), drawn).ToJson());
    }
    co_await WaitRealSeconds(kReadBackSeconds);
    set = StoredSet();
    // StoredSet has already deleted a damaged set, so the next attempt finds no key and writes the
    // drawn one.
    if (!set) continue;
    const TimeSpan age = Clock().GetCurrentTime() - set->timeStartDealsDay;
    // The age decides between keeping and redrawing. With a refresh of 72 hours, a set 30 hours
    // old is kept and one of exactly 72 hours is replaced. A negative age means the set is stamped
    // later than the present time, and it is replaced too.
    if (age < TimeSpan()) {
      log::Warn("deals: the stored set was drawn after the clock's time; a new set is drawn");
    } else if (age < TimeSpan::FromHours(set->refreshTimes)) {
      break;
    }
    // The key and the local copy go together: without the key gone no new set would be written,
    // and without the reset the loop would stop with the old set.
    store.DeleteKey(kMyDealsOfTheDayKey);
    set.reset();
  }
  // Past its lifetime but not yet due for a redraw, the set is hidden and its key left in place.
  // With 24 and 72 hours, a launch at hour 30 shows nothing, and the stored start time still holds
  // back the next draw until hour 72.
  if (set && Clock().CheckFinishTime(set->timeStartDealsDay, set->lifeTimes * kSecondsPerHour)) {
    Show(settings.objDealsDay, false);
    set.reset();
  }
  if (set && !DailyStepOver(world())) co_await WaitUntil([this] { return DailyStepOver(world()); });
  // With nothing to offer, or all of it claimed, the menu button is hidden and the panel is not
  // opened.
  if (!set || set->AllClaimed()) {
    OnHidePack();
    startUpOver_ = true;
    co_return;
  }
  MakeCards(*set);
  StartCountDown(*set);
  // Set before the waits below, because the cards, button and countdown are ready by now and only
  // the panel's opening by itself is still to come.
  startUpOver_ = true;
  if (Clock().isFirstLoginNewDay()) co_await WaitRealSeconds(kNewDayOpenDelaySeconds);
  // A player who went straight into a run sees the offers when back in the menus, not over the run.
  co_await WaitWhile([this] { return RunScreenShown(world()); });
  Show(settings.objDealsDay, true);
}

MyTime& DealsOfTheDay::Clock() const { return *world().GetService<MyTime>(); }

std::vector<int> DealsOfTheDay::DrawPositions() {
  std::vector<int> usable;
  for (int position = 0; position < static_cast<int>(deals_.size()); ++position) {
    // The list keeps file positions, while the draw below picks indexes into this list. With
    // usable {0, 2, 3, 5, 6}, a drawn index of 1 stands for position 2, so unusable entries cannot
    // come up.
    if (IsDealUsable(deals_, position)) usable.push_back(position);
  }
  std::vector<int> drawn;
  for (int index : Pravak::Tolvane::Random(LiveRandom(world()), SettingDealsDay::kCount, 0,
                                            static_cast<int>(usable.size()))) {
    drawn.push_back(usable[index]);
  }
  return drawn;
}

std::optional<SettingDealsDay> DealsOfTheDay::StoredSet() {
  SettingsStore& store = SettingsStore::Of(world());
  if (!store.HasKey(kMyDealsOfTheDayKey)) return std::nullopt;
  std::optional<SettingDealsDay> set = SettingDealsDay::FromJson(store.GetString(kMyDealsOfTheDayKey));
  // An empty problem text means the set fits. The check runs against deals_, so a set that reads
  // well is still dropped when it no longer matches the deals file.
  const std::string problem = set ? set->ProblemWith(deals_) : "it cannot be read";
  if (problem.empty()) return set;
  log::Error("deals: the stored set is damaged ({}); a new set is drawn", problem);
  store.DeleteKey(kMyDealsOfTheDayKey);
  return std::nullopt;
}

void DealsOfTheDay::MakeCards(const SettingDealsDay& set) {
  GameObject* grid = settings._grid.Get();
  for (int position : set.indexsReward) {
    GameObject* copy = world().Instantiate(settings.preChildDeal, grid ? &grid->transform() : nullptr);
    ChildDealsOfTheDay* card = copy ? copy->GetComponent<ChildDealsOfTheDay>() : nullptr;
    if (card == nullptr) {
      log::Error("deals: the card template has no ChildDealsOfTheDay; no cards");
      // The copy is already in the grid, so it is destroyed rather than left as an empty card. The
      // loop then ends, since each further copy would come from the same template.
      if (copy) world().Destroy(copy);
      break;
    }
    card->SetUp(deals_[position], set.IsClaimed(deals_[position].ID));
    cards_.push_back(card);
  }
  // Done once after the loop, so the grid is laid out with all its cards in it.
  Relayout(settings._grid);
  ShowMenuButton(settings.objButtonShowDealsDay, true);
}

void DealsOfTheDay::StartCountDown(const SettingDealsDay& set) {
  // The end is counted from the draw and not from this launch: a set drawn 20 hours ago with a
  // lifetime of 24 has 4 hours left.
  const DateTime end = set.timeStartDealsDay + TimeSpan::FromHours(set.lifeTimes);
  // The clock keeps the callback and may outlast this component, so it holds a Ref and does
  // nothing once that comes back null.
  Clock().CountDownTime(end, settings.labelCountDown, {}, TimeFormats::formatTimeSpanHMS, {},
                       [self = Ref<DealsOfTheDay>(this)] {
                         if (DealsOfTheDay* deals = self.Get()) deals->OnHidePack();
                       },
                       {}, {});
}

void DealsOfTheDay::ShowDealsDay() { OpenPanelWithClick(world(), settings.objDealsDay); }
void DealsOfTheDay::CloseDealsDay() { ClosePanelWithClick(world(), settings.autoTweenEnable); }
void DealsOfTheDay::OnHidePack() { ShowMenuButton(settings.objButtonShowDealsDay, false); }

void DealsOfTheDay::SaveDealsDayClaimed(World& world, int id) {
  SettingsStore& store = SettingsStore::Of(world);
  // The set is read afresh, extended and written back whole, so earlier claims stay: {2} becomes
  // {2, 5} after deal 5. If it cannot be read, nothing is written.
  std::optional<SettingDealsDay> set = SettingDealsDay::FromJson(store.GetString(kMyDealsOfTheDayKey));
  if (!set) {
    log::Error("deals: the stored set cannot be read; the claim of deal {} is not kept", id);
    return;
  }
  set->indexsRewarded.push_back(id);
  store.SetString(kMyDealsOfTheDayKey, set->ToJson());
}

}  // namespace bf
