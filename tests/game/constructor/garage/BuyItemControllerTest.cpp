// Buying an item, and what the store holds at every save of the purchase: a game killed at any
// moment of it finds the purchase either wholly saved or not at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHarness.h"
#include "game/constructor/InventoryModel.h"
#include "game/progress/PlayerGameModel.h"
#include "game/services/ConstructorDialogs.h"
#include "game/constructor/garage/BuyItemController.h"
#include "tests/game/progress/ModelFixture.h"

namespace lh {
namespace {

// The fixture gives each test a live model, a one-section catalogue and a controller wired to
// both, while the base class supplies the store that records saves. Tests call Confirm() and then
// compare the live model with what those saves read back as.
class BuyItem : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        model = MakeModel();
        model->Initialize();
        contents = {TestCatalogue()};
        dialogs = harness.scene().CreateGameObject("Dialogs")->AddComponent<ConstructorDialogs>();
        // No content panels are passed, since these tests look only at the model and the saves.
        // The lambda reads `busy` at each call, so a test can still change the flag after SetUp.
        controller = std::make_unique<BuyItemController>(std::vector<ContentUI*>{}, *model, *dialogs,
                                                         contents, [this] { return busy; });
    }
    // What a restart would read from each save made since `from`.
    std::vector<std::unique_ptr<PlayerGameModel>> SavedSince(size_t from) {
        std::vector<std::unique_ptr<PlayerGameModel>> out;
        for (size_t i = from; i < store.saves.size(); ++i) {
            if (store.saves[i].first != PlayerGameModel::SAVE_GAME_KEY) continue;
            // Each save is read into a fresh model, so nothing left from the live model or an
            // earlier save can hide a missing value.
            auto read = MakeModel();
            read->Deserialize(store.saves[i].second);
            out.push_back(std::move(read));
        }
        return out;
    }

    // Members are destroyed in reverse order, so the controller goes before the contents and the
    // model it was given, and the harness, whose scene owns `dialogs`, goes last.
    TestHarness harness;
    std::unique_ptr<PlayerGameModel> model;
    std::vector<ContentUISettings> contents;
    ConstructorDialogs* dialogs = nullptr;
    std::unique_ptr<BuyItemController> controller;
    bool busy = false;
};

TEST_F(BuyItem, EverySaveHoldsTheCoinsAndThePieceTogether) {
    model->AddCoins(500);
    // Taken after AddCoins, so a save made while granting the 500 coins is not counted as part of
    // the purchase.
    const size_t before = store.saves.size();
    controller->Confirm(PartType::Wheel, "WheelType2", 300);
    EXPECT_EQ(model->Coins.Value(), 200);
    EXPECT_TRUE(model->InventoryModel->IsOwned("WheelType2"));
    const auto saves = SavedSince(before);
    // Without this an empty list would pass the loop unchecked, and back() below would be
    // undefined.
    ASSERT_FALSE(saves.empty());
    for (const auto& saved : saves) {
        // A save that reads back without an inventory counts as not owning the piece, so it must
        // still show 500 coins.
        const bool owned = saved->InventoryModel && saved->InventoryModel->IsOwned("WheelType2");
        EXPECT_EQ(saved->Coins.Value(), owned ? 200 : 500) << "coins spent without the piece, or the reverse";
    }
    // The loop also accepts saves from before the purchase; the last one has to contain it: 500 -
    // 300 = 200.
    EXPECT_EQ(saves.back()->Coins.Value(), 200);
}

struct ConfirmCase {
    int coins;
    bool busy;
    bool bought;
};

class BuyItemConfirm : public BuyItem, public testing::WithParamInterface<ConfirmCase> {};

TEST_P(BuyItemConfirm, BuysOnlyWhatTheCoinsCoverWhileTheGarageIsIdle) {
    model->AddCoins(GetParam().coins);
    busy = GetParam().busy;
    const size_t before = store.saves.size();
    controller->Confirm(PartType::Wheel, "WheelType2", 300);
    EXPECT_EQ(model->InventoryModel->IsOwned("WheelType2"), GetParam().bought);
    EXPECT_EQ(model->Coins.Value(), GetParam().bought ? GetParam().coins - 300 : GetParam().coins);
    // A refused purchase must not write at all, not even an unchanged state.
    if (!GetParam().bought) {
        EXPECT_EQ(store.saves.size(), before);
    }
}

// 300 coins exactly cover the price and leave 0, while 299 is one short. The 1000-coin row could
// pay, so only the busy garage refuses it.
INSTANTIATE_TEST_SUITE_P(Coins, BuyItemConfirm,
                         testing::Values(ConfirmCase{300, false, true}, ConfirmCase{299, false, false},
                                         ConfirmCase{0, false, false}, ConfirmCase{1000, true, false}));

TEST_F(BuyItem, ASecondConfirmationNeverBuysBeyondTheLimit) {
    model->AddCoins(1000);
    // The path has to lead to WheelType2 in TestCatalogue(). It is edited after the controller was
    // built, so the limit counts only if the controller reads this same vector.
    contents[0].Groups[1].Items[1].MaxCount = 1;
    controller->Confirm(PartType::Wheel, "WheelType2", 300);
    controller->Confirm(PartType::Wheel, "WheelType2", 300);
    EXPECT_EQ(model->InventoryModel->GetItem("WheelType2")->Count, 1);
    // 700 coins would pay for a second wheel, so it is the limit that stops it.
    EXPECT_EQ(model->Coins.Value(), 700);
}

TEST_F(BuyItem, ABoughtStickerIsWornAtOnce) {
    model->AddCoins(100);
    controller->Confirm(PartType::Sticker, "Flames", 50);
    EXPECT_EQ(model->PlayerSkinsModel.CurrentSticker, "Flames");
    EXPECT_TRUE(model->InventoryModel->IsOwned("Flames"));
}

}  // namespace
}  // namespace lh
