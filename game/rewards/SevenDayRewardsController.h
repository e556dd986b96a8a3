#pragma once
// The lobby's seven-day rewards: once per calendar day a player who has solved more than three
// levels may claim the card of the current day of a seven-day cycle; consecutive days walk
// through the cards, a missed day offers the last claimed card again, and after the seventh the
// cycle starts over. The claim state lives in the plain store under "LastRewardDay" (the day
// number of the last claim) and "RewardDay" (the index of the card claimed last); the coins and
// items go to the player model.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/render/Texture.h"
#include "game/constructor/PartType.h"

namespace lh {

class PlainStore;
class PlayerGameModel;
class Resources;
class RewardedDayUI;
class SevemDayPanelUI;
struct ContentGroupItemUISettings;
struct ContentUISettings;

class SevenDayRewardsController : public IInitializable, public IDisposable {
public:
    static constexpr int DaysCount = 7;
    // The wall clock the days are counted on.
    using Clock = std::function<std::time_t()>;

    // The panel is held weakly; the rest must outlive the controller. Resources may be null (no
    // bonus pictures); without a clock the system's is used.
    SevenDayRewardsController(SevemDayPanelUI& panel, PlainStore& store, PlayerGameModel& playerGameModel,
                              const std::vector<ContentUISettings>& contents, Resources* resources,
                              Clock clock = {});

    void Initialize() override;
    void Dispose() override;

    // The developer panel's shortcuts; each ends with a flush and ShowPanel().
    void DebugActivateDay(int dayIndex);
    void DebugNextDay();
    void DebugReset();

    // Days from 1 January 2000 to the local calendar date of the moment: a difference of dates,
    // so the day changes at local midnight also across daylight-saving changes.
    static int DayNumber(std::time_t moment);
    // The card that can be claimed on that day, or -1.
    int GetDayToClaim(int curDay) const;
    int DayToClaim() const { return _dayToClaim; }

private:
    void ShowPanel();
    int GetCurDay() const;
    void RewardClaimed(RewardedDayUI* card);
    const ContentGroupItemUISettings* FindBonusItem(PartType partType) const;
    Texture ItemIcon(const ContentGroupItemUISettings* item, PartType partType) const;
    void GiveBonusItem(PartType partType);
    Routine SlideIn(int day);
    Routine SlideOut();
    void Unsubscribe();

    const std::string _lastRewardDaySaveTag = "LastRewardDay";
    const std::string _rewardDaySaveTag = "RewardDay";
    Ref<SevemDayPanelUI> _panel;
    PlainStore& _store;
    PlayerGameModel& _playerGameModel;
    const std::vector<ContentUISettings>& _contents;
    Resources* _resources;
    Clock _clock;
    std::vector<std::pair<Ref<RewardedDayUI>, uint64_t>> _routes;
    int _curDay = 0;
    int _dayToClaim = -1;
};

}  // namespace lh
