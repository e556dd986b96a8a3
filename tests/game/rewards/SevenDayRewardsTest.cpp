#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/resources/Settings.h"
#include "game/constructor/InventoryModel.h"
#include "game/rewards/RewardedDayUI.h"
#include "game/rewards/SevemDayPanelUI.h"
#include "game/rewards/SevenDayRewardsController.h"
#include "game/rewards/SevenDayRewardsSettings.h"
#include "tests/game/rewards/RewardsTestKit.h"

namespace lh {
namespace {

// Central European time with its daylight-saving rule, so that the tests need no time-zone files.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// A local moment in the test's time zone.
std::time_t Local(int year, int month, int day, int hour, int minute = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) _old = old, _had = true;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (_had)
            ::setenv("TZ", _old.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string _old;
    bool _had = false;
};

// The lobby's seven-day panel with the game's cards (50, 80, 100 + a sticker, 150, 200 + cargo,
// 250, 400 + a wheel) on a clock the test sets, at noon of 1 June 2026 to begin with.
class SevenDayRewardsTest : public RewardsTest {
protected:
    SevenDayRewardsTest() : zone(kBerlin) {
        EXPECT_TRUE(LoadSettings(resources, SevenDayRewardsSettings::Path, settings));
        now = Local(2026, 6, 1, 12);
        for (int level = 1; level <= 4; ++level)
            model->SolvedLevels.AddLevel({LevelsWorlds::simple, level, 3, 50}, 0);
        Transform& canvas = Canvas();
        panel = SevemDayPanelUI::Create(scene(), canvas, settings);
        harness.Advance(1);
    }
    ~SevenDayRewardsTest() override { End(); }

    // A lobby visit: the controller starts, and the panel slides in when there is a card.
    void Visit() {
        End();
        controller = std::make_unique<SevenDayRewardsController>(*panel, plain, *model, contents, &resources,
                                                                 [this] { return now; });
        controller->Initialize();
        harness.AdvanceSeconds(1.6f);
    }
    void End() {
        if (controller) controller->Dispose();
        controller.reset();
    }
    void NextDay(int days = 1) { now += days * 24 * 3600; }
    // The looks of the seven cards: D done, C to claim, N a later day.
    std::string Looks() {
        std::string looks;
        for (const auto& card : panel->Days()) looks += "DCN"[card->StateIndex()];
        return looks;
    }
    RewardedDayUI* Card(int day) { return panel->Days()[day].Get(); }
    void Claim(int day) {
        Click(Card(day)->ClaimButton());
        harness.AdvanceSeconds(1.6f);
    }

