// The try-again banner of the level scene: when the truck or the cargo is lost it shows within
// a second with the restart button pulsing, it never shows after a win, restarting clears it,
// and bodies far outside the level stop falling.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/play/LevelFailWatcher.h"
#include "game/level/play/TryAgainBanner.h"
#include "game/services/GameText.h"
#include "game/vehicle/PlayLevelVehicle.h"
#include "tests/game/scenes/GameLevelSceneFixture.h"

using namespace lh;
using namespace lh::test;

namespace {

// Ground tops at y = -4 and bottoms at y = -8 in every level below.
// An open pit from x = -2 to 4; the truck on the right of it, its cargo far on the left.
const char* kPitLevel = R"({"levelShapes": [
    {"prefabPath": "Shapes/Ground", "position": [-11, -6, 0], "scale": [18, 4, 1]},
    {"prefabPath": "Shapes/Ground", "position": [7, -6, 0], "scale": [6, 4, 1]},
    {"prefabPath": "Shapes/Truck", "position": [7, -1.93, 0]},
    {"prefabPath": "Shapes/Cargo", "position": [-8, -3.6, 0]},
    {"prefabPath": "Shapes/Target", "position": [-14, -3.55, 0]}]})";

// The same pit with the cargo on the ground in front of the truck, at the pit's edge.
const char* kCargoAtTheEdge = R"({"levelShapes": [
    {"prefabPath": "Shapes/Ground", "position": [-11, -6, 0], "scale": [18, 4, 1]},
    {"prefabPath": "Shapes/Ground", "position": [7, -6, 0], "scale": [6, 4, 1]},
    {"prefabPath": "Shapes/Truck", "position": [8, -1.93, 0]},
    {"prefabPath": "Shapes/Cargo", "position": [4.8, -3.6, 0]},
    {"prefabPath": "Shapes/Target", "position": [-14, -3.55, 0]}]})";

// Ground from x = -10 to 10 and nothing beyond; the truck near its right end.
const char* kShortGround = R"({"levelShapes": [
    {"prefabPath": "Shapes/Ground", "position": [0, -6, 0], "scale": [20, 4, 1]},
    {"prefabPath": "Shapes/Truck", "position": [6, -1.93, 0]},
    {"prefabPath": "Shapes/Cargo", "position": [-6, -3.6, 0]},
    {"prefabPath": "Shapes/Target", "position": [-8, -3.55, 0]}]})";

// The truck dropped on its roof.
const char* kTruckOnItsRoof = R"({"levelShapes": [
    {"prefabPath": "Shapes/Ground", "position": [0, -6, 0], "scale": [40, 4, 1]},
    {"prefabPath": "Shapes/Truck", "position": [6, -1.0, 0], "rotation": [0, 0, 1, 0]},
    {"prefabPath": "Shapes/Cargo", "position": [-2, -3.6, 0]},
    {"prefabPath": "Shapes/Target", "position": [-8, -3.55, 0]}]})";

// A pit 4 wide and 2 deep with a floor, the cargo falling into it; the target up on the ground.
const char* kCargoInAClosedPit = R"({"levelShapes": [
    {"prefabPath": "Shapes/Ground", "position": [-11, -6, 0], "scale": [18, 4, 1]},
    {"prefabPath": "Shapes/Ground", "position": [0, -7, 0], "scale": [4, 2, 1]},
    {"prefabPath": "Shapes/Ground", "position": [11, -6, 0], "scale": [18, 4, 1]},
    {"prefabPath": "Shapes/Truck", "position": [10, -1.93, 0]},
    {"prefabPath": "Shapes/Cargo", "position": [0.3, -5.0, 0]},
    {"prefabPath": "Shapes/Target", "position": [-8, -3.55, 0]}]})";

struct LossCase {
    const char* name;
    const char* level;
    // The move button held from the start, and for how long (0: none).
    const char* button;
    float holdSeconds;
    LevelFailure expected;
};

}  // namespace

