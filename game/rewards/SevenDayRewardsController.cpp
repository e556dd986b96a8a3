/*
 * Decides which daily card can be claimed, sets up the cards and pays the reward. Two stored
 * numbers drive it: the index of the last claimed card and the calendar day of that claim.
 * ShowPanel turns them into _dayToClaim, connects the cards and starts the slide; a claim stores
 * the new pair, pays, and slides the panel away. A negative _dayToClaim means that nothing is open
 * to claim. Dispose has to run before the controller goes, because the card handlers point back to
 * it.
 */
#include "game/rewards/SevenDayRewardsController.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/store/PlainStore.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/constructor/ContentUISettings.h"
#include "game/constructor/InventoryModel.h"
#include "game/progress/PlayerGameModel.h"
#include "game/rewards/ItemIcon.h"
#include "game/rewards/RewardedDayUI.h"
#include "game/rewards/SevemDayPanelUI.h"

namespace lh {

// An empty clock is replaced by the system time. Today's number is always taken through _clock, so
// a clock passed in governs every decision about days.
SevenDayRewardsController::SevenDayRewardsController(SevemDayPanelUI& panel, PlainStore& store,
                                                     PlayerGameModel& playerGameModel,
                                                     const std::vector<ContentUISettings>& contents,
                                                     Resources* resources, Clock clock)
    : _panel(&panel),
      _store(store),
      _playerGameModel(playerGameModel),
      _contents(contents),
      _resources(resources),
      _clock(clock ? std::move(clock) : Clock([] { return std::time(nullptr); })) {}

void SevenDayRewardsController::Initialize() {
    // Needs at least four solved levels; with three the cards are not set up at all.
    if (_playerGameModel.SolvedLevels.SolvedLevels.size() > 3) ShowPanel();
}

void SevenDayRewardsController::Dispose() {
    Unsubscribe();
}

// Cards that are already gone are skipped. Clearing the list lets this run again without removing
// a route twice.
void SevenDayRewardsController::Unsubscribe() {
    for (auto& [card, route] : _routes)
        if (RewardedDayUI* c = card.Get()) c->RewardClaimed.Remove(route);
    _routes.clear();
}

// Counts local calendar days from 1 January 2000, which is 0; 1 February 2000 is 31. Using the
// date instead of dividing seconds makes the number change at local midnight, so 23:59 and 00:01
// are one day apart and clock changes in summer do not matter.
int SevenDayRewardsController::DayNumber(std::time_t moment) {
    using namespace std::chrono;
    std::tm local{};
    localtime_r(&moment, &local);
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return (sys_days{date} - sys_days{year{2000} / January / 1}).count();
}

int SevenDayRewardsController::GetCurDay() const {
    return DayNumber(_clock());
}

// Gives the index of the card to offer, or -1 for none. If card 2 was claimed on day 100, day 100
// gives -1, day 101 gives card 3, and day 103 gives card 2 again, since a missed day repeats the
// last card.
int SevenDayRewardsController::GetDayToClaim(int curDay) const {
    const int lastIndex = _store.HasKey(_rewardDaySaveTag) ? _store.GetInt(_rewardDaySaveTag) : -1;
    if (lastIndex < 0) return 0;
    // A claimed card without its day (an older or damaged store) counts as a missed day rather
    // than as claimed today, which would lock the panel for ever.
    const int lastDay =
        _store.HasKey(_lastRewardDaySaveTag) ? _store.GetInt(_lastRewardDaySaveTag) : curDay - 2;
    // Also covers a clock set back to before the last claim: nothing is offered until the date has
    // passed it.
    if (lastDay >= curDay) return -1;
    // Tested before the missed day, so after the last card the row starts again at 0 however long
    // the player was away.
    if (lastIndex > DaysCount - 2) return 0;
    return curDay - lastDay == 1 ? lastIndex + 1 : lastIndex;
}

void SevenDayRewardsController::ShowPanel() {
    SevemDayPanelUI* panel = _panel.Get();
    if (!panel) return;
    // Kept for the claim, which is stored under the day the card was offered even if midnight
    // passes in between.
    _curDay = GetCurDay();
    _dayToClaim = GetDayToClaim(_curDay);
    if (_dayToClaim < 0) {
        panel->Show(false);
        return;
    }
    // ShowPanel can run again, and without this each card would hold two handlers.
    Unsubscribe();
    const auto& days = panel->Days();
    for (size_t i = 0; i < days.size(); ++i) {
        RewardedDayUI* card = days[i].Get();
        if (!card) continue;
        _routes.emplace_back(card, card->RewardClaimed.Add([this](RewardedDayUI* c) { RewardClaimed(c); }));
        // The picture shows the cheapest item not owned at this moment; the claim searches again,
        // so it counts what was gained since.
        if (card->HasBonusItem())
            card->SetBonusItemIcon(
                ItemIcon(FindBonusItem(card->BonusItemPartType()), card->BonusItemPartType()));
        const int index = static_cast<int>(i);
        if (index < _dayToClaim)
            card->SetDoneState();
        else if (index == _dayToClaim)
            card->SetClaimState();
        else
            card->SetNextDayState();
    }
    // Runs on the panel component, whose object stays active. The day is passed counting from 1.
    panel->StartRoutine(SlideIn(_dayToClaim + 1));
}

Routine SevenDayRewardsController::SlideIn(int day) {
    co_await WaitRealSeconds(1);
    // Read again after the wait, as the panel may have gone in that second.
    if (SevemDayPanelUI* panel = _panel.Get()) panel->Show(true);
    AnalyticsEvents::Design(AnalyticsEvents::DailyShownId(day));
}

Routine SevenDayRewardsController::SlideOut() {
    co_await WaitRealSeconds(1);
    if (SevemDayPanelUI* panel = _panel.Get()) panel->Show(false);
}

const ContentGroupItemUISettings* SevenDayRewardsController::FindBonusItem(PartType partType) const {
    // Only the first catalogue is searched. Callers have to accept null.
    if (_contents.empty() || !_playerGameModel.InventoryModel) return nullptr;
    return _contents.front().GetCheapestNotOwnedItem(partType, *_playerGameModel.InventoryModel);
}

Texture SevenDayRewardsController::ItemIcon(const ContentGroupItemUISettings* item, PartType partType) const {
    // Before "::" the compiler looks for types and namespaces, not functions, so this reaches the
    // ItemIcon class although the method has the same name.
    return ItemIcon::Load(_resources, item, partType);
}

void SevenDayRewardsController::GiveBonusItem(PartType partType) {
    const ContentGroupItemUISettings* item = FindBonusItem(partType);
    if (!item) return;
    // The inventory is not null here, because FindBonusItem returns an item only when there is
    // one.
    _playerGameModel.InventoryModel->AddItem(item->Name, 1);
    if (partType == PartType::Sticker || partType == PartType::Cargo)
        _playerGameModel.PlayerSkinsModel.SetSkin(partType, item->Name);
}

void SevenDayRewardsController::RewardClaimed(RewardedDayUI* card) {
    // Only the offered card, once: a second event of the same claim pays nothing.
    const auto& days = _panel ? _panel->Days() : std::vector<Ref<RewardedDayUI>>{};
    if (_dayToClaim < 0 || _dayToClaim >= static_cast<int>(days.size()) || days[_dayToClaim].Get() != card)
        return;
    const int claimed = _dayToClaim;
    // Closed before anything is paid, so a repeated event fails the check above.
    _dayToClaim = -1;
    // The claim is stored first, so a claim is never paid twice; the coins and the item follow
    // in one save of the player model before the card shows them as received.
    _store.SetInt(_lastRewardDaySaveTag, _curDay);
    _store.SetInt(_rewardDaySaveTag, claimed);
    _store.Flush();
    if (card->HasBonusItem()) GiveBonusItem(card->BonusItemPartType());
    _playerGameModel.AddCoins(card->RewardCoins());
    AnalyticsEvents::Design(AnalyticsEvents::DailyClaimId(claimed + 1));
    AnalyticsEvents::CoinsSource(card->RewardCoins(), AnalyticsEvents::ItemDaily,
                                 AnalyticsEvents::DailyDayItem(claimed + 1));
    if (SevemDayPanelUI* panel = _panel.Get()) panel->StartRoutine(SlideOut());
}

// Writes the store as if the card before dayIndex had been claimed yesterday: 4 stores index 3,
// and card 4 is offered. Zero or less removes the index, which offers the first card; a value past
// the end offers the last.
void SevenDayRewardsController::DebugActivateDay(int dayIndex) {
    if (dayIndex <= 0)
        _store.DeleteKey(_rewardDaySaveTag);
    else
        _store.SetInt(_rewardDaySaveTag, dayIndex >= DaysCount ? DaysCount - 2 : dayIndex - 1);
    _store.SetInt(_lastRewardDaySaveTag, GetCurDay() - 1);
    _store.Flush();
    ShowPanel();
}

// Moves the last claim one day back instead of moving the clock. After a claim today, one call
// offers the next card, and a second call without a claim counts as a missed day.
void SevenDayRewardsController::DebugNextDay() {
    const int today = GetCurDay();
    const int last =
        _store.HasKey(_lastRewardDaySaveTag) ? _store.GetInt(_lastRewardDaySaveTag, today) : today;
    _store.SetInt(_lastRewardDaySaveTag, last - 1);
    _store.Flush();
    ShowPanel();
}

// With no stored index GetDayToClaim returns 0, so the first card is offered at once.
void SevenDayRewardsController::DebugReset() {
    _store.DeleteKey(_lastRewardDaySaveTag);
    _store.DeleteKey(_rewardDaySaveTag);
    _store.Flush();
    ShowPanel();
}

}  // namespace lh