    TimeZone zone;
    SevenDayRewardsSettings settings;
    SevemDayPanelUI* panel = nullptr;
    std::unique_ptr<SevenDayRewardsController> controller;
    std::time_t now = 0;
};

TEST_F(SevenDayRewardsTest, TheFirstVisitOffersTheFirstCard) {
    Visit();
    EXPECT_EQ(controller->DayToClaim(), 0);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(Looks(), "CNNNNNN");
    EXPECT_EQ(Designs("Daily:"), (std::vector<std::string>{"Daily:Shown:Day1"}));
}

// Seven days in a row walk through the cards, each paying its coins (and its bonus) once, and
// the eighth starts over.
TEST_F(SevenDayRewardsTest, ConsecutiveDaysWalkThroughTheCards) {
    const std::vector<int> coins{50, 80, 100, 150, 200, 250, 400};
    const std::vector<std::string> looks{"CNNNNNN", "DCNNNNN", "DDCNNNN", "DDDCNNN",
                                         "DDDDCNN", "DDDDDCN", "DDDDDDC"};
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        Visit();
        EXPECT_EQ(Looks(), looks[day]);
        const int before = Coins();
        Claim(day);
        EXPECT_EQ(Coins(), before + coins[day]);
        EXPECT_EQ(Saved()->Coins.Value(), before + coins[day]);
        EXPECT_FALSE(panel->IsShown()) << "the panel goes after the claim";
        EXPECT_EQ(Card(day)->StateIndex(), 0);
        Visit();
        EXPECT_EQ(controller->DayToClaim(), -1) << "once a day";
        EXPECT_EQ(Coins(), before + coins[day]);
        NextDay();
    }
    // The bonuses: the cheapest sticker (now the current one), cargo and wheel not owned.
    for (const char* item : {"Stripes", "Crate", "WheelType2"})
        EXPECT_TRUE(model->InventoryModel->IsOwned(item)) << item;
    EXPECT_EQ(model->PlayerSkinsModel.CurrentSticker, "Stripes");
    EXPECT_EQ(model->PlayerSkinsModel.CurrentCargo, "Crate");
    Visit();
    EXPECT_EQ(Looks(), "CNNNNNN");
}

struct GapCase {
    const char* name;
    int claimed;    // the card claimed last
    int daysLater;  // days until the next visit
    int offered;    // the card then offered, -1 none
};

class SevenDayGaps : public SevenDayRewardsTest, public testing::WithParamInterface<GapCase> {};

TEST_P(SevenDayGaps, TheNextCardDependsOnTheDaysBetween) {
    const GapCase& c = GetParam();
    plain.SetInt("RewardDay", c.claimed);
    plain.SetInt("LastRewardDay", SevenDayRewardsController::DayNumber(now));
    NextDay(c.daysLater);
    Visit();
    EXPECT_EQ(controller->DayToClaim(), c.offered);
    EXPECT_EQ(panel->IsShown(), c.offered >= 0);
}

INSTANTIATE_TEST_SUITE_P(Days, SevenDayGaps,
                         testing::Values(GapCase{"Tomorrow", 2, 1, 3}, GapCase{"MissedADay", 2, 2, 2},
                                         GapCase{"MissedAWeek", 4, 9, 4}, GapCase{"SameDay", 2, 0, -1},
                                         GapCase{"AfterTheSeventh", 6, 1, 0},
                                         GapCase{"LongAfterTheSeventh", 6, 5, 0},
                                         GapCase{"ClockSetBack", 3, -2, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SevenDayRewardsTest, OnlyPlayersWithMoreThanThreeSolvedLevelsSeeThePanel) {
    model->SolvedLevels.SolvedLevels.pop_back();
    Visit();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(panel->Panel()->gameObject().ActiveSelf());
}

// A card claimed without its day (an older store, or one cut short) is offered again rather
// than locked for ever.
TEST_F(SevenDayRewardsTest, AClaimWithoutItsDayDoesNotLockThePanel) {
    plain.SetInt("RewardDay", 3);
    Visit();
    EXPECT_EQ(controller->DayToClaim(), 3);
}

// The clock set back after a claim gives nothing until the claimed day has passed, then the
// next card.
TEST_F(SevenDayRewardsTest, AClockSetBackGivesNoSecondRewardForADay) {
    Visit();
    Claim(0);
    for (int back : {-1, -3}) {
        now = Local(2026, 6, 1, 12) + back * 24 * 3600;
        Visit();
        EXPECT_EQ(controller->DayToClaim(), -1);
    }
    now = Local(2026, 6, 1, 23, 59);
    Visit();
    EXPECT_EQ(controller->DayToClaim(), -1);
    now = Local(2026, 6, 2, 0, 1);
    Visit();
    EXPECT_EQ(controller->DayToClaim(), 1);
}

TEST_F(SevenDayRewardsTest, TheClaimIsSavedBeforeTheCardShowsIt) {
    Visit();
    int coinsWhenShown = -1, dayWhenShown = -2;
    Card(0)->RewardClaimed.Add([&](RewardedDayUI*) {
        // Raised first, the controller's handler has run: both stores hold the claim.
        PlainStore reread(dir.Path());
        dayWhenShown = reread.GetInt("RewardDay", -1);
        coinsWhenShown = Saved()->Coins.Value();
    });
    const int before = Coins();
    Click(Card(0)->ClaimButton());
    EXPECT_TRUE(Card(0)->ClaimRewardVfx()->ActiveSelf());
    EXPECT_EQ(dayWhenShown, 0);
    EXPECT_EQ(coinsWhenShown, before + 50);
    // A second press pays nothing.
    Card(0)->ClaimButton()->OnClick();
    EXPECT_EQ(Coins(), before + 50);
}

// Days are counted on calendar dates: across both daylight-saving changes of 2026 the day
// changes at local midnight, and the 23- and 25-hour days count as one day each.
TEST_F(SevenDayRewardsTest, DaysChangeAtLocalMidnightAcrossDaylightSaving) {
    const struct {
        std::time_t from, to;
        int days;
    } cases[] = {
        {Local(2026, 3, 28, 23, 50), Local(2026, 3, 29, 0, 10), 1},  // the night before the change
        {Local(2026, 3, 29, 0, 10), Local(2026, 3, 29, 23, 50), 0},  // the 23-hour day
        {Local(2026, 3, 29, 23, 50), Local(2026, 3, 30, 0, 10), 1},
        {Local(2026, 3, 28, 0, 30), Local(2026, 3, 30, 0, 10), 2},  // 47 h 40 min
        {Local(2026, 10, 24, 23, 50), Local(2026, 10, 25, 0, 10), 1},
        {Local(2026, 10, 25, 0, 10), Local(2026, 10, 25, 23, 50), 0},  // the 25-hour day
        {Local(2026, 10, 25, 23, 10), Local(2026, 10, 27, 0, 10), 2},
        {Local(2025, 12, 31, 23, 59), Local(2026, 1, 1, 0, 0), 1},
        {Local(2000, 1, 1, 0, 0), Local(2000, 1, 1, 23, 59), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SevenDayRewardsController::DayNumber(c.to) - SevenDayRewardsController::DayNumber(c.from),
                  c.days)
            << std::ctime(&c.from);
    EXPECT_EQ(SevenDayRewardsController::DayNumber(Local(2000, 1, 1, 12)), 0);

    // A claim late on the day before the spring change; the next card opens just after the
    // following midnight, 24 minutes of wall time later than a 24-hour day would say.
    now = Local(2026, 3, 28, 23, 50);
    Visit();
    Claim(0);
    now = Local(2026, 3, 29, 0, 5);
    Visit();
    EXPECT_EQ(controller->DayToClaim(), 1);
}

TEST_F(SevenDayRewardsTest, TheDeveloperShortcutsMoveTheCycle) {
    Visit();
    controller->DebugActivateDay(6);
    EXPECT_EQ(controller->DayToClaim(), 6);
    controller->DebugActivateDay(3);
    EXPECT_EQ(controller->DayToClaim(), 3);
    controller->DebugActivateDay(-2);
    EXPECT_EQ(controller->DayToClaim(), 0);
    controller->DebugActivateDay(9);
    EXPECT_EQ(controller->DayToClaim(), 6);
    harness.AdvanceSeconds(1.6f);
    Claim(6);
    EXPECT_EQ(controller->DayToClaim(), -1);
    controller->DebugNextDay();
    EXPECT_EQ(controller->DayToClaim(), 0);
    controller->DebugReset();
    EXPECT_FALSE(plain.HasKey("RewardDay"));
    EXPECT_FALSE(plain.HasKey("LastRewardDay"));
    EXPECT_EQ(controller->DayToClaim(), 0);
}

}  // namespace
}  // namespace lh
