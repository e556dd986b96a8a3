/*
 * Checks how the win dialog presents a finished level: the coin text counting up, the stars
 * appearing one by one, and the variant that shows the stars as a number. DialogScene builds a
 * small canvas with the dialog in it, and each test calls Show, then advances frames through the
 * harness and samples texts or star colours. Steps spells out the coin texts a count should pass
 * through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/play/GameController.h"
#include "game/level/play/GameStar.h"
#include "game/level/play/WinDialog.h"

using namespace lh;

namespace {

struct DialogScene {
    explicit DialogScene(int starImages = 5) {
        Scene& s = harness.scene();
        GameObject* canvas = s.CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* go = s.CreateGameObject("WinDialog", &canvas->transform());
        go->AddComponent<RectTransform>();
        dialog = go->AddComponent<WinDialog>();
        dialog->coinsText = Label(go, "Coins");
        dialog->coinsParent = &dialog->coinsText->gameObject();
        dialog->levelNumber = Label(go, "Level");
        GameObject* starsRow = s.CreateGameObject("Stars", &go->transform());
        starsRow->AddComponent<RectTransform>();
        for (int i = 0; i < starImages; ++i) {
            Text* glyph = Label(starsRow, "Star");
            // Stars start transparent, so Revealed counts just those the dialog has since made
            // opaque.
            glyph->color.a = 0;
            auto* star = glyph->gameObject().AddComponent<GameStar>();
            star->image = glyph;
            stars.push_back(glyph);
        }
        dialog->stars = starsRow;
        go->SetActive(false);
    }
    Text* Label(GameObject* parent, const char* name) {
        GameObject* go = harness.scene().CreateGameObject(name, &parent->transform());
        go->AddComponent<RectTransform>();
        return go->AddComponent<Text>();
    }
    // Every text the coins counter showed, once per change, over some seconds.
    std::vector<std::string> CoinTexts(float seconds) {
        std::vector<std::string> seen;
        // The text is sampled before the frame advances, so the first entry is what Show or
        // ShowCoins set at once.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (seen.empty() || seen.back() != dialog->coinsText->text)
                seen.push_back(dialog->coinsText->text);
            harness.Advance();
        }
        return seen;
    }
    int Revealed() const {
        int n = 0;
        for (const Text* t : stars) n += t->color.a > 0.99f;
        return n;
    }

    TestHarness harness;
    WinDialog* dialog = nullptr;
    std::vector<Text*> stars;
};

// Lists the expected texts: count values in even steps, then the exact final one. Steps(130, 13,
// 10, 260) gives +130, +143 and so on to +247, then +260.
std::vector<std::string> Steps(int from, int step, int count, int last) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back("+" + std::to_string(from + i * step));
    out.push_back("+" + std::to_string(last));
    return out;
}

}  // namespace

TEST(WinDialog, CountsCoinsUpInAtMostTenStepsOfATenthOfASecond) {
    const struct {
        int coins;
        std::vector<std::string> texts;
    } cases[] = {{7, Steps(0, 1, 7, 7)}, {130, Steps(0, 13, 10, 130)}};
    for (const auto& c : cases) {
        DialogScene d;
        d.dialog->Show(5, 4, c.coins);
        EXPECT_TRUE(d.dialog->coinsParent->ActiveSelf());
        // The list includes the starting +0, so it has one text more than there are steps: 130
        // coins give 11 texts and 10 steps of 13.
        const int steps = static_cast<int>(c.texts.size()) - 1;
        // One step every 6 frames; the first text is set at once.
        std::vector<std::string> seen = d.CoinTexts(steps * 0.1f + 0.1f);
        EXPECT_EQ(seen, c.texts) << c.coins;
        EXPECT_EQ(d.dialog->CoinsCount(), c.coins);
        EXPECT_EQ(d.dialog->LevelCoins(), c.coins);
        EXPECT_EQ(d.dialog->levelNumber->text, "Level 4");
    }
}

TEST(WinDialog, NoCoinsShowNoCoinsDisplay) {
    DialogScene d;
    d.dialog->Show(2, 1, 0);
    d.harness.Advance(30);
    EXPECT_FALSE(d.dialog->coinsParent->ActiveSelf());
    EXPECT_EQ(d.dialog->coinsText->text, "");
}

TEST(WinDialog, ShowCoinsCountsOnFromTheCurrentValue) {
    DialogScene d;
    d.dialog->Show(5, 1, 130);
    // Ten steps of a tenth take one second, so the first count is over before the second begins.
    d.harness.AdvanceSeconds(1.5f);
    d.dialog->ShowCoins(130, 260);
    // The count is at its final value at once while the text still climbs, and LevelCoins keeps
    // the 130 given to Show.
    EXPECT_EQ(d.dialog->CoinsCount(), 260);
    EXPECT_EQ(d.CoinTexts(1.2f), Steps(130, 13, 10, 260));
    EXPECT_EQ(d.dialog->LevelCoins(), 130);
}

TEST(WinDialog, RevealsOneStarPerStepAndStopsAtTheLastPicture) {
    DialogScene d;
    d.dialog->stepEnableStar = 0.5f;
    d.dialog->Show(3, 1, 0);
    d.harness.AdvanceSeconds(0.3f);
    EXPECT_EQ(d.Revealed(), 1);
    d.harness.AdvanceSeconds(0.5f);
    EXPECT_EQ(d.Revealed(), 2);
    d.harness.AdvanceSeconds(2);
    EXPECT_EQ(d.Revealed(), 3);

    DialogScene more;
    more.dialog->stepEnableStar = 0.2f;
    // Seven stars are asked of five pictures. Two seconds leave room for seven steps of 0.2 s, so
    // the reveal ends for lack of pictures, not of time.
    more.dialog->Show(7, 1, 0);
    more.harness.AdvanceSeconds(2);
    EXPECT_EQ(more.Revealed(), 5);
}

TEST(WinDialog, InSQuestTheStarsAreCountedInText) {
    DialogScene d(0);
    Text* count = d.Label(d.dialog->stars.Get(), "Count");
    GameController::curWorld = LevelsWorlds::sQuest;
    d.dialog->Show(3, 1, 0);
    std::vector<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        if (seen.empty() || seen.back() != count->text) seen.push_back(count->text);
        d.harness.Advance();
    }
    // curWorld is static and outlives the test, so it is put back before the check; otherwise
    // later tests would run in sQuest.
    GameController::curWorld = LevelsWorlds::simple;
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3"}));
}
