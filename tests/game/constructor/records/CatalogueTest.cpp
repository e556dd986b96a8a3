/*
 * Checks the garage's catalogue lookups, the inventory they consult, the blueprint price steps and
 * the settings file that ships with the game. The lookup tests share a small hand-made catalogue
 * in which names repeat at different prices, so the price that comes back tells which entry was
 * found. Ownership comes from an InventoryModel filled by each test. The last test reads the real
 * asset and checks the entries that the base vehicle depends on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "game/constructor/BluePrintSettings.h"
#include "game/constructor/ContentUISettings.h"
#include "game/constructor/InventoryModel.h"
#include "game/constructor/VehicleConstructorSettings.h"

using namespace lh;

namespace {

ContentGroupItemUISettings Item(const char* name, int price) {
    ContentGroupItemUISettings item;
    item.Name = name;
    item.Price = price;
    return item;
}

// "Dear" costs 300, 5 or 50 depending on its group, "Cheapest" is only in the second wheel group,
// and "Cheap" and "Same" tie at 200 to show which of two equal prices wins.
ContentUISettings Catalogue() {
    ContentUISettings c;
    c.Name = "Inventory";
    ContentGroupUISettings wheels;
    wheels.PartType = PartType::Wheel;
    wheels.Items = {Item("Free", 0), Item("Owned", 100), Item("Dear", 300), Item("Cheap", 200),
                    Item("Same", 200)};
    ContentGroupUISettings moreWheels;  // a second group of the same kind is never searched
    moreWheels.PartType = PartType::Wheel;
    moreWheels.Items = {Item("Cheapest", 1), Item("Dear", 5)};
    ContentGroupUISettings cabins;
    cabins.PartType = PartType::Cabin;
    cabins.Items = {Item("Dear", 50)};
    c.Groups = {wheels, moreWheels, cabins};
    return c;
}

}  // namespace

TEST(ContentUISettings, GetItemByKindLooksInTheFirstGroupOfThatKind) {
    const ContentUISettings c = Catalogue();
    ASSERT_NE(c.GetItem(PartType::Wheel, "Dear"), nullptr);
    EXPECT_EQ(c.GetItem(PartType::Wheel, "Dear")->Price, 300);
    EXPECT_EQ(c.GetItem(PartType::Cabin, "Dear")->Price, 50);
    // The name exists, but in the second wheel group, so a lookup by kind does not reach it.
    EXPECT_EQ(c.GetItem(PartType::Wheel, "Cheapest"), nullptr);
    EXPECT_EQ(c.GetItem(PartType::Frame, "Dear"), nullptr);
    // Names are compared with case.
    EXPECT_EQ(c.GetItem(PartType::Wheel, "dear"), nullptr);
}

// Unlike the lookup by kind, this one goes on past the first wheel group: it finds "Cheapest" at
// 1, while "Dear" still comes from the first group at 300.
TEST(ContentUISettings, GetItemByNameSearchesGroupsInOrder) {
    const ContentUISettings c = Catalogue();
    EXPECT_EQ(c.GetItem("Dear")->Price, 300);
    EXPECT_EQ(c.GetItem("Cheapest")->Price, 1);
    EXPECT_EQ(c.GetItem("Missing"), nullptr);
}

TEST(ContentUISettings, CheapestNotOwnedSkipsFreeAndOwnedItems) {
    const ContentUISettings c = Catalogue();
    InventoryModel inventory;
    inventory.AddItem("Owned", 1);
    inventory.AddItem("Cheap", 0);  // an entry with 0 pieces is not owned
    // Left to choose from are Dear at 300 and Cheap and Same at 200; the tie goes to the one
    // listed first. "Cheapest" at 1 is not considered, being in the second group.
    EXPECT_EQ(c.GetCheapestNotOwnedItem(PartType::Wheel, inventory)->Name, "Cheap");
    // Adds to the existing entry, 0 + 1 = 1, which makes it owned.
    inventory.AddItem("Cheap", 1);
    EXPECT_EQ(c.GetCheapestNotOwnedItem(PartType::Wheel, inventory)->Name, "Same");
    inventory.AddItem("Same", 1);
    inventory.AddItem("Dear", 1);
    // "Free" is still not owned, but a price of 0 keeps it out, so nothing is left to offer.
    EXPECT_EQ(c.GetCheapestNotOwnedItem(PartType::Wheel, inventory), nullptr);
    EXPECT_EQ(c.GetCheapestNotOwnedItem(PartType::Sticker, inventory), nullptr);
}

TEST(InventoryModel, AddItemAppendsOrAddsAndRaisesWithTheEntry) {
    InventoryModel inventory;
    std::vector<std::pair<std::string, int>> raised;
    // Name and count are copied at each event because the entry itself changes later. The list
    // therefore shows totals, 1 and then 3, not the amounts added.
    inventory.OnItemChanged.Add(
        [&](InventoryItemModel& item) { raised.emplace_back(item.Name, item.Count); });
    inventory.AddItem("WheelType2", 1);
    // Held across the second AddItem to show that the entry is changed in place: a pointer taken
    // earlier sees the new count.
    std::shared_ptr<InventoryItemModel> entry = inventory.GetItem("WheelType2");
    inventory.AddItem("WheelType2", 2);
    ASSERT_EQ(inventory.Items.size(), 1u);
    EXPECT_EQ(entry, inventory.GetItem("WheelType2"));
    EXPECT_EQ(entry->Count, 3);
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"WheelType2", 1}, {"WheelType2", 3}}));
    EXPECT_TRUE(inventory.IsOwned("WheelType2"));
    EXPECT_FALSE(inventory.IsOwned("Other"));
    EXPECT_EQ(inventory.GetItem("Other"), nullptr);
}

TEST(BluePrintSettings, PriceGrowsPerBlueprintBeyondTheBase) {
    const BluePrintSettings s;
    EXPECT_EQ(s.MaxCount, 5);
    // The first two steps cost the same, then each adds 1000: for 4 that is 2000 + 3 * 1000 =
    // 5000.
    const int expected[][2] = {{0, 2000}, {1, 2000}, {2, 3000}, {3, 4000}, {4, 5000}};
    for (const auto& e : expected) EXPECT_EQ(s.GetPrice(e[0]), e[1]) << e[0];
}

TEST(VehicleConstructorSettings, ShippedAssetReadsWithoutMessages) {
    Resources resources(LINEHAUL_ASSETS_DIR);
    LogCapture log;
    VehicleConstructorSettings s;
    ASSERT_TRUE(LoadSettings(resources, "settings/VehicleConstructorSettings", s));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
    ASSERT_FALSE(s.Contents.empty());
    const ContentUISettings& catalogue = s.Contents[0];
    EXPECT_EQ(catalogue.Name, "Inventory");
    // The parts of the base vehicle are in the catalogue with the pieces it needs.
    EXPECT_GE(catalogue.GetItem(PartType::Frame, "Frame2wSoft")->Count, 1);
    EXPECT_GE(catalogue.GetItem(PartType::Cabin, "CabineType1")->Count, 1);
    EXPECT_GE(catalogue.GetItem(PartType::Wheel, "WheelType1")->Count, 2);
    // For these two only presence matters, so no count is checked.
    EXPECT_NE(catalogue.GetItem(PartType::Sticker, "Empty"), nullptr);
    EXPECT_NE(catalogue.GetItem(PartType::Cargo, "Base"), nullptr);
    EXPECT_EQ(s.BluePrintSettings.GetPrice(1), 2000);
}
