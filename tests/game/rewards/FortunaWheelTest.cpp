#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/ads/AdsButton.h"
#include "game/rewards/FortunaWheelGift.h"
#include "game/rewards/FortunaWheelUI.h"
#include "game/rewards/LevelGiftFactory.h"
#include "tests/game/rewards/RewardsTestKit.h"

namespace lh {
namespace {

using T = FortunaWheelSectorType;

FortunaWheelSettings Wheel(std::vector<int> weights, T type = T::Plus100Coins) {
    FortunaWheelSettings s;
    for (size_t i = 0; i < weights.size(); ++i)
        s.Sectors.push_back({static_cast<int>(i), type, "+100", weights[i]});
    return s;
}

struct DrawCase {
    std::vector<int> weights;
    std::vector<int> sectorOfDraw;  // the sector of draws 0, 1, ...
};

class WheelDraws : public testing::TestWithParam<DrawCase> {};

TEST_P(WheelDraws, EachDrawPicksTheSectorItsWeightCovers) {
    const FortunaWheelSettings wheel = Wheel(GetParam().weights);
    for (size_t r = 0; r < GetParam().sectorOfDraw.size(); ++r)
        EXPECT_EQ(wheel.SectorForDraw(static_cast<int>(r)), GetParam().sectorOfDraw[r]) << "draw " << r;
}

INSTANTIATE_TEST_SUITE_P(Weights, WheelDraws,
                         testing::Values(DrawCase{{1, 1, 2}, {0, 1, 2, 2}}, DrawCase{{0, -5, 3}, {2, 2, 2}},
                                         DrawCase{{0, 0}, {0}}, DrawCase{{}, {0}}));

// A wheel gift opened in the win dialog, its spins run to the end.
class FortunaWheelTest : public RewardsTest {
protected:
    FortunaWheelTest() { BuildWinDialog(); }

    // Opens the wheel gift of level 8 (4 stars: the level paid 60 coins).
    void Open(FortunaWheelSettings settings) {
        Win(8, 4);
        // The game's wheel template, with the test's wheel.
        gift = dynamic_cast<FortunaWheelGift*>(
            LevelGiftFactory::Create(scene(), resources, "settings/gifts/Wheel"));
        ASSERT_NE(gift, nullptr);
        gift->SetWheelSettings(std::move(settings));
        gift->SetRandomSeed(11);
        gift->SetLevel(8, LevelsWorlds::simple);
        gift->Apply(container, *dialog->GiftDialogParent());
        harness.AdvanceSeconds(0.5f);  // the dialog grows in
    }
    FortunaWheelUI* Ui() { return gift->Wheel(); }
    // Runs until the wheel stops (at most a minute).
    bool Stops() {
        return harness.AdvanceUntil([this] { return !Ui()->IsTurning(); }, 60 * 60);
    }
    // Angle from the wheel's rest angle for sector k, in 0..360.
    static float Off(float angle, float expected) {
        float d = std::fmod(angle - expected, 360.0f);
        if (d < 0) d += 360;
        return std::min(d, 360 - d);
    }