class LevelFailTest : public GameLevelSceneFixture {
protected:
    LevelFailWatcher* Watcher() { return LevelFailWatcher::instance(scene()); }
    TryAgainBanner* Banner() { return scene().FindObjectOfType<TryAgainBanner>(); }
    bool BannerShown() { return Banner() && Banner()->Shown(); }
    Rigidbody2D* TruckBody() {
        PlayLevelVehicle* vehicle = Controller()->GetLevelVehicle()->Vehicle();
        return vehicle ? vehicle->GetComponent<Rigidbody2D>() : nullptr;
    }
    Rigidbody2D* CargoBody() { return Controller()->cargo->GetComponent<Rigidbody2D>(); }
    GameObject* Restart() { return scene().Find("Restart"); }

    // The mouse pressed on a screen object now and released after whole seconds.
    void HoldButton(const std::string& name, float seconds) {
        const int frame = harness.FrameNumber();
        const Vec2 at = ScreenCenter(name);
        harness.script().Add({frame, ScriptedInput::Kind::MouseMove, at});
        harness.script().Add({frame, ScriptedInput::Kind::MouseDown, at, 0});
        harness.script().Add(
            {frame + static_cast<int>(std::lround(seconds * 60)), ScriptedInput::Kind::MouseUp, at, 0});
    }
    void ClickButton(const std::string& name) {
        HoldButton(name, 0.1f);
        harness.Advance(8);
    }
    // Seconds until the banner shows, at most `limit`; a negative value when it never did.
    float SecondsUntilBanner(float limit) {
        const int start = harness.FrameNumber();
        if (!harness.AdvanceUntil([&] { return BannerShown(); }, static_cast<int>(limit * 60))) return -1;
        return (harness.FrameNumber() - start) / 60.0f;
    }
    // Runs until the body has come to a stop and stays stopped for a sixth of a second (a light
    // truck rocks on its roof before it settles); false when it never did. A body placed at rest
    // first has to start moving (falling into place).
    static constexpr int kStoppedFrames = 10;
    bool UntilStopped(Rigidbody2D* body, float limit) {
        harness.AdvanceUntil([&] { return body->Velocity().Length() > 0.1f; }, 30);
        int stoppedFrames = 0;
        return harness.AdvanceUntil(
            [&] {
                const bool stopped =
                    body->Velocity().Length() < 0.02f && std::abs(body->AngularVelocity()) < 1;
                stoppedFrames = stopped ? stoppedFrames + 1 : 0;
                return stoppedFrames >= kStoppedFrames;
            },
            static_cast<int>(limit * 60));
    }
    // Runs until the body is lower than y; false when it never got there.
    bool UntilBelow(Rigidbody2D* body, float y, float limit) {
        return harness.AdvanceUntil([&] { return body->Position().y < y; }, static_cast<int>(limit * 60));
    }
};

class LevelLossTest : public LevelFailTest, public testing::WithParamInterface<LossCase> {};

TEST_P(LevelLossTest, TheBannerShowsWithinASecondWithTheRestartButtonPulsing) {
    const LossCase& c = GetParam();
    Load(c.level);
    ASSERT_TRUE(Watcher()->HasBounds());
    EXPECT_FALSE(BannerShown());
    const Color restartColor = Restart()->GetComponent<Image>()->color;
    if (c.holdSeconds > 0) HoldButton(c.button, c.holdSeconds);

    // From the moment the body is plainly out of the level (below every ground's bottom, beyond
    // the ground's end, or stopped in its hopeless state) the banner needs less than a second.
    Rigidbody2D* lost = c.expected == LevelFailure::cargoFell || c.expected == LevelFailure::cargoStuck
                            ? CargoBody()
                            : TruckBody();
    // Seconds the body has been out already when the banner's clock starts.
    float alreadyOut = 0;
    switch (c.expected) {
        case LevelFailure::truckFell:
        case LevelFailure::cargoFell:
            ASSERT_TRUE(UntilBelow(lost, -8, 6));
            break;
        case LevelFailure::truckLeftSides:
            ASSERT_TRUE(harness.AdvanceUntil([&] { return lost->Position().x > 10; }, 600));
            break;
        default:
            ASSERT_TRUE(UntilStopped(lost, 6));
            alreadyOut = kStoppedFrames / 60.0f;
            break;
    }
    const float after = SecondsUntilBanner(3);
    ASSERT_GE(after, 0) << "no banner";
    EXPECT_LT(alreadyOut + after, 1.0f);
    EXPECT_EQ(Watcher()->Failure(), c.expected);
    EXPECT_EQ(Banner()->Panel()->GetComponentInChildren<Text>()->text,
              GameText::Get("level.fail.title", "TRY AGAIN"));
    EXPECT_FALSE(scene().Find("Reason")->GetComponentInChildren<Text>()->text.empty());
    EXPECT_NE(Restart()->GetComponent<Image>()->color, restartColor);
    // The restart button pulses: its scale keeps changing.
    std::vector<float> scales;
    for (int i = 0; i < 4; ++i) {
        Seconds(0.2f);
        scales.push_back(Restart()->transform().LocalScale().x);
    }
    EXPECT_GT(
        *std::max_element(scales.begin(), scales.end()) - *std::min_element(scales.begin(), scales.end()),
        0.05f);
    // Nothing is won meanwhile.
    EXPECT_FALSE(Controller()->IsLevelDone());
}

