/*
 * Checks on a loaded level that setting a skin in the player model swaps the shown look within the
 * same call, since no frame is advanced between SetSkin and the checks. Ref handles taken
 * beforehand tell whether the old skin object was destroyed or left alone.
 */
#include "tests/game/level/play/LevelSceneFixture.h"

#include "game/level/play/CargoView.h"
#include "game/level/play/PlayerStickerView.h"

using namespace lh;
using namespace lh::test;

using SkinViewTest = LevelSceneFixture;

TEST_F(SkinViewTest, ChangingTheCargoSkinReplacesTheCargoLookAtOnce) {
    Load();
    auto* cargoView = scene().FindObjectOfType<CargoView>();
    auto* stickerView = scene().FindObjectOfType<PlayerStickerView>();
    ASSERT_NE(cargoView, nullptr);
    ASSERT_NE(stickerView, nullptr);
    ASSERT_NE(cargoView->CurrentSkin(), nullptr);
    EXPECT_EQ(cargoView->CurrentSkin()->Name(), "Base");
    EXPECT_EQ(stickerView->CurrentSkin(), nullptr);  // "Empty" has no template
    const Ref<GameObject> base(cargoView->CurrentSkin());

    Player().PlayerSkinsModel.SetSkin(PartType::Cargo, "Crate");
    EXPECT_FALSE(base);
    ASSERT_NE(cargoView->CurrentSkin(), nullptr);
    EXPECT_EQ(cargoView->CurrentSkin()->Name(), "Crate");
    EXPECT_EQ(cargoView->CurrentSkin()->transform().Parent(), &cargoView->transform());

    // A sticker change must leave the cargo's skin object alive, not rebuild it.
    const Ref<GameObject> crate(cargoView->CurrentSkin());
    Player().PlayerSkinsModel.SetSkin(PartType::Sticker, "Stars");
    EXPECT_TRUE(crate);
    ASSERT_NE(stickerView->CurrentSkin(), nullptr);
    EXPECT_EQ(stickerView->CurrentSkin()->Name(), "Stars");

    // An unknown name still removes the old look and leaves none.
    Player().PlayerSkinsModel.SetSkin(PartType::Cargo, "NoSuchSkin");
    EXPECT_FALSE(crate);
    EXPECT_EQ(cargoView->CurrentSkin(), nullptr);
}
