/*
 * Claims the item gifts of level 10 in the win dialog and checks what the player receives, what is
 * saved and what happens next. Open creates a gift from a settings template and shows it in the
 * dialog; a click on its claim button then gives an item the player lacks, or coins when none is
 * left. The table of cases covers that choice, and the single tests follow a sticker into the
 * current skin and a wheel into the garage tutorial.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/base/SceneNames.h"
#include "game/constructor/InventoryModel.h"
#include "game/rewards/GiftDialogUI.h"
#include "game/rewards/GiftItemTutorial.h"
#include "game/rewards/LevelGiftFactory.h"
#include "game/rewards/NewWheelGift.h"
#include "tests/game/rewards/RewardsTestKit.h"

namespace lh {
namespace {

struct ItemCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    const char* templatePath;
    std::vector<std::string> owned;  // items bought before the gift
    const char* given;               // the item given, "" for the coins
    int coins;                       // coins paid
    const char* title;
};

class ItemGifts : public RewardsTest, public testing::WithParamInterface<ItemCase> {
protected:
    // Open places the gift under this dialog, so the dialog has to be built first.
    ItemGifts() { BuildWinDialog(); }

    NewWheelGift* Open(const std::string& path) {
        Win(10);
        auto* gift = dynamic_cast<NewWheelGift*>(LevelGiftFactory::Create(scene(), resources, path));
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // a pointer.
        EXPECT_NE(gift, nullptr);
        // The claim is recorded under this level and world, the pair that IsApplied is asked about
        // later.
        gift->SetLevel(10, LevelsWorlds::simple);
        gift->Apply(container, *dialog->GiftDialogParent());
        harness.AdvanceSeconds(0.5f);
        return gift;
    }
};

// The game's item gifts (a wheel preferring WheelType2, a sticker) with what the player owns;
// the titles are the texts the game falls back on without its string tables.
TEST_P(ItemGifts, GivesTheItemNotOwnedYetOrCoins) {
    const ItemCase& c = GetParam();
    // Has to come before Open, because the title is already settled when the dialog shows: with
    // every wheel owned it reads COINS before any click.
    for (const std::string& item : c.owned) model->InventoryModel->AddItem(item, 1);
    NewWheelGift* gift = Open(c.templatePath);
    EXPECT_EQ(gift->Dialog()->TitleText()->text, c.title);
    // Read after Open, so that coins paid for winning the level do not count towards the gift.
    const int before = Coins();
    Click(gift->Dialog()->ClaimButton());
    EXPECT_EQ(Coins(), before + c.coins);
    auto saved = Saved();
    EXPECT_TRUE(saved->PlayerProgressGiftsModel.IsApplied(10, LevelsWorlds::simple));
    // In the coin cases given is empty and there is no item to look for.
    if (*c.given) {
        EXPECT_TRUE(saved->InventoryModel->IsOwned(c.given)) << "saved with the gift";
        EXPECT_EQ(Designs("Gift:Item:").size(), 1u);
    }
}

// Wheels go from none owned (WheelType2) through the preferred one owned (WheelType3) to all three
// owned, where 300 coins replace the item. Stickers cover just the two ends.
INSTANTIATE_TEST_SUITE_P(
    Owned, ItemGifts,
    testing::Values(
        ItemCase{"PreferredWheel", "settings/gifts/NewWheel", {}, "WheelType2", 0, "A GIFT!"},
        ItemCase{"PreferredOwned", "settings/gifts/NewWheel", {"WheelType2"}, "WheelType3", 0, "A GIFT!"},
        ItemCase{"AllWheelsOwned",
                 "settings/gifts/NewWheel",
                 {"WheelType2", "WheelType3", "WheelType4"},
                 "",
                 300,
                 "COINS"},
        ItemCase{"CheapestSticker", "settings/gifts/NewSticker", {}, "Stripes", 0, "NEW STICKER!"},
        ItemCase{"AllStickersOwned", "settings/gifts/NewSticker", {"Stripes", "Flames"}, "", 300, "COINS"}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the parameterized fixture without a parameter, so GetParam must not be called in this test.
TEST_F(ItemGifts, ASkinBecomesTheCurrentSkin) {
    NewWheelGift* gift = Open("settings/gifts/NewSticker");
    Click(gift->Dialog()->ClaimButton());
    EXPECT_EQ(model->PlayerSkinsModel.CurrentSticker, "Stripes");
    EXPECT_EQ(Saved()->PlayerSkinsModel.CurrentSticker, "Stripes");
}

// A wheel leads to the garage, where the pointer waits on the new wheel until it is picked.
TEST_F(ItemGifts, ANewWheelLeadsToTheGarageAndPointsAtIt) {
    NewWheelGift* gift = Open("settings/gifts/NewWheel");
    Click(gift->Dialog()->ClaimButton());
    EXPECT_EQ(loader.loads, (std::vector<std::string>{SceneNames::ConstructorScene}));

    // The garage, with a view for the wheel in its content panel.
    Button* item = nullptr;
    // The builder runs when the scene is loaded, and item is null until then. The button carries
    // the given wheel's name, and the pointer is expected to end up under it.
    harness.engine().scenes().Register(SceneNames::ConstructorScene, [&](Scene& s) {
        const Widgets garage(s);
        Transform& canvas = garage.CreateCanvas(Color::Black());
        item = garage.AddButton("WheelType2", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200}, "");
    });
    harness.engine().scenes().LoadNow(SceneNames::ConstructorScene);
    harness.AdvanceSeconds(1.2f);
    auto* tutorial = harness.scene().FindObjectOfType<GiftItemTutorial>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(tutorial->Pointer(), nullptr);
    EXPECT_TRUE(tutorial->Pointer()->transform().IsChildOf(item->transform()));
    item->OnPress();
    harness.Advance(2);
    EXPECT_EQ(harness.scene().FindObjectOfType<GiftItemTutorial>(), nullptr);
    EXPECT_EQ(Designs("Tutorial:GiftItem:"),
              (std::vector<std::string>{"Tutorial:GiftItem:Shown:Wheel", "Tutorial:GiftItem:Done:Wheel"}));
}

// Starts the tutorial directly, with no gift, and loads an empty garage. It must remove itself and
// report NoItem instead of waiting for a view that never comes.
TEST_F(ItemGifts, TheTutorialGoesWhenTheGarageHasNoViewForTheItem) {
    GiftItemTutorial::Start(harness.engine(), PartType::Wheel, "WheelType3");
    harness.engine().scenes().Register(SceneNames::ConstructorScene, [](Scene&) {});
    harness.engine().scenes().LoadNow(SceneNames::ConstructorScene);
    harness.AdvanceSeconds(1.2f);
    EXPECT_EQ(harness.scene().FindObjectOfType<GiftItemTutorial>(), nullptr);
    EXPECT_EQ(Designs("Tutorial:GiftItem:"), (std::vector<std::string>{"Tutorial:GiftItem:NoItem:Wheel"}));
}

}  // namespace
}  // namespace lh
