/*
 * Exercises a store that keeps strings encrypted on disk, with its key in a separate file. Values
 * set on a store are held in memory until Flush or the destructor writes them, so the tests close
 * or flush one store before examining the result through another. KeyValueFile gives access to the
 * sealed bytes underneath, which lets tests compare, damage or move them without going through
 * encryption. The failure cases check that an unusable key or a damaged value is reported and
 * never destroys what was saved.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>

#include "engine/base/Str.h"
#include "engine/core/LogCapture.h"
#include "engine/store/EncryptedStore.h"
#include "engine/store/KeyValueFile.h"
#include "tests/engine/store/TempDir.h"

using namespace lh;
using ReadStatus = EncryptedStore::ReadStatus;

namespace {

// The word "coins" serves as a marker: finding it in the store's file or in a log entry means that
// plain text got out.
const std::string kSecret = R"({"coins":1250,"level":17})";

std::string SaveFile(const TempDir& dir) {
    return dir.File(EncryptedStore::FileName);
}
std::string KeyFile(const TempDir& dir) {
    return dir.File(EncryptedStore::KeyFileName);
}

// The store is closed on return, so callers can alter its files without an open instance still
// using them.
void WriteSecret(const TempDir& dir) {
    EncryptedStore store(dir.Path());
    store.SetString("GameSaveModel", kSecret);
    store.Flush();
}

// Rewrites the sealed bytes under a key as they sit in the file.
void EditSealed(const TempDir& dir, const std::string& key, const std::function<void(std::string&)>& edit) {
    // The key must exist and hold a string: Find's result is dereferenced unchecked, and std::get
    // throws on another type. The edited bytes are in the file once this object is gone, ready for
    // the next store to open.
    KeyValueFile file(SaveFile(dir));
    std::string sealed = std::get<std::string>(*file.Find(key));
    edit(sealed);
    file.Set(key, sealed);
}

}  // namespace

TEST(EncryptedStoreTest, ValuesAreCachedThenSavedSealedAndReadBackAfterReopen) {
    TempDir dir;
    {
        EncryptedStore store(dir.Path());
        ASSERT_TRUE(store.IsUsable());
        EXPECT_TRUE(store.IsPersistent());
        store.SetString("GameSaveModel", kSecret);
        store.SetString("empty", "");
        EXPECT_EQ(store.GetString("GameSaveModel"), kSecret);
        // A second store on the same directory sees only what has been written, so the value is
        // still absent before Flush.
        EXPECT_FALSE(EncryptedStore(dir.Path()).HasKey("GameSaveModel"));
        store.Flush();
    }
    EXPECT_EQ(TempDir::Read(SaveFile(dir)).find("coins"), std::string::npos);

    EncryptedStore store(dir.Path());
    std::string value = "untouched";
    EXPECT_EQ(store.TryGetString("GameSaveModel", value), ReadStatus::Ok);
    EXPECT_EQ(value, kSecret);
    // A stored empty string is a real value and comes back as such; the default "d" is only for
    // keys that cannot be read.
    EXPECT_EQ(store.GetString("empty", "d"), "");
    EXPECT_EQ(store.TryGetString("absent", value), ReadStatus::Missing);
    EXPECT_EQ(store.GetString("absent", "d"), "d");
}

TEST(EncryptedStoreTest, DeletedKeysStayDeleted) {
    TempDir dir;
    WriteSecret(dir);
    {
        EncryptedStore store(dir.Path());
        EXPECT_TRUE(store.HasKey("GameSaveModel"));
        store.DeleteKey("GameSaveModel");
        EXPECT_FALSE(store.HasKey("GameSaveModel"));
    }
    // No Flush was called above, so this also shows that the destructor saves a pending deletion.
    EXPECT_FALSE(EncryptedStore(dir.Path()).HasKey("GameSaveModel"));
}

TEST(EncryptedStoreTest, TheKeyFileIsCreatedPrivateOnceAndReused) {
    TempDir dir;
    WriteSecret(dir);
    struct stat info {};
    ASSERT_EQ(::stat(KeyFile(dir).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string key = TempDir::Read(KeyFile(dir));
    EXPECT_EQ(key.size(), 32u);

    EXPECT_EQ(EncryptedStore(dir.Path()).GetString("GameSaveModel"), kSecret);
    // Opening the store again must leave the key bytes as they were, since a new key would make
    // the earlier values unreadable.
    EXPECT_EQ(TempDir::Read(KeyFile(dir)), key);
}

TEST(EncryptedStoreTest, AKeyFileElsewhereIsUsedInsteadOfTheDefault) {
    // Separate directories for data and key make it visible if a default key file is created
    // beside the data as well.
    TempDir dir, keys;
    const std::string keyPath = keys.File("install.key");
    {
        EncryptedStore store(dir.Path(), keyPath);
        store.SetString("GameSaveModel", kSecret);
    }
    EXPECT_EQ(TempDir::Read(keyPath).size(), 32u);
    EXPECT_FALSE(std::filesystem::exists(KeyFile(dir)));
    EXPECT_EQ(EncryptedStore(dir.Path(), keyPath).GetString("GameSaveModel"), kSecret);
}

TEST(EncryptedStoreTest, AnUnusableKeyFileDisablesTheStoreAndIsNeverReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> spoil;
    };
    const Case cases[] = {
        {"empty", [](const std::string& path) { TempDir::Write(path, ""); }},
        {"short", [](const std::string& path) { TempDir::Write(path, "12345"); }},
        {"long", [](const std::string& path) { TempDir::Write(path, std::string(33, 'k')); }},
        {"directory",
         [](const std::string& path) {
             std::filesystem::remove(path);
             // A directory cannot be read as a key even though the path exists. TempDir::Read
             // answers "" for it, so the later comparison with spoiled only shows that no regular
             // file with content took its place.
             std::filesystem::create_directory(path);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteSecret(dir);
        const std::string goodKey = TempDir::Read(KeyFile(dir));
        c.spoil(KeyFile(dir));
        const std::string spoiled = TempDir::Read(KeyFile(dir));
        {
            // The capture has to exist before the store, because the key file is checked and the
            // error logged during construction.
            LogCapture log;
            EncryptedStore store(dir.Path());
            EXPECT_TRUE(log.Contains(LogLevel::Error, KeyFile(dir)));
            EXPECT_FALSE(store.IsUsable());
            EXPECT_FALSE(store.HasKey("GameSaveModel"));
            std::string value;
            EXPECT_EQ(store.TryGetString("GameSaveModel", value), ReadStatus::Unavailable);
            // A write to an unusable store is dropped, not kept in memory: the next read still
            // gives the default. The Flush that follows must not overwrite the saved value either.
            store.SetString("GameSaveModel", "fresh start");
            EXPECT_EQ(store.GetString("GameSaveModel", "d"), "d");
            store.Flush();
        }
        EXPECT_EQ(TempDir::Read(KeyFile(dir)), spoiled);
        // The progress sealed with the real key is still there once the key is back.
        std::filesystem::remove_all(KeyFile(dir));
        TempDir::Write(KeyFile(dir), goodKey);
        EXPECT_EQ(EncryptedStore(dir.Path()).GetString("GameSaveModel"), kSecret);
    }
}

TEST(EncryptedStoreTest, AValueThatDoesNotDecryptReadsAsCorruptAndIsLoggedWithoutSecrets) {
    struct Case {
        const char* name;
        // The key to read back after the damage. It differs from GameSaveModel only where the
        // sealed bytes were moved.
        const char* readKey;
        std::function<void(const TempDir&)> spoil;
    };
    // Builds an edit that flips the lowest bit of one byte, which always changes it. The index is
    // limited to the last byte, so SIZE_MAX reaches the end whatever the length. The nonce takes
    // bytes 0 to 23, so index 30 falls inside the 25 encrypted bytes of kSecret.
    const auto flipByte = [](size_t index) {
        return [index](const TempDir& d) {
            EditSealed(d, "GameSaveModel",
                       [index](std::string& s) { s[std::min(index, s.size() - 1)] ^= 0x01; });
        };
    };
    const Case cases[] = {
        {"nonce changed", "GameSaveModel", flipByte(0)},
        {"ciphertext changed", "GameSaveModel", flipByte(30)},
        {"tag changed", "GameSaveModel", flipByte(SIZE_MAX)},
        {"truncated", "GameSaveModel",
         [](const TempDir& d) { EditSealed(d, "GameSaveModel", [](std::string& s) { s.resize(10); }); }},
        {"integer in its place", "GameSaveModel",
         [](const TempDir& d) { KeyValueFile(SaveFile(d)).Set("GameSaveModel", 5); }},
        {"moved under another key", "Backup",
         [](const TempDir& d) {
             // The bytes are copied intact and the key file is unchanged, so a failure here shows
             // that a sealed value is bound to the name it was stored under.
             KeyValueFile file(SaveFile(d));
             file.Set("Backup", *file.Find("GameSaveModel"));
         }},
        {"another install's key", "GameSaveModel",
         [](const TempDir& d) { TempDir::Write(KeyFile(d), std::string(32, '\x42')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteSecret(dir);
        c.spoil(dir);
        LogCapture log;
        EncryptedStore store(dir.Path());
        // HasKey reports that an entry exists, not that it can be opened, so it stays true for a
        // corrupt value.
        EXPECT_TRUE(store.HasKey(c.readKey));
        std::string value = "untouched";
        EXPECT_EQ(store.TryGetString(c.readKey, value), ReadStatus::Corrupt);
        // On failure the output argument keeps its earlier content, so no partly decrypted text
        // reaches the caller.
        EXPECT_EQ(value, "untouched");
        EXPECT_EQ(store.GetString(c.readKey, "d"), "d");
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Encrypted value for key '") + c.readKey +
                                                      "' could not be decrypted"));
        for (const LogCapture::Entry& e : log.Entries()) EXPECT_EQ(e.text.find("coins"), std::string::npos);
    }
}

// Every durability keeps what was flushed for the next opening; a throwaway directory gets no
// write-ahead log beside its file (nothing there is synced), the others keep theirs.
TEST(EncryptedStoreTest, EachDurabilityKeepsFlushedValuesAndOnlyTheThrowawayOneHasNoLog) {
    for (Durability durability : {Durability::PowerLoss, Durability::Crash, Durability::None}) {
        SCOPED_TRACE(static_cast<int>(durability));
        TempDir dir;
        {
            EncryptedStore store(dir.Path(), {}, EncryptedStore::FileName,
                                 EncryptedStore::DamagedKey::Disable, durability);
            store.SetString("GameSaveModel", kSecret);
            store.Flush();
            // This is checked while the store is open, because SQLite normally removes the
            // write-ahead log when the last connection closes.
            EXPECT_EQ(std::filesystem::exists(SaveFile(dir) + "-wal"), durability != Durability::None);
        }
        EncryptedStore reopened(dir.Path(), {}, EncryptedStore::FileName, EncryptedStore::DamagedKey::Disable,
                                durability);
        EXPECT_EQ(reopened.GetString("GameSaveModel"), kSecret);
    }
}

// The main store and the outside copy share a key file, and every run opens them afresh: no
// nonce may come twice, in one store, in two open at once or in a store opened again.
TEST(EncryptedStoreTest, NoncesNeverRepeatInAStoreAcrossStoresSharingTheKeyOrAfterReopening) {
    TempDir dir;
    constexpr int kValues = 200;
    // Stores 200 values under keys such as "a0" to "a199". The prefix keeps the three batches
    // apart, so none overwrites another.
    const auto seal = [](EncryptedStore& store, std::string_view prefix) {
        for (int i = 0; i < kValues; ++i) store.SetString(Cat(prefix, i), Cat("value ", i, " of ", prefix));
    };
    {
        EncryptedStore main(dir.Path());
        // Both stores are open at the same time with the same key file, so nonces that were unique
        // only within one instance could collide here.
        EncryptedStore copy(dir.Path(), {}, "copy.sqlite");
        seal(main, "a");
        seal(copy, "b");
    }
    {
        EncryptedStore reopened(dir.Path());
        seal(reopened, "c");
    }
    std::set<std::string> nonces;
    // The main file holds batches a and c, because the reopened store wrote to it too; the copy
    // holds only b.
    for (const auto& [file, prefixes] : {std::pair{SaveFile(dir), std::string("ac")},
                                         std::pair{dir.File("copy.sqlite"), std::string("b")}}) {
        KeyValueFile values(file);
        EncryptedStore reader(dir.Path(), {}, std::filesystem::path(file).filename().string());
        for (char prefix : prefixes)
            for (int i = 0; i < kValues; ++i) {
                const std::string key = Cat(prefix, i);
                const KeyValueFile::Value* sealed = values.Find(key);
                ASSERT_NE(sealed, nullptr) << key;
                // The nonce is the first 24 bytes of the sealed value. The set drops duplicates,
                // so a single repeat leaves fewer than the 3 * 200 = 600 entries expected below.
                nonces.insert(std::get<std::string>(*sealed).substr(0, 24));
                EXPECT_EQ(reader.GetString(key), Cat("value ", i, " of ", prefix));
            }
    }
    EXPECT_EQ(nonces.size(), size_t(3 * kValues));
}

// Setting the text a key holds already keeps its sealed bytes; any other text, one the store
// cannot open under that key, or one set twice before a flush, is written.
TEST(EncryptedStoreTest, TheTextAKeyHoldsAlreadyIsNotWrittenAgainAndEveryOtherIs) {
    TempDir dir;
    // Opens the file anew on each call, so it returns the bytes on disk at that moment. The store
    // that wrote them must be closed or flushed first.
    const auto sealedUnder = [&](const std::string& key) {
        return std::get<std::string>(*KeyValueFile(SaveFile(dir)).Find(key));
    };
    WriteSecret(dir);
    const std::string first = sealedUnder("GameSaveModel");
    {
        EncryptedStore store(dir.Path());
        store.SetString("GameSaveModel", kSecret);
    }
    // Equal bytes prove that the write was skipped, since sealing the same text again would use a
    // new nonce and give different bytes.
    EXPECT_EQ(sealedUnder("GameSaveModel"), first);

    std::string sameLength = kSecret;
    // Turns 1250 into 9250. The length stays the same, so comparing lengths alone would miss the
    // change.
    sameLength[sameLength.find("1250")] = '9';
    {
        EncryptedStore store(dir.Path());
        store.SetString("GameSaveModel", sameLength);
        // The second call repeats the text that is still waiting to be written. Treating it as
        // unchanged must not lose the pending write.
        store.SetString("GameSaveModel", sameLength);
    }
    EXPECT_NE(sealedUnder("GameSaveModel"), first);
    EXPECT_EQ(EncryptedStore(dir.Path()).GetString("GameSaveModel"), sameLength);

    // Sealed bytes moved under another key do not open there, whatever text they hold.
    {
        KeyValueFile file(SaveFile(dir));
        file.Set("Backup", *file.Find("GameSaveModel"));
    }
    {
        EncryptedStore store(dir.Path());
        // This is the very text sealed in the moved bytes, but they do not open under Backup, so
        // the store has to write it and not take it as already held.
        store.SetString("Backup", sameLength);
    }
    EXPECT_EQ(EncryptedStore(dir.Path()).GetString("Backup"), sameLength);
}
