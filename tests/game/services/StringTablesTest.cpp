// The shipped string tables: every language has every key of English with a text, keeps its
// placeholders, and holds the keys the game looks up by name.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "game/constructor/PartTypeNames.h"
#include "game/constructor/VehicleConstructorSettings.h"
#include "game/services/GameText.h"
#include "game/services/LanguageManager.h"
#include "game/services/Localizator.h"

namespace lh {
namespace {

// Collects markers made of digits in braces, such as {0}. A set ignores order and repeats, so "{1}
// of {0}" and "{0}, {1}, {0}" compare as equal and a translation is free to reorder them.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> out;
    static const std::regex placeholder(R"(\{\d+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        out.insert(it->str());
    return out;
}

class StringTables : public testing::TestWithParam<std::string_view> {
protected:
    // Each test instance gets its own empty manager, so a table must be loaded before GetTable can
    // find it.
    StringTables() : resources(LINEHAUL_ASSETS_DIR) {}
    Resources resources;
    LanguageManager manager;
};

TEST_P(StringTables, EveryLanguageHasEveryKeyWithItsPlaceholders) {
    const std::string table(GetParam());
    ASSERT_TRUE(manager.LoadTable(resources, table));
    const LanguageManager::Table* english = manager.GetTable(table, "en");
    ASSERT_NE(english, nullptr);
    ASSERT_FALSE(english->empty());
    for (const std::string& language : LanguageManager::Languages()) {
        const LanguageManager::Table* entries = manager.GetTable(table, language);
        ASSERT_NE(entries, nullptr) << table << " has no " << language;
        for (const auto& [key, text] : *english) {
            auto it = entries->find(key);
            // A missing key ends the test for this table, since the iterator is dereferenced next.
            // Empty texts and wrong placeholders use EXPECT, so that one run can report several of
            // them.
            ASSERT_NE(it, entries->end()) << table << ": " << language << " lacks " << key;
            EXPECT_FALSE(it->second.empty()) << table << ": " << language << "." << key << " is empty";
            EXPECT_EQ(Placeholders(it->second), Placeholders(text))
                << table << ": " << language << "." << key;
        }
        // Every English key has been found in this language by now, so equal sizes prove that it
        // has no extra ones.
        EXPECT_EQ(entries->size(), english->size()) << table << ": " << language << " has keys English lacks";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, StringTables,
                         testing::Values(GameText::TableName, Localizator::LegacyTableName));

TEST(StringTables, HoldTheKeysTheGameLooksUpByName) {
    Resources resources(LINEHAUL_ASSETS_DIR);
    LanguageManager manager;
    ASSERT_TRUE(manager.LoadTable(resources, std::string(GameText::TableName)));
    const LanguageManager::Table& english = *manager.GetTable(GameText::TableName, "en");
    std::vector<std::string> keys = {std::string(GameText::PriceCoins), "worlds.locked_message",
                                     "gift.coins"};
    for (const auto& type : PartTypeNames()) {
        std::string name(type.name);
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char may hold.
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        keys.push_back("gift.new_" + name);
    }
    VehicleConstructorSettings catalogue;
    ASSERT_TRUE(LoadSettings(resources, "settings/VehicleConstructorSettings", catalogue));
    // The groups come from the shipped settings, so adding a group there calls for two texts, its
    // name and its description.
    for (const ContentUISettings& content : catalogue.Contents)
        for (const ContentGroupUISettings& group : content.Groups) {
            keys.push_back(std::string(GameText::GroupNamePrefix) + group.Name);
            keys.push_back(std::string(GameText::GroupDescriptionPrefix) + group.Name);
        }
    // The worlds are listed by hand, so the text of a new world is checked only once it is added
    // here.
    for (const char* world : {"simple", "underwater", "space"}) keys.push_back(std::string("world.") + world);
    // The keys are gathered first and checked together, so one run names all that are missing.
    for (const std::string& key : keys) EXPECT_TRUE(english.count(key)) << key;
}

}  // namespace
}  // namespace lh
