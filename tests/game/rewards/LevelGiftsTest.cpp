#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/rewards/GiftDialogUI.h"
#include "game/rewards/LevelGift.h"
#include "game/rewards/LevelProgressControllerUI.h"
#include "game/rewards/LevelProgressIconUI.h"
#include "game/rewards/LevelStateActivateEffect.h"
#include "tests/game/rewards/RewardsTestKit.h"

namespace lh {
namespace {

// Simple's gifts: 100 coins on level 5, the double coins on level 8 and on level 30 (the last).
class LevelGiftsTest : public RewardsTest {
protected:
    LevelGiftsTest() {
        WorldLevels simple;
        simple.World = LevelsWorlds::simple;
        simple.Gifts.LevelsPrizes = {{5, "settings/gifts/Coins100"},
                                     {8, "settings/gifts/DoubleCoins"},
                                     {30, "settings/gifts/DoubleCoins"}};
        settings = std::make_unique<LevelsSettings>(std::vector<WorldLevels>{simple});
        settings->BuildLevelsMap();
        BuildWinDialog();
        controller = std::make_unique<LevelProgressControllerUI>(*strip, *model, levels, *settings, container,
                                                                 resources);
        controller->Initialize();
    }
    ~LevelGiftsTest() override { controller->Dispose(); }

    // The numbers the strip shows ("" for a hidden icon) and whether each has a gift picture.
    std::vector<std::string> Numbers() {
        std::vector<std::string> numbers;
        for (const auto& icon : strip->LevelProgressIconsUI())
            numbers.push_back(icon->gameObject().ActiveSelf() ? icon->LevelNumber()->text : "");
        return numbers;
    }
    std::vector<bool> Pictures() {
        std::vector<bool> pictures;
        for (const auto& icon : strip->LevelProgressIconsUI())
            pictures.push_back(icon->gameObject().ActiveSelf() &&
                               icon->PrizeSprite()->gameObject().ActiveSelf());
        return pictures;
    }
    GiftDialogUI* OpenDialog() { return scene().FindObjectOfType<GiftDialogUI>(); }

    std::unique_ptr<LevelsSettings> settings;
    std::unique_ptr<LevelProgressControllerUI> controller;
};

TEST_F(LevelGiftsTest, WinningAGiftLevelShowsTheStripThenTheGiftAndPaysOnTheClaim) {
    const int won = Win(5);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"5", "6", "7", "8", "9"}));
    EXPECT_EQ(Pictures(), (std::vector<bool>{true, false, false, true, false}));
    harness.AdvanceSeconds(0.9f);
    EXPECT_EQ(OpenDialog(), nullptr) << "the dialog waits a second";
    harness.AdvanceSeconds(0.3f);
    GiftDialogUI* gift = OpenDialog();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->transform().IsChildOf(dialog->GiftDialogParent()->transform()));
    EXPECT_EQ(gift->ValueText()->text, "+100");
    EXPECT_TRUE(strip->LevelProgressIconsUI()[0]->StateImage()->gameObject().ActiveSelf());
    EXPECT_FALSE(strip->LevelProgressIconsUI()[1]->StateImage()->gameObject().ActiveSelf());
    harness.AdvanceSeconds(1);
    EXPECT_TRUE(strip->LevelProgressIconsUI()[1]->StateImage()->gameObject().ActiveSelf());
    // Nothing is taken until the claim.
    EXPECT_FALSE(Saved()->PlayerProgressGiftsModel.IsApplied(5, LevelsWorlds::simple));

    const int before = Coins();
    Click(gift->ClaimButton());
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_FALSE(gift->ClaimButton()->gameObject().ActiveSelf());
    EXPECT_EQ(dialog->CoinsCount(), won + 100);
    // Saved, with the gift taken, before the counter shows it.
    auto saved = Saved();
    EXPECT_EQ(saved->Coins.Value(), before + 100);
    EXPECT_TRUE(saved->PlayerProgressGiftsModel.IsApplied(5, LevelsWorlds::simple));
    harness.AdvanceSeconds(1.5f);
    EXPECT_EQ(dialog->coinsText->text, "+" + std::to_string(won + 100));
    EXPECT_EQ(Designs("Gift:"),
              (std::vector<std::string>{"Gift:Shown:PlusCoinsGift", "Gift:Claim:PlusCoinsGift"}));

    // A second press on the same frame pays nothing more.
    gift->ClaimButton()->OnClick();
    EXPECT_EQ(Coins(), before + 100);
}

