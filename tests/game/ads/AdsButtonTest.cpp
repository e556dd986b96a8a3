// The button that plays a rewarded ad before its action: interactable only with an ad ready,
// its listeners run once per watched ad, never re-entering its own show.
#include <gtest/gtest.h>

#include <string>

#include "game/ads/AdsButton.h"
#include "game/widgets/Widgets.h"
#include "tests/game/ads/AdsFixture.h"

namespace lh {
namespace {

// A rewarded service driven by hand: it records shows and answers when told, as often as told.
class ScriptedRewarded : public IRewarded {
public:
    bool IsReady() const override { return ready; }
    void Show(const std::string& placement, Callback onSuccess, Callback onFailed) override {
        ++shows;
        placements.push_back(placement);
        success = std::move(onSuccess);
        failed = std::move(onFailed);
    }
    void SetReady(bool value) {
        ready = value;
        OnReadyChanged();
    }

    bool ready = false;
    int shows = 0;
    std::vector<std::string> placements;
    Callback success, failed;
};

// Goes after the scene, whose buttons hold on to it.
struct ScriptedRewardedHolder {
    ScriptedRewarded service;
};

class AdsButtonTest : public ScriptedRewardedHolder, public AdsTest {
protected:
    AdsButton* MakeButton() {
        const Widgets kit(harness.scene());
        Transform& canvas = kit.CreateCanvas(Color::Black());
        return kit.AddButton<AdsButton>("X2", canvas, {0.5f, 0.5f}, {0, 0}, {300, 100}, "x2");
    }
    // A button on the scripted service with an ad ready; its listener counts into `rewards`.
    AdsButton* ReadyButton() {
        AdsButton* button = MakeButton();
        button->Initialize(&service, "WinX2Coins");
        service.SetReady(true);
        button->OnClick.Add([this] { ++rewards; });
        return button;
    }

    int rewards = 0;
};

TEST_F(AdsButtonTest, InteractableOnlyWhileAnAdIsReady) {
    AdsButton* button = MakeButton();
    button->Initialize(&service, "WinX2Coins");
    EXPECT_FALSE(button->interactable);
    service.SetReady(true);
    EXPECT_TRUE(button->interactable);
    service.SetReady(false);
    EXPECT_FALSE(button->interactable);
}

TEST_F(AdsButtonTest, ListenersRunOnlyAfterTheAdWasWatched) {
    AdsButton* button = ReadyButton();
    Frames(1);
    Click(button);
    ASSERT_EQ(service.shows, 1);
    EXPECT_EQ(service.placements.front(), "WinX2Coins");
    EXPECT_EQ(rewards, 0) << "a click plays the ad, not the action";
    EXPECT_FALSE(button->interactable) << "not clickable while the ad shows";
    service.success("WinX2Coins");
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsButtonTest, AFailureRunsNoListener) {
    AdsButton* button = ReadyButton();
    button->ShowAds();
    service.failed("WinX2Coins");
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(button->interactable) << "ready again for another try";
}

// A listener that clicks the button again while it runs does not start a second show, and a
// show that calls back twice (or both ways) rewards once.
TEST_F(AdsButtonTest, NoReentryAndOneEndPerShow) {
    AdsButton* button = ReadyButton();
    button->OnClick.Add([&] { button->ShowAds(); });
    button->ShowAds();
    IRewarded::Callback success = service.success, failed = service.failed;
    success("WinX2Coins");
    success("WinX2Coins");
    failed("WinX2Coins");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(service.shows, 1) << "the listener's click did not re-enter the show";
}

TEST_F(AdsButtonTest, ACallbackAfterTheButtonWentDoesNothing) {
    AdsButton* button = ReadyButton();
    button->ShowAds();
    harness.scene().Destroy(&button->gameObject());
    Frames(1);
    service.success("WinX2Coins");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(service.OnReadyChanged.Count(), 0u) << "unsubscribed when destroyed";
}

// On the real services: the button follows readiness through the house network.
TEST_F(AdsButtonTest, FollowsTheHouseNetworksReadiness) {
    Start();
    AdsButton* button = MakeButton();
    button->Initialize(rewarded.get(), "WinX2Coins");
    EXPECT_FALSE(button->interactable) << "nothing loaded yet";
    Frames(3);
    EXPECT_TRUE(button->interactable);
}

}  // namespace
}  // namespace lh