INSTANTIATE_TEST_SUITE_P(
    Losses, LevelLossTest,
    testing::Values(
        LossCase{"TruckDrivesIntoAnOpenPit", kPitLevel, "MoveLeft", 3, LevelFailure::truckFell},
        LossCase{"TruckPushesTheCargoIntoAnOpenPit", kCargoAtTheEdge, "MoveLeft", 1.5f,
                 LevelFailure::cargoFell},
        LossCase{"TruckDrivesOffTheLevelsSide", kShortGround, "MoveRight", 3, LevelFailure::truckLeftSides},
        LossCase{"TruckLandsOnItsRoof", kTruckOnItsRoof, "", 0, LevelFailure::truckUpsideDown},
        LossCase{"CargoLiesInAClosedPitBelowTheTarget", kCargoInAClosedPit, "", 0, LevelFailure::cargoStuck}),
    [](const auto& info) { return std::string(info.param.name); });

// A valley 8 wide and 2 deep: the truck can drive down into it, so a cargo there is not lost.
const char* kCargoInAWideValley = R"({"levelShapes": [
    {"prefabPath": "Shapes/Ground", "position": [-13, -6, 0], "scale": [18, 4, 1]},
    {"prefabPath": "Shapes/Ground", "position": [0, -7, 0], "scale": [8, 2, 1]},
    {"prefabPath": "Shapes/Ground", "position": [13, -6, 0], "scale": [18, 4, 1]},
    {"prefabPath": "Shapes/Truck", "position": [10, -1.93, 0]},
    {"prefabPath": "Shapes/Cargo", "position": [0.3, -5.0, 0]},
    {"prefabPath": "Shapes/Target", "position": [-8, -3.55, 0]}]})";

struct PlayableCase {
    const char* name;
    const char* level;
    const char* button;
    float holdSeconds;
};

class LevelStillPlayableTest : public LevelFailTest, public testing::WithParamInterface<PlayableCase> {};

TEST_P(LevelStillPlayableTest, ShowsNoBanner) {
    const PlayableCase& c = GetParam();
    Load(c.level);
    if (c.holdSeconds > 0) HoldButton(c.button, c.holdSeconds);
    Seconds(4);
    EXPECT_EQ(Watcher()->Failure(), LevelFailure::none);
    EXPECT_FALSE(BannerShown());
    EXPECT_FLOAT_EQ(Restart()->transform().LocalScale().x, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelStillPlayableTest,
    testing::Values(PlayableCase{"TruckDrivesAndStopsOnFlatGround", FlatLevel(), "MoveLeft", 1.5f},
                    PlayableCase{"TruckStandsBesideAnOpenPit", kPitLevel, "", 0},
                    PlayableCase{"CargoInAValleyTheTruckCanReach", kCargoInAWideValley, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFailTest, NoBannerAfterAConfirmedWinEvenWhenEverythingFallsAfterwards) {
    Load(kPitLevel);
    IntoTarget();
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Controller()->IsLevelDone(); }, 120));
    // The move buttons are locked now: the truck and the cargo are thrown off the level.
    PlaceCargo({0, -12});
    TruckBody()->transform().SetPosition({1, -5, 0});
    Seconds(3);
    EXPECT_LT(TruckBody()->Position().y, -8);
    EXPECT_EQ(Watcher()->Failure(), LevelFailure::none);
    EXPECT_FALSE(BannerShown());
}

