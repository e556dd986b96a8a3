// The lobby's promotion shows until it was followed once, and never again after that.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/store/PlainStore.h"
#include "game/ads/DecayPromo.h"
#include "game/ads/PromoReel.h"
#include "game/progress/legacy/PlayerData.h"
#include "game/widgets/Widgets.h"
#include "tests/game/ads/AdsFixture.h"

namespace lh {
namespace {

// Each lobby is built by hand from bare widgets and counts as a new run: the old scene is
// unloaded, the player data is pointed at the store again, and the promotion decides at its start
// whether to stay. Clicks go through real input, while the link opener is replaced by one that
// only records the address. What lasts from one lobby to the next is the flag in the store and the
// list of opened links.
class DecayPromoTest : public AdsTest {
protected:
    DecayPromoTest() { PlayerData::SetStore(&plain); }
    // The scene unloads while PlayerData still has its store. The shared pointer is then cleared
    // before the base class destroys that store.
    ~DecayPromoTest() override {
        harness.scene().Unload();
        PlayerData::SetStore(nullptr);
    }

    // The promotion as a lobby builds it; a frame for its start.
    void BuildLobby() {
        harness.scene().Unload();
        PlayerData::SetStore(&plain);  // a new run reads the flag afresh
        const Widgets kit(harness.scene());
        Transform& canvas = kit.CreateCanvas(Color::Black());
        more = kit.AddButton("MoreGames", canvas, {1, 0}, {-30, 230}, {280, 100}, "More games");
        RectTransform* panel = kit.AddRect("DecayPromo", canvas, {1, 0}, {-30, 210}, {280, 240});
        RectTransform* screen = kit.AddRect("Reel", panel->transform(), {0.5f, 1}, {0, -64}, {250, 80});
        RectTransform* rover = kit.AddRect("Rover", screen->transform(), {0.5f, 0.5f}, {0, 0}, {70, 44});
        reel = screen->gameObject().AddComponent<PromoReel>();
        reel->SetActor(rover, 80);
        button = kit.AddButton("DecayButton", panel->transform(), {0.5f, 0}, {0, 14}, {240, 76}, "Get it");
        promo = panel->gameObject().AddComponent<DecayPromo>();
        promo->player = reel;
        promo->decayButton = button;
        promo->moreGames = &more->gameObject();
        promo->Configure("https://store.example/decay", [this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The promotion starts in these frames, so its fields and the link opener have to be set
        // before them.
        harness.Advance(2);
    }

    // Refs rather than plain pointers, because the tests ask whether the promotion still exists; a
    // Ref turns false when its object is destroyed.
    Ref<Button> more, button;
    Ref<PromoReel> reel;
    Ref<DecayPromo> promo;
    std::vector<std::string> opened;
};

TEST_F(DecayPromoTest, PlaysUntilFollowedOnceAndIsGoneFromThenOn) {
    // Two runs without a click: being shown does not use the promotion up.
    for (int run = 0; run < 2; ++run) {
        BuildLobby();
        ASSERT_TRUE(promo) << "run " << run;
        EXPECT_TRUE(reel->IsPlaying());
        EXPECT_FALSE(more->gameObject().ActiveSelf()) << "the promotion, not more games";
    }
    Click(button.Get());
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/decay"});

    // The second run shows that building a lobby after the click does not bring the promotion
    // back.
    for (int run = 0; run < 2; ++run) {
        BuildLobby();
        EXPECT_FALSE(promo) << "followed once: gone for good (run " << run << ")";
        EXPECT_TRUE(more->gameObject().ActiveSelf());
    }
    EXPECT_EQ(opened.size(), 1u);
    // A second store on the same directory sees what was written to disk, not what the first one
    // holds in memory. Only the key's presence is checked, not its value.
    PlainStore reopened(dir.Path());
    EXPECT_TRUE(reopened.HasKey("isNotClickedDecay")) << "the flag was written to the store";
}

TEST_F(DecayPromoTest, TheClipDrivesToAndFro) {
    BuildLobby();
    RectTransform* rover = harness.scene().Find("Rover")->GetComponent<RectTransform>();
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) {
        harness.AdvanceSeconds(0.5f);
        xs.push_back(rover->anchoredPosition.x);
    }
    // The rover is anchored to the middle of its screen, so x counts from there. The eight samples
    // over 4 s must pass 40 on both sides; a drive from 0 to 80 and back would fail the low end.
    const auto [low, high] = std::minmax_element(xs.begin(), xs.end());
    EXPECT_LT(*low, -40);
    EXPECT_GT(*high, 40);
}

}  // namespace
}  // namespace lh