    FortunaWheelGift* gift = nullptr;
};

TEST_F(FortunaWheelTest, SeededSpinsFollowTheWeights) {
    FortunaWheelSettings settings = Wheel({20, 14, 16, 4, 22, 6, 10, 8});
    gift = scene().CreateGameObject("Gift")->AddComponent<FortunaWheelGift>();
    gift->SetWheelSettings(settings);
    gift->SetRandomSeed(2024);
    constexpr int spins = 20000;
    std::vector<int> hits(settings.Sectors.size());
    for (int i = 0; i < spins; ++i) ++hits[gift->GetWinSector()];
    for (size_t k = 0; k < hits.size(); ++k)
        EXPECT_NEAR(static_cast<double>(hits[k]) / spins, settings.Sectors[k].Weight / 100.0, 0.012)
            << "sector " << k;
}

// The free spin pays when it starts and the wheel then stops with that sector under the pointer;
// the counter follows when it stops, and the ad button offers the second spin.
TEST_F(FortunaWheelTest, TheFreeSpinPaysAtOnceAndStopsOnThePrize) {
    Open(Wheel({0, 0, 0, 0, 0, 1, 0, 0}, T::X3Coins));
    const int before = Coins();
    Click(Ui()->ClaimButton());
    ASSERT_TRUE(Ui()->IsTurning());
    // x3 of a level that paid 60: 120 more, saved with the gift taken before the wheel shows it.
    EXPECT_EQ(Coins(), before + 120);
    EXPECT_EQ(Saved()->Coins.Value(), before + 120);
    EXPECT_TRUE(Saved()->PlayerProgressGiftsModel.IsApplied(8, LevelsWorlds::simple));
    EXPECT_EQ(dialog->CoinsCount(), 60) << "the counter waits for the wheel";
    ASSERT_TRUE(Stops());
    EXPECT_LT(Off(Ui()->Angle(), 5 * 45), 0.01f);
    EXPECT_TRUE(Ui()->Vfx()->ActiveSelf());
    EXPECT_EQ(dialog->CoinsCount(), 180);
    EXPECT_TRUE(Ui()->SpinByAds()->gameObject().ActiveSelf());
    EXPECT_EQ(Designs("Wheel:"), (std::vector<std::string>{"Wheel:Spin:Free:X3Coins"}));
}

TEST_F(FortunaWheelTest, TheSecondSpinNeedsAWatchedAdAndThereIsNoThird) {
    Open(Wheel({1, 0, 0, 0}));
    Click(Ui()->ClaimButton());
    ASSERT_TRUE(Stops());
    const int afterFree = Coins();
    AdsButton* ads = Ui()->SpinByAds();
    Click(ads);
    ASSERT_EQ(rewarded.placements, (std::vector<std::string>{"FortunaWheel"}));
    rewarded.Skip();
    harness.Advance(2);
    EXPECT_EQ(Coins(), afterFree) << "a skipped ad spins nothing";
    EXPECT_FALSE(Ui()->IsTurning());
    EXPECT_TRUE(ads->gameObject().ActiveSelf());

    Click(ads);
    rewarded.Watch();
    harness.Advance(1);
    EXPECT_EQ(Coins(), afterFree + 100) << "paid as the second spin starts";
    EXPECT_FALSE(ads->gameObject().ActiveSelf());
    ASSERT_TRUE(Stops());
    EXPECT_FALSE(ads->gameObject().ActiveSelf()) << "no third spin";
    EXPECT_EQ(Designs("Wheel:"),
              (std::vector<std::string>{"Wheel:Spin:Free:Plus100Coins", "Wheel:Spin:Ads:Plus100Coins"}));
}

// Leaving the level mid-spin loses nothing: the prize is already saved.
TEST_F(FortunaWheelTest, LeavingMidSpinKeepsThePrize) {
    Open(Wheel({1}, T::Plus300Coins));
    const int before = Coins();
    Click(Ui()->ClaimButton());
    harness.AdvanceSeconds(0.3f);
    ASSERT_TRUE(Ui()->IsTurning());
    scene().Destroy(&dialog->gameObject());
    harness.Advance(2);
    EXPECT_EQ(Saved()->Coins.Value(), before + 300);
}

struct TurnCase {
    const char* name;
    int sectors;
    int sector;
    float startTurns;
    float acceleration;
    float maxSpeed;
    int stopTurns;
};

class WheelTurns : public FortunaWheelTest, public testing::WithParamInterface<TurnCase> {};

// Whatever the settings, the wheel stops, in reasonable time, with the chosen sector under the
// pointer (sector k rests k x (360 / n) degrees counter-clockwise).
TEST_P(WheelTurns, StopsOnTheChosenSector) {
    const TurnCase& c = GetParam();
    std::vector<int> weights(c.sectors, 0);
    weights[c.sector] = 1;
    FortunaWheelSettings settings = Wheel(weights);
    settings.StartTurnsCount = c.startTurns;
    settings.StartAcceleration = c.acceleration;
    settings.MaxSpeed = c.maxSpeed;
    settings.StopTurnsCount = c.stopTurns;
    LogCapture logs;
    Open(settings);
    Click(Ui()->ClaimButton());
    ASSERT_TRUE(harness.AdvanceUntil([this] { return !Ui()->IsTurning(); }, 30 * 60)) << "still turning";
    EXPECT_LT(Off(Ui()->Angle(), static_cast<float>(360 / c.sectors * c.sector)), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Settings, WheelTurns,
                         testing::Values(TurnCase{"Plain", 8, 5, 2, 720, 720, 3},
                                         TurnCase{"SevenSectors", 7, 6, 2, 720, 720, 2},
                                         TurnCase{"NoStopTurns", 8, 5, 2, 720, 720, 0},
                                         TurnCase{"NoTurnsAtAll", 8, 3, 0, 720, 720, 0},
                                         TurnCase{"HalfTurnStart", 6, 2, 1.5f, 720, 720, 1},
                                         TurnCase{"NoSpeed", 8, 1, 1, 720, 0, 1},
                                         TurnCase{"NoAcceleration", 8, 7, 1, 0, 720, 1},
                                         TurnCase{"SectorZero", 8, 0, 1, 720, 720, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The slow-down of sector 5 of 8 with three stop turns covers 3 x 360 - 45 x 5 degrees.
TEST_F(FortunaWheelTest, TheSlowDownTurnsTheStopTurnsLessTheSectorsOffset) {
    FortunaWheelSettings settings = Wheel({0, 0, 0, 0, 0, 1, 0, 0});
    settings.StartTurnsCount = 1;
    settings.StopTurnsCount = 3;
    Open(settings);
    Click(Ui()->ClaimButton());
    // Counts the clockwise turning once the speed-up's turn is done.
    float last = Ui()->Angle(), turned = 0;
    bool slowing = false;
    ASSERT_TRUE(harness.AdvanceUntil(
        [&] {
            float step = std::fmod(last - Ui()->Angle() + 360.0f, 360.0f);
            last = Ui()->Angle();
            turned += step;
            if (!slowing && turned >= 360) {
                slowing = true;
                turned -= 360;
            }
            return !Ui()->IsTurning();
        },
        60 * 60));
    EXPECT_NEAR(turned, 3 * 360 - 45 * 5, 1.0f);
    EXPECT_EQ(Ui()->Settings().SectorStep(), 45);
    EXPECT_EQ(Wheel(std::vector<int>(7, 1)).SectorStep(), 51);
}

TEST_F(FortunaWheelTest, AWheelWithoutSectorsPaysNothingAndDoesNotTurn) {
    LogCapture logs;
    Open(FortunaWheelSettings{});
    const int before = Coins();
    Click(Ui()->ClaimButton());
    harness.Advance(5);
    EXPECT_FALSE(Ui()->IsTurning());
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace lh