TEST_F(LevelFailTest, NoBannerWhileTheCargoCountsDownInTheTarget) {
    Load(kPitLevel);
    IntoTarget();
    harness.Advance();
    // The truck falls while the countdown runs: the win still comes, without a banner.
    TruckBody()->transform().SetPosition({0, -9, 0});
    Seconds(0.5f);
    EXPECT_FALSE(BannerShown());
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Controller()->IsLevelDone(); }, 120));
    Seconds(0.5f);
    EXPECT_FALSE(BannerShown());
}

TEST_F(LevelFailTest, TheBannerEndsWithTheLoss) {
    Load();
    PlaceCargo({0, -12});
    ASSERT_GE(SecondsUntilBanner(1), 0);
    EXPECT_EQ(Watcher()->Failure(), LevelFailure::cargoFell);
    PlaceCargo({0, -3.5f});
    harness.Advance(2);
    EXPECT_FALSE(BannerShown());
    EXPECT_FLOAT_EQ(Restart()->transform().LocalScale().x, 1);
}

struct RestartCase {
    const char* name;
    bool withKey;
};

class LevelFailRestartTest : public LevelFailTest, public testing::WithParamInterface<RestartCase> {};

TEST_P(LevelFailRestartTest, RestartingClearsTheBanner) {
    Load(kPitLevel);
    PlaceCargo({0, -12});
    ASSERT_GE(SecondsUntilBanner(1), 0);
    const Ref<LevelFailWatcher> lost(Watcher());
    if (GetParam().withKey) {
        const int frame = harness.FrameNumber();
        harness.script().Add({frame, ScriptedInput::Kind::KeyDown, {}, 0, KeyOf('r')});
        harness.script().Add({frame + 6, ScriptedInput::Kind::KeyUp, {}, 0, KeyOf('r')});
        harness.Advance(8);
    } else {
        ClickButton("Restart");
    }
    harness.Advance(8);
    EXPECT_FALSE(lost);  // the scene was loaded again
    ASSERT_NE(Watcher(), nullptr);
    EXPECT_EQ(Watcher()->Failure(), LevelFailure::none);
    EXPECT_FALSE(BannerShown());
    EXPECT_GT(CargoBody()->Position().y, -4);
}

INSTANTIATE_TEST_SUITE_P(Ways, LevelFailRestartTest,
                         testing::Values(RestartCase{"KeyR", true}, RestartCase{"RestartButton", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFailTest, BodiesFarBelowTheLevelLeaveTheSimulation) {
    Load(kPitLevel);
    HoldButton("MoveLeft", 3);
    ASSERT_TRUE(UntilBelow(TruckBody(), -8 - LevelFailWatcher::FarMargin, 6));
    Seconds(LevelFailWatcher::FarScanSeconds + 0.05f);
    std::vector<Rigidbody2D*> vehicle = TruckBody()->gameObject().GetComponentsInChildren<Rigidbody2D>();
    ASSERT_GE(vehicle.size(), 3u);  // the chassis and its wheels
    std::vector<float> heights;
    for (Rigidbody2D* body : vehicle) {
        EXPECT_FALSE(body->Simulated()) << body->gameObject().Name();
        heights.push_back(body->Position().y);
    }
    Seconds(1);
    for (size_t i = 0; i < vehicle.size(); ++i) EXPECT_FLOAT_EQ(vehicle[i]->Position().y, heights[i]);
    // The cargo, still on the ground, goes on as before; the banner stays.
    EXPECT_TRUE(CargoBody()->Simulated());
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(Watcher()->Failure(), LevelFailure::truckFell);
}
