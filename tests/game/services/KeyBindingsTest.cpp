/*
 * Loads key bindings from a fresh directory and checks how the file is merged over the defaults,
 * written back and turned into a key map for Input. Where a test needs a file, it writes the text
 * first, then starts a LogCapture and then calls Load, so the warning and error counts belong to
 * that Load. Read and Write work on raw bytes, so a file can be compared exactly with what was
 * written.
 */
#include "game/services/KeyBindings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/LogCapture.h"
#include "tests/game/progress/TestDir.h"

namespace lh {
namespace {

// A file that cannot be opened gives an empty string, the same result as an empty file.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::string& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Load opens the file.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<Key> Keys(const KeyBindings& b, const char* action) {
    const std::vector<Key>* keys = b.KeysOf(action);
    // An action without a key list comes back as an empty vector, so the caller's comparison fails
    // with a message and no null pointer is followed.
    return keys ? *keys : std::vector<Key>{};
}

TEST(KeyBindingsTest, AMissingFileGivesTheDefaultsAndIsWrittenForThePlayer) {
    TestDir dir;
    LogCapture log;
    const KeyBindings b = KeyBindings::Load(dir.Path());
    EXPECT_EQ(Keys(b, "DriveLeft"), std::vector<Key>{Key::Left});
    EXPECT_EQ(Keys(b, "Back"), std::vector<Key>{Key::Escape});
    EXPECT_EQ(Keys(b, "Pause"), (std::vector<Key>{KeyOf('p'), Key::Pause}));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    const std::string written = Read(dir.File(std::string(KeyBindings::FileName)));
    EXPECT_NE(written.find("\"DriveLeft\": [\"Left\"]"), std::string::npos) << written;
    EXPECT_EQ(written, KeyBindings::Defaults().ToText());
    // The file exists by now, so this second Load takes the reading path where the first one took
    // the writing path.
    EXPECT_EQ(KeyBindings::Load(dir.Path()).ToText(), written) << "the written file reads back the same";
}

TEST(KeyBindingsTest, AGoodFileRebindsItsActionsAndLeavesTheOthers) {
    TestDir dir;
    Write(dir.File(std::string(KeyBindings::FileName)),
          R"({"DriveLeft": ["a", "Left"], "DriveRight": "D", "Restart": ["F5"]})");
    LogCapture log;
    const KeyBindings b = KeyBindings::Load(dir.Path());
    EXPECT_EQ(Keys(b, "DriveLeft"), (std::vector<Key>{KeyOf('a'), Key::Left}));
    EXPECT_EQ(Keys(b, "DriveRight"), std::vector<Key>{KeyOf('d')}) << "one name alone counts as a list";
    // F5 is reached as F1 + 4, which needs the function keys to have consecutive values in Key.
    EXPECT_EQ(Keys(b, "Restart"), std::vector<Key>{static_cast<Key>(static_cast<int>(Key::F1) + 4)});
    EXPECT_EQ(Keys(b, "Confirm"), std::vector<Key>{Key::Return}) << "left out: the default";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    Input in;
    in.SetKeyMap(b.KeyMap());
    // The map leads from the bound key to the one key the game asks for, so 'a' arrives as Left.
    // Pause shows that this need not be the first key listed: its defaults are 'p' and Pause, and
    // 'p' maps to Pause.
    EXPECT_EQ(in.MapKey(KeyOf('a')), Key::Left);
    EXPECT_EQ(in.MapKey(Key::Left), Key::Left);
    EXPECT_EQ(in.MapKey(KeyOf('d')), Key::Right);
    EXPECT_EQ(in.MapKey(Key::Right), Key::Unknown) << "the right arrow is no longer bound";
    EXPECT_EQ(in.MapKey(KeyOf('r')), Key::Unknown) << "R gave restart up to F5";
    EXPECT_EQ(in.MapKey(KeyOf('x')), KeyOf('x')) << "a key no action uses stays itself";
    EXPECT_EQ(in.MapKey(KeyOf('p')), Key::Pause);
}

TEST(KeyBindingsTest, ABrokenFileLogsAnErrorKeepsTheFileAndGivesTheDefaults) {
    // The texts are an object cut off before its end, well-formed JSON with an array at the top,
    // an empty file, and bytes that are not JSON.
    for (const std::string text : {"{\"DriveLeft\": [\"A\"", "[\"A\", \"B\"]", "", "\x01\xff"}) {
        TestDir dir;
        const std::string path = dir.File(std::string(KeyBindings::FileName));
        Write(path, text);
        LogCapture log;
        const KeyBindings b = KeyBindings::Load(dir.Path());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "are broken")) << text;
        EXPECT_EQ(b.ToText(), KeyBindings::Defaults().ToText()) << text;
        EXPECT_EQ(Read(path), text) << "the player's file is not overwritten";
    }
}

TEST(KeyBindingsTest, UnknownActionsAndKeysAreSkippedWithAWarning) {
    TestDir dir;
    Write(dir.File(std::string(KeyBindings::FileName)),
          R"({"Jump": ["Space"], "DriveLeft": ["Banana", "j", 7], "Back": ["F13", null]})");
    LogCapture log;
    const KeyBindings b = KeyBindings::Load(dir.Path());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown action 'Jump'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown key \"Banana\""));
    // A value that is not a string is shown as it stands, without the quotes that surround
    // "Banana".
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown key 7"));
    EXPECT_EQ(Keys(b, "DriveLeft"), std::vector<Key>{KeyOf('j')}) << "the known key holds";
    EXPECT_EQ(Keys(b, "Back"), std::vector<Key>{Key::Escape}) << "no known key: the default";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Back has no known key"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(KeyBindingsTest, KeyNamesReadBackAndIgnoreCase) {
    for (const Key key : {Key::Left, Key::Escape, Key::Return, Key::Space, Key::Pause, Key::F11, Key::F12,
                          KeyOf('q'), KeyOf('0')})
        EXPECT_EQ(KeyBindings::ParseKey(KeyBindings::KeyName(key)), key) << KeyBindings::KeyName(key);
    EXPECT_EQ(KeyBindings::ParseKey("escape"), Key::Escape);
    EXPECT_EQ(KeyBindings::ParseKey("f1"), Key::F1);
    // F0 and F13 lie just outside the range F1 to F12, and "Left " shows that a trailing space is
    // not trimmed.
    for (const char* bad : {"", "F0", "F13", "Fx", "ab", "Left "})
        EXPECT_EQ(KeyBindings::ParseKey(bad), Key::Unknown) << bad;
}

}  // namespace
}  // namespace lh
