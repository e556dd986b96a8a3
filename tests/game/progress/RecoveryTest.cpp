/*
 * Checks what Initialize does when the saved progress is missing, broken or sealed with another
 * key. The model works with three entries of a store: the main text, a backup of the last text
 * known to be good, and a place where a main text that failed is set aside. A good load or a win
 * refreshes the backup. After a bad load the model takes the backup, or starts fresh if that fails
 * too, and saves the result as the main text. The first tests spoil an in-memory store; the later
 * ones go through real encrypted files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/store/EncryptedStore.h"
#include "game/progress/PrefsSaveLoad.h"
#include "tests/game/progress/ModelFixture.h"
#include "tests/game/progress/TestDir.h"

using namespace lh;

namespace {

constexpr const char* kMain = "GameSaveModel";
constexpr const char* kBackup = "GameSaveModel.backup";
// Holds a main text that could not be used, so the save that follows the recovery does not destroy
// it.
constexpr const char* kUnreadable = "GameSaveModel.unreadable";

// The text of a model that has won two levels.
std::string PlayedText(ISaveLoad& store) {
    // Also leaves the text in the store, because each win saves. The two wins solve levels 1 and
    // 2, so the text says CurrentLevel 3, which a case below relies on.
    PlayerGameModel model(store, {TestCatalogue()}, nullptr);
    model.Initialize();
    model.CurrentLevelDone(3, 0);
    model.CurrentLevelDone(2, 0);
    return model.Serialize();
}

}  // namespace

// The backup is written when a stored text loads well, not when a first run saves its defaults.
// Three calls of Initialize show the steps: save the defaults, load them and copy them, then find
// the copy up to date and write nothing.
TEST_F(ModelTest, LoadingKeepsTheLastGoodTextAsBackup) {
    auto model = MakeModel();
    model->Initialize();
    EXPECT_EQ(store.values.count(kBackup), 0u);  // nothing has been loaded yet
    model->Initialize();
    EXPECT_EQ(store.values[kBackup], store.Main());
    const size_t saves = store.saves.size();
    model->Initialize();
    EXPECT_EQ(store.saves.size(), saves);  // an unchanged backup is not rewritten
}

// A win refreshes the backup right away, without waiting for the next load, and the same goes for
// the second store given as the outside copy.
TEST_F(ModelTest, EveryWinIsTheLastGoodCopyInBothStores) {
    MemorySaveLoad outside;
    auto model = MakeModel();
    // Comes before Initialize, so the loads below already see both stores.
    model->SetOutsideCopy(&outside);
    model->Initialize();
    model->Initialize();
    for (int stars : {3, 1}) {
        model->CurrentLevelDone(stars, 0);
        EXPECT_EQ(store.values[kBackup], store.Main());
        EXPECT_EQ(outside.values[kBackup], store.Main());
    }
    // A copy spoiled outside the game is found and written again when the stores are read again.
    outside.values[kBackup] = "spoiled";
    model->Initialize();
    EXPECT_EQ(outside.values[kBackup], store.Main());
}

// However the main text is spoiled, the model must come back with both wins, log what happened and
// save the recovered state.
TEST_F(ModelTest, UnreadableSavesRecoverFromTheLastGoodCopy) {
    struct Case {
        const char* name;
        std::function<void(MemorySaveLoad&)> spoil;
        bool keptAside;  // the spoiled text is readable, so it can be set aside
    };
    const std::vector<Case> cases = {
        {"garbage", [](MemorySaveLoad& s) { s.values[kMain] = "\x01\x02garbage"; }, true},
        {"truncated", [](MemorySaveLoad& s) { s.values[kMain].resize(s.values[kMain].size() / 2); }, true},
        {"wrong types",
         [](MemorySaveLoad& s) {
             std::string& t = s.values[kMain];
             // The search includes the comma, so that 3 can't match the start of a longer number.
             // The replacement covers only the 16 characters before the comma, which leaves the
             // JSON well-formed with a string where a number belongs.
             t.replace(t.find("\"CurrentLevel\":3,"), 16, "\"CurrentLevel\":\"3\"");
         },
         true},
        {"does not decrypt", [](MemorySaveLoad& s) { s.unreadable.insert(kMain); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store = MemorySaveLoad();
        const std::string good = PlayedText(store);
        auto loaded = MakeModel();
        loaded->Initialize();  // the good text is now the backup
        ASSERT_EQ(store.values[kBackup], good);
        // Gone before the text is spoiled, so only the new model below meets the broken save.
        loaded.reset();
        c.spoil(store);
        // Copied before the recovery overwrites the main text.
        const std::string spoiled = store.values[kMain];

        LogCapture log;
        auto model = MakeModel();
        model->Initialize();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Saved progress 'GameSaveModel' cannot be"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "restored from the last good copy"));
        EXPECT_EQ(model->Serialize(), good);
        EXPECT_EQ(model->SolvedLevels.SolvedLevels.size(), 2u);
        EXPECT_EQ(store.Main(), good);  // the recovered state is saved again
        if (c.keptAside)
            EXPECT_EQ(store.values[kUnreadable], spoiled);
        else
            EXPECT_EQ(store.values.count(kUnreadable), 0u);
    }
}

// With no backup to turn to, the player starts at level 1. The broken text must be set aside
// before the new progress is saved over it.
TEST_F(ModelTest, UnreadableSaveWithoutBackupStartsFreshButKeepsTheText) {
    store.values[kMain] = R"({"Coins":{"_defaultValue":)";
    LogCapture log;
    auto model = MakeModel();
    model->Initialize();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "starting new progress"));
    EXPECT_EQ(store.values[kUnreadable], R"({"Coins":{"_defaultValue":)");
    EXPECT_EQ(model->CurrentLevel, 1);
    EXPECT_EQ(store.Main(), model->Serialize());
}

// The backup here is valid JSON with true where a level number belongs. It has to pass the same
// checks as the main text and must not be taken merely because it parses.
TEST_F(ModelTest, UnreadableBackupIsNotUsed) {
    store.values[kMain] = "garbage";
    store.values[kBackup] = R"({"CurrentLevel":true})";
    LogCapture log;
    auto model = MakeModel();
    model->Initialize();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read either"));
    EXPECT_EQ(model->CurrentLevel, 1);
}

// A backup without a main text means that progress was lost, so it is restored with an error in
// the log. With neither present it is a plain first run, which the next test expects to stay
// quiet.
TEST_F(ModelTest, MissingSaveWithBackupIsRestored) {
    const std::string good = PlayedText(store);
    auto loaded = MakeModel();
    loaded->Initialize();
    store.values.erase(kMain);
    LogCapture log;
    auto model = MakeModel();
    model->Initialize();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "was missing; restored from the last good copy"));
    EXPECT_EQ(model->Serialize(), good);
}

TEST_F(ModelTest, FirstRunLogsNoError) {
    LogCapture log;
    auto model = MakeModel();
    model->Initialize();
    model->Initialize();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Load gives an empty string both for a missing value and for one that does not decrypt. TryLoad
// tells them apart, which the model needs to choose between a first run and a recovery.
TEST(PrefsSaveLoad, SavesFlushAndTellMissingFromUnreadable) {
    TestDir dir;
    {
        EncryptedStore sealed(dir.Path());
        PrefsSaveLoad store(sealed);
        EXPECT_EQ(store.Load(kMain), "");
        std::string text;
        EXPECT_EQ(store.TryLoad(kMain, text), ISaveLoad::ReadStatus::Missing);
        store.Save(kMain, "{\"CurrentLevel\":3}");
        // Opened while the first store is still alive, so the text can't have reached the disk
        // through that store's closing.
        EncryptedStore second(dir.Path());  // reads the file: the save is on disk already
        EXPECT_EQ(second.GetString(kMain), "{\"CurrentLevel\":3}");
        store.SaveBoth(kMain, "{\"CurrentLevel\":4}", "GameSaveModel.backup", "{\"CurrentLevel\":4}");
        EncryptedStore third(dir.Path());
        EXPECT_EQ(third.GetString(kMain), "{\"CurrentLevel\":4}");
        EXPECT_EQ(third.GetString("GameSaveModel.backup"), "{\"CurrentLevel\":4}");
    }
    // Another cipher key: the stored value exists but does not decrypt.
    std::filesystem::remove(dir.File("save.key"));
    LogCapture log;
    EncryptedStore otherKey(dir.Path());
    PrefsSaveLoad store(otherKey);
    std::string text;
    EXPECT_EQ(store.TryLoad(kMain, text), ISaveLoad::ReadStatus::Unreadable);
    EXPECT_EQ(store.Load(kMain), "");
}

TEST(PrefsSaveLoad, ModelOverTheEncryptedStoreRecoversFromGarbage) {
    // These tests run without the fixture, so they unbind the legacy records themselves.
    PlayerData::SetStore(nullptr);
    TestDir dir;
    std::string good;
    {
        EncryptedStore sealed(dir.Path());
        PrefsSaveLoad store(sealed);
        good = PlayedText(store);
        // The second model loads the played text and so makes the backup that the recovery needs.
        PlayerGameModel model(store, {TestCatalogue()}, nullptr);
        model.Initialize();
        // Written past the model, straight into the encrypted store, so the value decrypts well
        // but is no model text. It can therefore be set aside as readable text.
        sealed.SetString(kMain, "not a model");
        sealed.Flush();
    }
    EncryptedStore sealed(dir.Path());
    PrefsSaveLoad store(sealed);
    LogCapture log;
    PlayerGameModel model(store, {TestCatalogue()}, nullptr);
    model.Initialize();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "restored from the last good copy"));
    EXPECT_EQ(model.Serialize(), good);
    EXPECT_EQ(sealed.GetString(kUnreadable), "not a model");
}

// With another key the backup can't be decrypted either, so the model starts fresh. The old
// progress is kept in its sealed form and can be brought back once the old key is there again.
TEST(PrefsSaveLoad, WrongCipherKeyStartsFreshWithAnError) {
    PlayerData::SetStore(nullptr);
    TestDir dir;
    {
        EncryptedStore sealed(dir.Path());
        PrefsSaveLoad store(sealed);
        PlayedText(store);
        PlayerGameModel model(store, {TestCatalogue()}, nullptr);
        model.Initialize();
    }
    const std::string keyFile = dir.File("save.key");
    const std::string oldKey = dir.File("old.key");
    // Renamed rather than deleted, because the last part of the test opens the store with this key
    // again.
    std::filesystem::rename(keyFile, oldKey);
    {
        EncryptedStore sealed(dir.Path());
        PrefsSaveLoad store(sealed);
        LogCapture log;
        PlayerGameModel model(store, {TestCatalogue()}, nullptr);
        model.Initialize();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be decrypted"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "starting new progress"));
        EXPECT_EQ(model.CurrentLevel, 1);
        EXPECT_TRUE(model.SolvedLevels.SolvedLevels.empty());
    }
    // The sealed bytes of the lost progress were kept: with the old key they open again.
    EncryptedStore withOldKey(dir.Path(), oldKey);
    // Copies the sealed bytes over the main entry, which held the fresh progress. This must happen
    // before the model is initialized, so that Initialize finds the old progress as an ordinary
    // save.
    ASSERT_TRUE(withOldKey.CopySealed(kUnreadable, kMain));
    PrefsSaveLoad store(withOldKey);
    PlayerGameModel recovered(store, {TestCatalogue()}, nullptr);
    recovered.Initialize();
    EXPECT_FALSE(recovered.SolvedLevels.SolvedLevels.empty());
}
