/*
 * Pins down the JSON text that a player model writes and accepts. The tests build their models
 * through the fixture, then either compare Serialize with an exact text or feed Deserialize a text
 * and look at the fields. kRichText is the usual starting state: many of its values differ from
 * the defaults, so a field that a later read resets by mistake shows up. A refused text has to
 * leave Serialize equal to kRichText, which checks the whole saved state at once. Key order and
 * spacing take part in these comparisons, so a new saved field also needs a change to the expected
 * texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/serialization/Json.h"
#include "tests/game/progress/ModelFixture.h"
#include "tests/game/progress/RichText.h"

using namespace lh;

namespace {

// Builds one JSON object from pairs of a key and a ready-made JSON value, in the order given and
// without spaces. Values are pasted in as they stand, so a string value must bring its own quotes:
// the rows A, 1 and B, true give {"A":1,"B":true}. No rows give {}.
std::string Join(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string text = "{";
    for (size_t i = 0; i < rows.size(); ++i)
        text += (i ? ",\"" : "\"") + rows[i].first + "\":" + rows[i].second;
    return text + "}";
}

}  // namespace

// With nothing stored, Initialize must save the defaults as one complete text. The second
// Initialize takes the other path, reading that text back, and must end with the same bytes.
TEST_F(ModelTest, FreshModelSavesTheWholeExpectedText) {
    // The order of the rows is the order of the keys in the saved text, because the joined rows
    // are compared as a whole further down.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"GarageModel",
         std::string(R"({"VehicleGarageModels":[{"VehicleName":"BaseVehicle","VehicleAssembler":)") +
             kBaseAssembler +
             R"(,"Icon":{"Data":[],"Width":0,"Height":0}}],"CurrentVehicleIndex":0,"LastAssembledVehicleIndex":0})"},
        {"PlayerSkinsModel", R"({"CurrentSticker":"Empty","CurrentCargo":"Base"})"},
        {"PlayerProgressGiftsModel", R"({"_progressGifts":[]})"},
        {"InventoryModel",
         R"({"Items":[{"Name":"Frame2wSoft","Count":1},{"Name":"WheelType1","Count":2},{"Name":"WheelType2","Count":0},{"Name":"Empty","Count":1}]})"},
        {"Coins", R"({"_defaultValue":0})"},
        {"GoldStars", R"({"_defaultValue":0})"},
        {"IsMusic", R"({"_defaultValue":true})"},
        {"IsSound", R"({"_defaultValue":true})"},
        {"IsMagnifierOn", R"({"_defaultValue":false})"},
        {"CurrentLevel", "1"},
        {"Worlds",
         R"({"CurrentWorld":0,"Worlds":[{"World":0,"IsOpen":{"_defaultValue":true}},{"World":1,"IsOpen":{"_defaultValue":false}},{"World":2,"IsOpen":{"_defaultValue":false}}]})"},
        {"SolvedLevels", R"({"SolvedLevels":[]})"},
        {"OpenedLevels", R"({"Levels":[{"Level":1,"World":0},{"Level":1,"World":1},{"Level":1,"World":2}]})"},
        {"OpenedHelps", R"({"OpenedHelps":[]})"},
        {"PlayerQuestsModel", R"({"Quests":[]})"},
    };
    const std::string expected = Join(rows);
    auto model = MakeModel();
    model->Initialize();
    // Looking for each fragment first makes a failure name the key at fault. It can't see a wrong
    // order or an extra key; the comparison of the whole text after the loop does.
    for (const auto& [key, fragment] : rows)
        EXPECT_NE(store.Main().find("\"" + key + "\":" + fragment), std::string::npos) << key;
    EXPECT_EQ(store.Main(), expected);
    EXPECT_EQ(model->GarageModel, nullptr);  // written as a fresh garage, created by the next load

    // The stored text now holds one BaseVehicle garage, so this load creates the garage object.
    // Serialize then writes from a real garage what was first written without one, and the two
    // must not differ.
    model->Initialize();
    ASSERT_NE(model->GarageModel, nullptr);
    EXPECT_EQ(model->Serialize(), expected);
    EXPECT_EQ(store.Main(), expected);
}

// Reading the rich text and writing it must give the same bytes. The field checks are needed
// besides that, since a value misread and miswritten in matching ways would still pass the
// comparison.
TEST_F(ModelTest, RichTextReadsAndWritesBackByteForByte) {
    auto model = MakeModel();
    ASSERT_TRUE(model->Deserialize(kRichText));
    EXPECT_EQ(model->Serialize(), kRichText);

    ASSERT_EQ(model->GarageModel->Count(), 3);
    // The picture's last byte is 255, the top of the range a byte can hold, so a signed or
    // narrowed reading would show here.
    EXPECT_EQ(model->GarageModel->VehicleGarageModels[0]->Icon->Data.size(), 17u);
    EXPECT_EQ(model->GarageModel->VehicleGarageModels[0]->Icon->Data.back(), 255);
    // The name mixes a quote, a backslash, a character outside ASCII and three control characters,
    // so both the short escapes and the numeric kind are decoded.
    EXPECT_EQ(model->GarageModel->VehicleGarageModels[2]->VehicleName, "Mon \"camion\" \u2713\\\n\t\x01");
    EXPECT_EQ(model->Coins.Value(), 1234);
    EXPECT_FALSE(model->IsMusic.Value());
    EXPECT_EQ(model->CurrentWorld(), LevelsWorlds::underwater);
    EXPECT_EQ(model->SolvedLevels.GetLevel(LevelsWorlds::simple, 3)->Coins, 140);
    EXPECT_TRUE(model->OpenedHelps.IsHelpOpened(LevelsWorlds::underwater, 1));
    EXPECT_TRUE(model->PlayerProgressGiftsModel.IsApplied(10, LevelsWorlds::underwater));
    EXPECT_EQ(model->PlayerQuestsModel.Quests.at(0).Stars, (std::vector<int>{1, 2, 3}));

    // The same through the store: loaded, then saved unchanged.
    store.values["GameSaveModel"] = kRichText;
    auto loaded = MakeModel();
    loaded->Initialize();
    loaded->Save();
    EXPECT_EQ(store.Main(), kRichText);
}

// A second read lands on a model that is already filled and listened to. Fields named in the text
// change in place, the others stay, and listeners hear nothing, so code that holds the garage or
// inventory pointer keeps a valid view after a reload.
TEST_F(ModelTest, ReadingKeepsMissingFieldsSubRecordsAndRaisesNoEvents) {
    auto model = MakeModel();
    ASSERT_TRUE(model->Deserialize(kRichText));
    std::shared_ptr<GarageModel> garage = model->GarageModel;
    std::shared_ptr<InventoryModel> inventory = model->InventoryModel;
    int events = 0;
    // Of the three watched fields only Coins gets a new value from the text below, so this
    // listener is the one that would catch a read going through the raising setter.
    model->Coins.OnValueChanged.Add([&](int) { ++events; });
    model->IsMagnifierOn.OnValueChanged.Add([&](bool) { ++events; });
    model->Worlds.Worlds[1].IsOpen.OnValueChanged.Add([&](bool) { ++events; });

    // Each part tries one kind of gap: an unknown key, a garage without its vehicle list, an item
    // without its count, worlds without their list, and a field object with no value in it.
    ASSERT_TRUE(model->Deserialize(
        R"({"Coins":{"_defaultValue":7},"Unknown":{"x":[1,"y"]},"GarageModel":{"CurrentVehicleIndex":1},)"
        R"("InventoryModel":{"Items":[{"Name":"Solo"}]},"Worlds":{"CurrentWorld":2},"IsMusic":{}})"));
    EXPECT_EQ(events, 0);
    EXPECT_EQ(model->Coins.Value(), 7);
    EXPECT_TRUE(model->IsMagnifierOn.Value());  // missing key: unchanged
    EXPECT_FALSE(model->IsMusic.Value());       // a field object without its value: unchanged
    EXPECT_EQ(model->GarageModel, garage);      // same objects, new values
    EXPECT_EQ(model->GarageModel->CurrentVehicleIndex, 1);
    EXPECT_EQ(model->GarageModel->Count(), 3);
    EXPECT_EQ(model->InventoryModel, inventory);
    ASSERT_EQ(inventory->Items.size(), 1u);  // an array replaces the whole list
    EXPECT_EQ(inventory->Items[0]->Name, "Solo");
    EXPECT_EQ(inventory->Items[0]->Count, 0);  // new elements start from their defaults
    EXPECT_EQ(model->CurrentWorld(), LevelsWorlds::space);
    EXPECT_EQ(model->Worlds.Worlds.size(), 3u);
    // 12 comes from the rich text, as the second text has no CurrentLevel.
    EXPECT_EQ(model->CurrentLevel, 12);
}

// Cuts the magnifier field out of the rich text and reads the rest into a new model. The
// constructor's false must survive, while the coins show that the remaining text was really read.
TEST_F(ModelTest, TextWithoutMagnifierKeepsTheConstructorValue) {
    auto model = MakeModel();
    std::string text = kRichText;
    // Must match the rich text to the letter, trailing comma included. If it is not found, erase
    // gets npos as its position and throws, so the test can't pass by cutting nothing.
    const std::string field = R"("IsMagnifierOn":{"_defaultValue":true},)";
    text.erase(text.find(field), field.size());
    ASSERT_TRUE(model->Deserialize(text));
    EXPECT_FALSE(model->IsMagnifierOn.Value());
    EXPECT_EQ(model->Coins.Value(), 1234);
}

// A refused text must change nothing, not even the fields that come before its faulty spot. The
// model is filled first for that reason: the third case has a good Coins value of 5 before it
// breaks off, yet the coins must stay at 1234.
TEST_F(ModelTest, TextsThatAreNotModelTextsChangeNothing) {
    struct Case {
        const char* text;
        // Part of the expected message. For a wrong type it holds the path to the value, with
        // array positions counted from 0, so the second solved level is SolvedLevels[1].
        const char* reason;
    };
    // Several cases sit just past a limit: 4294967296 is 2^32 and does not fit a 32-bit int, 256
    // is one more than a byte holds, and 1e999 is beyond the range of a double.
    const Case cases[] = {
        {"", "parse error"},
        {"garbage", "parse error"},
        {R"({"Coins":{"_defaultValue":5},"GoldStars":)", "parse error"},
        {"[1,2]", "the text should be an object"},
        {R"({"Coins":{"_defaultValue":"5"}})", "Coins._defaultValue should be an integer"},
        {R"({"Coins":{"_defaultValue":5.5}})", "Coins._defaultValue should be an integer"},
        {R"({"Coins":{"_defaultValue":4294967296}})", "Coins._defaultValue should be an integer"},
        {R"({"Coins":5})", "Coins should be an object"},
        {R"({"IsMusic":{"_defaultValue":1}})", "IsMusic._defaultValue should be true or false"},
        {R"({"CurrentLevel":null})", "CurrentLevel should be an integer"},
        {R"({"Worlds":{"Worlds":{}}})", "Worlds.Worlds should be an array"},
        {R"({"SolvedLevels":{"SolvedLevels":[{"Level":1},{"Level":"2"}]}})",
         "SolvedLevels.SolvedLevels[1].Level should be an integer"},
        {R"({"GarageModel":{"VehicleGarageModels":[{"Icon":{"Data":[1,256]}}]}})",
         "GarageModel.VehicleGarageModels[0].Icon.Data[1] should be a byte"},
        {R"({"PlayerSkinsModel":{"CurrentCargo":3}})", "PlayerSkinsModel.CurrentCargo should be a string"},
        {R"({"PlayerQuestsModel":{"Quests":[{"Stars":[1,true]}]}})",
         "PlayerQuestsModel.Quests[0].Stars[1] should be an integer"},
        {R"({"Coins":{"_defaultValue":1e999}})", "number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto model = MakeModel();
        ASSERT_TRUE(model->Deserialize(kRichText));
        // Starts after the good read, so the log holds only what the refused text causes.
        LogCapture log;
        EXPECT_FALSE(model->Deserialize(c.text));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason))
            << (log.Entries().empty() ? "" : log.Entries()[0].text);
        EXPECT_EQ(model->Serialize(), kRichText);
        std::string error;
        // The check that needs no model must come to the same verdict and hand the same reason
        // back through its second argument.
        EXPECT_FALSE(PlayerGameModel::IsModelText(c.text, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_TRUE(PlayerGameModel::IsModelText(kRichText));
    // Reading keeps the fields a text lacks, but only a whole saved text counts as one.
    EXPECT_TRUE(MakeModel()->Deserialize("{}"));
    // Deserialize takes {} as a text in which every field is missing. IsModelText is stricter, so
    // that a JSON object of some other kind, or a fragment with only Coins, does not pass for
    // saved progress.
    for (const char* partial :
         {"{}", R"({"steps": [{"at": 1, "up": true}]})", R"({"Coins": {"_defaultValue": 5}})"}) {
        std::string error;
        EXPECT_FALSE(PlayerGameModel::IsModelText(partial, &error)) << partial;
        EXPECT_NE(error.find("which every saved progress has"), std::string::npos) << error;
    }
}

// The depth limit has to hold inside fields the model doesn't know, since their values are still
// parsed. The text is well-formed JSON, so depth is the one ground for refusing it, and the level
// 6 behind the brackets must not get through. Nesting of 300 is accepted in another test below.
TEST_F(ModelTest, TextNestedTooDeepIsRefusedWithoutRunningTheStackOut) {
    const std::string text =
        R"({"Extra":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"CurrentLevel":6})";
    auto model = MakeModel();
    ASSERT_TRUE(model->Deserialize(kRichText));
    LogCapture log;
    EXPECT_FALSE(model->Deserialize(text));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper than 512 levels"));
    EXPECT_EQ(model->Serialize(), kRichText);
    std::string error;
    EXPECT_FALSE(PlayerGameModel::IsModelText(text, &error));
}

// Text that is not UTF-8 still has to give a readable save. The byte ff occurs nowhere in UTF-8,
// and e2 9c is a three-byte character cut short. Each becomes one replacement character, ef bf bd,
// while the complete c3 a9 passes through. The replacement is final: reading back gives the
// replaced name, not the original bytes.
TEST_F(ModelTest, BytesThatAreNotUtf8AreWrittenAsReplacementCharacters) {
    auto model = MakeModel();
    // The literal is split because a hex escape takes in every hex digit that follows, and b and c
    // are hex digits: \xffb would be read as a single escape.
    model->PlayerSkinsModel.CurrentSticker = std::string(
        "a\xff"
        "b\xe2\x9c"
        "c\xc3\xa9");
    const std::string text = model->Serialize();
    EXPECT_NE(text.find("\"CurrentSticker\":\"a\xEF\xBF\xBD"
                        "b\xEF\xBF\xBD"
                        "c\xc3\xa9\""),
              std::string::npos);
    auto other = MakeModel();
    ASSERT_TRUE(other->Deserialize(text));
    EXPECT_EQ(other->PlayerSkinsModel.CurrentSticker,
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD"
              "c\xc3\xa9");
}

// Reads JSON that is valid but laid out or escaped unlike the model's own output. Each case is
// read over the rich text, so the coins, sticker and level that a case leaves out are expected to
// keep 1234, the old sticker and 12.
TEST_F(ModelTest, TextsWrittenByOtherHandsReadAsTheirJsonSays) {
    struct Case {
        const char* name;
        std::string text;
        int coins;
        // Null means that the text has no sticker and the one from the rich text stays.
        const char* sticker;
        int level;
    };
    // The text laid out with spaces and line breaks between its tokens.
    auto layOut = [](const std::string& text) {
        std::string out;
        // Whitespace may only go between tokens, so the scan has to know when it is inside a
        // string and whether the previous character there was an open backslash.
        bool inString = false, escaped = false;
        for (char c : text) {
            out += c;
            if (inString) {
                // Uses the flag left by the previous character, so it must run before the next
                // line updates it. After a lone backslash a quote stays inside the string; after
                // two backslashes the flag is off again and the quote ends the string.
                inString = escaped || c != '"';
                escaped = !escaped && c == '\\';
            } else if (c == '"') {
                inString = true;
            } else if (c == ',' || c == '{' || c == ':') {
                out += "\n  \t";
            }
        }
        return out;
    };
    const std::string pretty = layOut(kRichText);
    // In the escapes case the pair d83d de9a is one character, U+1F69A, which takes the four bytes
    // f0 9f 9a 9a in UTF-8.
    const Case cases[] = {
        {"laid out", pretty, 1234, nullptr, 12},
        {"escapes", R"({"PlayerSkinsModel":{"CurrentSticker":"a\/b\u00e9\ud83d\ude9a\"\t"}})", 1234,
         "a/b\xc3\xa9\xf0\x9f\x9a\x9a\"\t", 12},
        {"a field twice: the last counts",
         R"({"Coins":{"_defaultValue":1},"CurrentLevel":3,"Coins":{"_defaultValue":2},"CurrentLevel":4})", 2,
         nullptr, 4},
        {"other fields of any kind",
         R"({"Extra":[1.5e3,-0,12345678901234567890,{"a":null,"b":[true,false]},"\u0041"],"CurrentLevel":5,)"
         R"("Coins":{"Other":0.25,"_defaultValue":-3}})",
         -3, nullptr, 5},
        {"negative zero", R"({"CurrentLevel":-0})", 1234, nullptr, 0},
        {"another field nested deep",
         R"({"Extra":)" + std::string(300, '[') + std::string(300, ']') + R"(,"CurrentLevel":6})", 1234,
         nullptr, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = MakeModel();
        ASSERT_TRUE(model->Deserialize(kRichText));
        // Taken before the second read, which may replace it.
        const std::string sticker = model->PlayerSkinsModel.CurrentSticker;
        ASSERT_TRUE(model->Deserialize(c.text));
        EXPECT_EQ(model->Coins.Value(), c.coins);
        EXPECT_EQ(model->PlayerSkinsModel.CurrentSticker, c.sticker ? c.sticker : sticker);
        EXPECT_EQ(model->CurrentLevel, c.level);
    }
    auto model = MakeModel();
    ASSERT_TRUE(model->Deserialize(pretty));
    EXPECT_EQ(model->Serialize(), kRichText);
    // A played-in model's own text (no escapes in it), laid out, reads back the same.
    model->GarageModel->VehicleGarageModels[2]->VehicleName = "Camion";
    // The third vehicle's name was the one full of escapes, so a plain one is set before this text
    // is made.
    const std::string played = model->Serialize();
    auto other = MakeModel();
    ASSERT_TRUE(other->Deserialize(layOut(played)));
    EXPECT_EQ(other->Serialize(), played);
}

// Every text a name can hold is quoted as the engine's JSON writer quotes it, also when each of
// its bytes needs the longest escape, and reads back unchanged.
TEST_F(ModelTest, NamesAreQuotedAsTheEnginesJsonWriterQuotesThem) {
    std::string controls;
    // Collects all 32 control characters, starting with the zero byte. A std::string can hold that
    // byte, so the name must not be cut off at it.
    for (char c = 0; c < 0x20; ++c) controls += c;
    const std::string cases[] = {
        "",
        "Base",
        controls,
        "quote \" backslash \\ slash / delete \x7f",
        "caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x9a\x9a",
        std::string(1000, '\x01'),
        std::string(3000, '"'),
        R"({"ConnectionModels":[{"OwnerPartType":0,"OwnerPartName":"BaseVehicle"}]})",
    };
    // The 1000 bytes of value 1 have no short escape and become six characters each, 6000 in all,
    // so room reckoned from the name's own length would be far too small. The expected quoting
    // comes from the engine's writer, which keeps the two writers in step.
    for (const std::string& name : cases) {
        SCOPED_TRACE(name.substr(0, 40));
        auto model = MakeModel();
        model->PlayerSkinsModel.CurrentSticker = name;
        const std::string text = model->Serialize();
        EXPECT_NE(text.find("\"PlayerSkinsModel\":{\"CurrentSticker\":" + WriteJsonCompact(Json(name)) +
                            ",\"CurrentCargo\":\"Base\"}"),
                  std::string::npos);
        auto other = MakeModel();
        ASSERT_TRUE(other->Deserialize(text));
        EXPECT_EQ(other->PlayerSkinsModel.CurrentSticker, name);
    }
}

// A save with pictures is many times longer than a bare one; every byte of it is written.
TEST_F(ModelTest, PicturesOfEverySizeAreWrittenByteForByte) {
    // The sizes run from no picture to one longer than 65536 bytes.
    for (size_t size : {size_t(0), size_t(1), size_t(1000), size_t(5000), size_t(70000)}) {
        SCOPED_TRACE(size);
        auto model = MakeModel();
        ASSERT_TRUE(model->Deserialize(kRichText));
        std::vector<uint8_t> picture(size);
        std::string numbers;
        for (size_t i = 0; i < size; ++i) {
            // The cast keeps the value modulo 256, and i / 256 shifts the pattern by one in every
            // block of 256. Byte 0 is 0, byte 37 is 259 - 256 = 3, and byte 256 is 1 rather than
            // 0, so a block written twice or left out would show.
            picture[i] = static_cast<uint8_t>(i * 7 + i / 256);
            numbers += (i ? "," : "") + std::to_string(picture[i]);
        }
        model->GarageModel->VehicleGarageModels[1]->Icon->Data = picture;
        std::string expected = kRichText;
        // Only the first empty icon is replaced. It has to be the one of vehicle 1, which fits
        // because vehicle 0 has a picture of 17 bytes. For size 0 the replacement equals the
        // original.
        const std::string empty = R"("Icon":{"Data":[],"Width":0,"Height":0})";
        expected.replace(expected.find(empty), empty.size(),
                         R"("Icon":{"Data":[)" + numbers + R"(],"Width":0,"Height":0})");
        EXPECT_EQ(model->Serialize(), expected);
    }
}
