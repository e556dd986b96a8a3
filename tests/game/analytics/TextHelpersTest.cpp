/*
 * Checks the pure text helpers of AnalyticsEvents, which build event ids without an SDK, a store
 * or an attached engine. Clean makes a free text fit for an id by replacing characters and
 * limiting the length, and the id builders put cleaned names and padded numbers into fixed
 * patterns. The checks compare whole strings, so any change in a pattern shows here.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/analytics/AnalyticsEvents.h"

using namespace lh;

namespace {

struct CleanCase {
    std::string input;
    std::string expected;
};

class CleanTest : public testing::TestWithParam<CleanCase> {};

TEST_P(CleanTest, KeepsSafeCharactersAndReplacesTheRest) {
    EXPECT_EQ(AnalyticsEvents::Clean(GetParam().input), GetParam().expected);
}

// After the cut to 64 characters, the 50 letters leave room for 14 of the 50 replaced spaces.
const std::string k100 = std::string(50, 'a') + std::string(50, ' ');
const std::string kTruckName = "Big Truck #2";

// Letters, digits and the marks ! ( ) - . _ ? pass unchanged, while a space, #, : and / each
// become one underscore. An empty text turns into none, so an id never gets an empty part from it.
// The byte FF is not valid UTF-8; it costs one underscore and the letter after it survives. That
// literal is split in two because a hex escape would otherwise take the a as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanTest,
    testing::Values(CleanCase{kTruckName, "Big_Truck__2"}, CleanCase{"", "none"},
                    CleanCase{"Az09!()-._?", "Az09!()-._?"}, CleanCase{"a:b/c", "a_b_c"},
                    // One UTF-16 unit for a two- or three-byte character, two for a four-byte one.
                    CleanCase{"caf\xC3\xA9", "caf_"}, CleanCase{"\xE2\x98\x85", "_"},
                    CleanCase{"\xF0\x9F\x98\x80!", "__!"},
                    CleanCase{"\xFF"
                              "a",
                              "_a"},
                    // A 100-character text: its first 64 characters after replacement.
                    CleanCase{k100, std::string(50, 'a') + std::string(14, '_')},
                    // The cut counts units: a four-byte character at the end gives one of its two.
                    CleanCase{std::string(63, 'x') + "\xF0\x9F\x98\x80", std::string(63, 'x') + "_"}));

TEST(LevelIdTest, PadsToThreeDigits) {
    EXPECT_EQ(AnalyticsEvents::LevelId(7), "level_007");
    EXPECT_EQ(AnalyticsEvents::LevelId(0), "level_000");
    EXPECT_EQ(AnalyticsEvents::LevelId(42), "level_042");
    // Three digits are a minimum width, so a longer number is written in full and not cut.
    EXPECT_EQ(AnalyticsEvents::LevelId(1003), "level_1003");
    // FTUE steps are padded to two digits, and the step name goes through the same replacement of
    // spaces.
    EXPECT_EQ(AnalyticsEvents::FtueId(4, "First Line"), "FTUE:04_First_Line");
    EXPECT_EQ(AnalyticsEvents::FtueId(11, "Level20_Complete"), "FTUE:11_Level20_Complete");
}

TEST(CatalogueIdsTest, BuildTheCatalogueTexts) {
    using A = AnalyticsEvents;
    // Each row pairs a built text with the expected one. Names given as free text are cleaned on
    // the way, so Red Cab becomes Red_Cab, and the flag of WheelSpinId chooses between Ads and
    // Free.
    const std::pair<std::string, std::string> cases[] = {
        {A::WorldsSelectId(LevelsWorlds::underwater), "Worlds:Select:underwater"},
        {A::WorldsLockedId(LevelsWorlds::space), "Worlds:Locked:space"},
        {A::WorldsUnlockedId(LevelsWorlds::underwater), "Worlds:Unlocked:underwater"},
        {A::WorldOfferShownId(LevelsWorlds::underwater), "WorldOffer:Shown:underwater"},
        {A::WorldOfferPlayId(LevelsWorlds::underwater), "WorldOffer:Play:underwater"},
        {A::WheelSpinId(true, "X2Coins"), "Wheel:Spin:Ads:X2Coins"},
        {A::WheelSpinId(false, "Plus"), "Wheel:Spin:Free:Plus"},
        {A::GiftItemId("Wheel", "Big Wheel"), "Gift:Item:Wheel:Big_Wheel"},
        {A::TutorialGiftItemId("NoItem", "Wheel"), "Tutorial:GiftItem:NoItem:Wheel"},
        {A::GiftShownId("PlusCoinsGift"), "Gift:Shown:PlusCoinsGift"},
        {A::GiftClaimId("NewWheelGift"), "Gift:Claim:NewWheelGift"},
        {A::DailyShownId(3), "Daily:Shown:Day3"},
        {A::DailyClaimId(7), "Daily:Claim:Day7"},
        {std::string(A::GarageBuyBlueprintId), "Garage:BuyBlueprint"},
        {A::GarageBuyItemId("Cabin", "Red Cab"), "Garage:BuyItem:Cabin:Red_Cab"},
        {A::WheelPlusItem(50), "Plus50"},
        {A::WheelMultiplyItem(2), "X2"},
        {A::GiftFallbackItem("Sticker"), "StickerFallback"},
        {A::DailyDayItem(4), "Day4"},
        {std::string(A::WorldName(LevelsWorlds::simple)), "simple"},
        {std::string(A::WorldName(LevelsWorlds::sQuest)), "sQuest"},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

}  // namespace
