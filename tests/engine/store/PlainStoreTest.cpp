/*
 * Exercises a store of integers and strings that answers from memory at once and reaches its file
 * on Flush or destruction. Most tests write through one instance and read through a new one on the
 * same directory, which separates what was saved from what was only cached. When the file cannot
 * be used, the store keeps working in memory and leaves the disk as it found it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "engine/core/LogCapture.h"
#include "engine/store/PlainStore.h"
#include "tests/engine/store/TempDir.h"

using namespace lh;

TEST(PlainStoreTest, WritesAreReadAtOnceButReachTheFileOnlyOnFlush) {
    TempDir dir;
    PlainStore store(dir.Path());
    EXPECT_TRUE(store.IsPersistent());
    store.SetInt("RewardDay", 3);
    store.SetString("consent", "granted");
    EXPECT_EQ(store.GetInt("RewardDay"), 3);
    EXPECT_EQ(store.GetString("consent"), "granted");

    // The temporary store reads the file on its own, so it cannot see the first store's unflushed
    // values.
    EXPECT_FALSE(PlainStore(dir.Path()).HasKey("RewardDay"));
    store.Flush();
    PlainStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("RewardDay"), 3);
    EXPECT_EQ(reopened.GetString("consent"), "granted");
}

TEST(PlainStoreTest, MissingKeysAndOtherTypesAnswerTheDefault) {
    TempDir dir;
    PlainStore store(dir.Path());
    EXPECT_EQ(store.GetInt("none", 7), 7);
    EXPECT_EQ(store.GetString("none", "fallback"), "fallback");
    EXPECT_FALSE(store.HasKey("none"));

    store.SetString("text", "x");
    store.SetInt("number", 3);
    // Types are not converted: asking for an integer under a string key gives the default, and the
    // reverse holds too, although HasKey is true for both.
    EXPECT_EQ(store.GetInt("text", 5), 5);
    EXPECT_EQ(store.GetString("number", "d"), "d");
    EXPECT_TRUE(store.HasKey("text"));
    EXPECT_TRUE(store.HasKey("number"));

    // Setting another type replaces the entry.
    store.SetInt("text", 9);
    store.Flush();
    PlainStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("text"), 9);
    EXPECT_EQ(reopened.GetString("text", "d"), "d");
}

TEST(PlainStoreTest, ValuesSurviveReopenByteForByte) {
    TempDir dir;
    // The explicit length of 4 is needed, because building the string from the literal alone would
    // stop at the first zero byte and leave just "a".
    const std::string zeroes("a\0b\0", 4);
    const std::string large(100'000, 'z');
    {
        PlainStore store(dir.Path());
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetString("empty", "");
        store.SetString("zeroes", zeroes);
        store.SetString("utf8", "Привет ★");
        store.SetString("large", large);
    }  // the destructor flushes
    PlainStore store(dir.Path());
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "d"), "");
    EXPECT_EQ(store.GetString("zeroes"), zeroes);
    EXPECT_EQ(store.GetString("utf8"), "Привет ★");
    EXPECT_EQ(store.GetString("large"), large);
}

TEST(PlainStoreTest, DeletionsPersistAndWritesAfterDeleteAllSurvive) {
    TempDir dir;
    {
        PlainStore store(dir.Path());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        store.Flush();
        store.DeleteKey("a");
        // Deleting a key that does not exist is allowed and does not disturb the other changes in
        // the same flush.
        store.DeleteKey("never-set");
        EXPECT_FALSE(store.HasKey("a"));
        store.Flush();
    }
    {
        PlainStore store(dir.Path());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        store.SetInt("d", 4);
        // This must remove both the saved b and c and the still unflushed d. The order matters: e
        // is set afterwards, so it is the one key left after reopening.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
        store.SetInt("e", 5);
        store.Flush();
    }
    PlainStore store(dir.Path());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_FALSE(store.HasKey("d"));
    EXPECT_EQ(store.GetInt("e"), 5);
}

TEST(PlainStoreTest, AnUnusableFileIsLoggedLeftAloneAndTheStoreWorksInMemory) {
    struct Case {
        const char* name;
        std::function<std::string(const TempDir&)> prepare;  // returns the store's directory
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const TempDir& d) {
             TempDir::Write(d.File(PlainStore::FileName), std::string(4096, '\x5a'));
             return d.Path();
         }},
        {"directory in its place",
         [](const TempDir& d) {
             std::filesystem::create_directory(d.File(PlainStore::FileName));
             return d.Path();
         }},
        {"missing directory", [](const TempDir& d) { return d.File("absent"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string storeDir = c.prepare(dir);
        const std::string file = (std::filesystem::path(storeDir) / PlainStore::FileName).string();
        // Only the garbage case has bytes to compare. For a directory or a missing file Read gives
        // "", so there the check is that no file with content appears.
        const std::string before = TempDir::Read(file);
        LogCapture log;
        {
            PlainStore store(storeDir);
            // The log is examined right after construction, since opening the file is what fails;
            // the message has to name the path.
            EXPECT_TRUE(log.Contains(LogLevel::Error, file));
            EXPECT_FALSE(store.IsPersistent());
            store.SetInt("level", 4);
            store.Flush();
            // Flush has nowhere to write, but it must not discard the value held in memory.
            EXPECT_EQ(store.GetInt("level"), 4);
        }
        // Comparing after the store is gone covers the destructor's flush as well as the explicit
        // one.
        EXPECT_EQ(TempDir::Read(file), before);
    }
}