TEST_F(LevelGiftsTest, ATakenGiftIsNotOfferedAgain) {
    Win(5);
    harness.AdvanceSeconds(1.2f);
    Click(OpenDialog()->ClaimButton());
    harness.AdvanceSeconds(1);
    // The replay of level 5 (the dialog of the first win put away).
    scene().Destroy(&OpenDialog()->gameObject());
    harness.Advance(1);
    dialog->gameObject().SetActive(false);
    Win(5);
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, false, true, false}));
    harness.AdvanceSeconds(2.5f);
    EXPECT_EQ(OpenDialog(), nullptr);
}

// Leaving the win dialog before the claim (Next pressed at once) takes nothing: the gift waits
// for the next win of that level.
TEST_F(LevelGiftsTest, AGiftLeftUnclaimedIsOfferedAgain) {
    Win(5);
    harness.AdvanceSeconds(0.5f);
    dialog->gameObject().SetActive(false);
    harness.AdvanceSeconds(2);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_FALSE(model->PlayerProgressGiftsModel.IsApplied(5, LevelsWorlds::simple));

    Win(5);
    harness.AdvanceSeconds(0.5f);
    harness.AdvanceSeconds(0.7f);
    GiftDialogUI* gift = OpenDialog();
    ASSERT_NE(gift, nullptr);
    // Closed with the dialog open and unclaimed: still not taken.
    EXPECT_FALSE(Saved()->PlayerProgressGiftsModel.IsApplied(5, LevelsWorlds::simple));
    EXPECT_TRUE(Pictures()[0]);
}

TEST_F(LevelGiftsTest, TheLastLevelHidesTheNumbersPastTheWorldsEnd) {
    Win(29);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"29", "30", "", "", ""}));
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, false, false, false}));
    harness.AdvanceSeconds(2.5f);
    EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(LevelGiftsTest, DoubleCoinsPaysTheLevelsCoinsOnceMore) {
    // Level 8 with 4 stars pays 20 + 40 = 60 coins.
    const int won = Win(8, 4);
    ASSERT_EQ(won, 60);
    harness.AdvanceSeconds(1.2f);
    GiftDialogUI* gift = OpenDialog();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->ValueText()->text, "x2");
    const int before = Coins();
    Click(gift->ClaimButton());
    EXPECT_EQ(Coins(), before + 60);
    EXPECT_EQ(dialog->CoinsCount(), 120);
}

// What each gift level finds, world by world: levels without an entry, a world without gifts.
TEST_F(LevelGiftsTest, FindsTheGiftOfTheCurrentWorldOnly) {
    EXPECT_NE(controller->FindProgressGift(5), nullptr);
    EXPECT_EQ(controller->FindProgressGift(6), nullptr);
    model->SetCurrentWorld(LevelsWorlds::underwater);
    EXPECT_EQ(controller->FindProgressGift(5), nullptr) << "underwater is not listed";
}

// Each scene makes its own gift: the shared settings keep nothing of a scene.
TEST_F(LevelGiftsTest, TheGiftObjectBelongsToTheScene) {
    Win(5);
    harness.AdvanceSeconds(1.2f);
    LevelGift* gift = controller->OpenedGift();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(&gift->scene(), &scene());
    EXPECT_EQ(settings->GetGift(LevelsWorlds::simple, 5)->LevelGiftPrefab, "settings/gifts/Coins100");
}

}  // namespace
}  // namespace lh
