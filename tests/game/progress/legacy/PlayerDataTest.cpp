/*
 * Checks PlayerData's static records, and the BoolPrefs flags, against a real store in a temporary
 * directory. LoadData fills the records from the store and the setters write back to it, but only
 * some of them flush. The tests therefore look in two places: store shows what has been set,
 * OnDisk what has reached the disk. As the records are static they outlive a test, so tests that
 * read level records call LoadData first.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/store/PlainStore.h"
#include "game/base/EventManager.h"
#include "game/progress/legacy/PlayerData.h"
#include "tests/game/progress/TestDir.h"

using namespace lh;

namespace {

class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<PlainStore>(dir.Path());
        PlayerData::SetStore(store.get());
    }
    // PlayerData holds a raw pointer to a store that dies with the fixture, so it is cleared
    // before the members are destroyed.
    void TearDown() override { PlayerData::SetStore(nullptr); }
    // What a second store on the same directory reads: only what was flushed.
    int OnDisk(const std::string& key, int missing = -1) {
        // The default of -1 is a value no test stores, which tells a key that was never flushed
        // from a stored 0.
        return PlainStore(dir.Path()).GetInt(key, missing);
    }

    TestDir dir;
    std::unique_ptr<PlainStore> store;
};

struct Counter {
    int calls = 0;
    void OnLoaded(const std::any&) { ++calls; }
};

}  // namespace

TEST_F(PlayerDataTest, EmptyStoreOpensLevelOneOfEveryWorldAndWritesIt) {
    PlayerData::LoadData();
    for (const std::vector<LevelData>* world :
         {&PlayerData::levelsData, &PlayerData::underwaterLevelsData, &PlayerData::spaceLevelsData,
          &PlayerData::sQuestLevelsData}) {
        // The index equals the level number, so 256 entries cover 0 to 255. Entry 0 stays closed;
        // only number 1 is opened.
        ASSERT_EQ(world->size(), 256u);
        for (const LevelData& level : *world) {
            EXPECT_EQ(level.access(), level.number == 1 ? LevelAccessType::open : LevelAccessType::close);
            EXPECT_EQ(level.stars(), 0);
        }
        EXPECT_EQ((*world)[255].number, 255);
    }
    EXPECT_EQ(PlayerData::spaceLevelsData[7].world, LevelsWorlds::space);
    for (const char* key : {"LevelAccess1", "uwLevelAccess1", "spLevelAccess1", "sqLevelAccess1"})
        EXPECT_EQ(OnDisk(key), 1) << key;
    // Loading writes just the level it opens. A closed level or a count of zero stars leaves no
    // key behind.
    EXPECT_EQ(OnDisk("LevelAccess2"), -1);
    EXPECT_EQ(OnDisk("LevelStars1"), -1);
}

TEST_F(PlayerDataTest, StoredValuesLoadAsWritten) {
    store->SetInt("uwLevelAccess1", 2);
    store->SetInt("spLevelStars12", 3);
    store->SetInt("spLevelAccess12", 1);
    store->SetInt("LevelAccess0", 7);  // outside the range: used as read
    store->Flush();
    PlayerData::LoadData();
    // Opening level 1 is only a default: a stored 2 stays done and its key is not overwritten with
    // 1.
    EXPECT_EQ(PlayerData::underwaterLevelsData[1].access(), LevelAccessType::done);
    EXPECT_EQ(store->GetInt("uwLevelAccess1"), 2);
    EXPECT_EQ(PlayerData::spaceLevelsData[12].stars(), 3);
    EXPECT_EQ(PlayerData::spaceLevelsData[12].access(), LevelAccessType::open);
    EXPECT_EQ(static_cast<int>(PlayerData::levelsData[0].access()), 7);
}

// Without a key, music, sound and the locks read true, while rated and magnifier read false.
TEST_F(PlayerDataTest, ScalarEntriesDefaultsAndBooleanRule) {
    store->SetInt("isMusik", 2);  // only 1 counts as true
    store->SetInt("isUWLock", 0);
    store->SetInt("goldStars", 17);
    PlayerData::LoadData();
    EXPECT_FALSE(PlayerData::isMusik());
    EXPECT_TRUE(PlayerData::isSound());
    EXPECT_FALSE(PlayerData::isRated());
    EXPECT_FALSE(PlayerData::isMagnifier());
    EXPECT_FALSE(PlayerData::isUWLock());
    EXPECT_TRUE(PlayerData::isSpaceLock());
    EXPECT_TRUE(PlayerData::isSQuestLock());
    EXPECT_EQ(PlayerData::goldStars(), 17);
    EXPECT_EQ(PlayerData::lastOpenedLevel.level, 0);
    EXPECT_EQ(PlayerData::lastOpenedLevel.world, LevelsWorlds::simple);

    // A missing key and a wrong number differ: the stored 2 read as false above, but with the key
    // gone the default of true applies again.
    store->DeleteKey("isMusik");
    PlayerData::LoadData();
    EXPECT_TRUE(PlayerData::isMusik());
}

TEST_F(PlayerDataTest, SettersStoreUnderTheirKeysAndOnlySomeFlush) {
    PlayerData::LoadData();
    PlayerData::isMusik(false);
    PlayerData::isRated(true);
    PlayerData::isSQuestLock(false);
    EXPECT_EQ(store->GetInt("isMusik"), 0);
    EXPECT_EQ(store->GetInt("isRated"), 1);
    EXPECT_EQ(store->GetInt("isSQuestLock"), 0);
    EXPECT_EQ(OnDisk("isMusik"), -1);  // not flushed
    EXPECT_FALSE(PlayerData::isMusik());

    // A flush writes out the whole store, not just the key being set, so isMusik reaches the disk
    // here too.
    PlayerData::goldStars(9);  // flushes, taking the earlier writes with it
    EXPECT_EQ(OnDisk("goldStars"), 9);
    EXPECT_EQ(OnDisk("isMusik"), 0);

    // Setters on a level record flush at once. The key is built from the world's prefix and the
    // level number, as in sqLevelAccess9 below.
    PlayerData::levelsData[4].stars(2);
    EXPECT_EQ(OnDisk("LevelStars4"), 2);
    PlayerData::sQuestLevelsData[9].access(LevelAccessType::done);
    EXPECT_EQ(OnDisk("sqLevelAccess9"), 2);
}

// The setter works the other way round from its name: passing true stores 3, after which the
// getter returns false, and passing false writes nothing. Any other stored number, such as 2,
// still reads as true.
TEST_F(PlayerDataTest, NewInfoMoreGamesIsTrueUntilThreeIsStored) {
    PlayerData::LoadData();
    EXPECT_TRUE(PlayerData::newInfoMoreGames());
    PlayerData::newInfoMoreGames(false);
    EXPECT_TRUE(PlayerData::newInfoMoreGames());
    EXPECT_FALSE(store->HasKey("newInfoMoreGamesTag"));
    PlayerData::newInfoMoreGames(true);
    EXPECT_FALSE(PlayerData::newInfoMoreGames());
    EXPECT_EQ(store->GetInt("newInfoMoreGamesTag"), 3);

    store->SetInt("newInfoMoreGamesTag", 2);
    PlayerData::LoadData();
    EXPECT_TRUE(PlayerData::newInfoMoreGames());
    store->SetInt("newInfoMoreGamesTag", 3);
    PlayerData::LoadData();
    EXPECT_FALSE(PlayerData::newInfoMoreGames());
}

TEST_F(PlayerDataTest, AllPlayerStarsCountSumsEveryWorldIndexZeroIncluded) {
    store->SetInt("LevelStars0", 1);
    store->SetInt("LevelStars5", 3);
    store->SetInt("uwLevelStars255", 2);
    store->SetInt("spLevelStars1", 4);
    store->SetInt("sqLevelStars0", 5);
    PlayerData::LoadData();
    // 1 from index 0 and 3 from index 5 make 4. The other worlds add 2, 4 and 5, which gives 15 in
    // all.
    EXPECT_EQ(PlayerData::StarsCount(PlayerData::levelsData), 4);
    EXPECT_EQ(PlayerData::AllPlayerStarsCount(), 15);
}

TEST_F(PlayerDataTest, LongLevelTextsAreKeptPerLevel) {
    EXPECT_EQ(PlayerData::LoadLongLevel(7), "");
    PlayerData::SaveLongLevel("abc", 7);
    EXPECT_EQ(PlayerData::LoadLongLevel(7), "abc");
    EXPECT_EQ(store->GetString("longLevelsDtataTag7"), "abc");
    EXPECT_EQ(PlayerData::LoadLongLevel(8), "");
}

// A missing key reads as true, but a stored value is true only when it is 1, so 5 reads as false.
TEST_F(PlayerDataTest, BoolPrefsReadsAtOnceAndWritesOneOrZero) {
    BoolPrefs missing(store.get(), "HelpShiftControlNotShow");
    EXPECT_TRUE(missing.val());
    missing.val(false);
    EXPECT_EQ(store->GetInt("HelpShiftControlNotShow"), 0);
    EXPECT_EQ(OnDisk("HelpShiftControlNotShow"), -1);  // no flush
    // A new object on the same store sees the 0 although it was not flushed, because both go
    // through the store's memory.
    EXPECT_FALSE(BoolPrefs(store.get(), "HelpShiftControlNotShow").val());
    store->SetInt("other", 5);
    EXPECT_FALSE(BoolPrefs(store.get(), "other").val());

    EXPECT_TRUE(PlayerData::isNotClickedDecay().val());
    EXPECT_EQ(PlayerData::isNotClickedDecay().tag, "isNotClickedDecay");
    PlayerData::isNotClickedDecay().val(false);
    EXPECT_EQ(store->GetInt("isNotClickedDecay"), 0);
}

TEST_F(PlayerDataTest, LoadDataRaisesOnDataLoaded) {
    EventManager::Clear();
    Counter counter;
    EventManager::Subscribe(PlayerData::eOnDataLoaded, {&counter, &Counter::OnLoaded});
    // When earlier tests in this process have loaded data, this also shows that setting a store
    // clears the loaded flag.
    EXPECT_FALSE(PlayerData::IsLoaded());
    PlayerData::LoadData();
    EXPECT_TRUE(PlayerData::IsLoaded());
    EXPECT_EQ(counter.calls, 1);
    // The subscription points at the local counter, so it has to be dropped before the test
    // returns.
    EventManager::Clear();
    EXPECT_EQ(PlayerData::eOnDataLoaded, "OnDataLoaded");
}

TEST_F(PlayerDataTest, WithoutAStoreRecordsReadDefaultsAndWriteNothing) {
    // The fixture's store still exists but is detached, so the last two checks can prove that
    // nothing was written to it. Values set now live only in the records.
    PlayerData::SetStore(nullptr);
    PlayerData::LoadData();
    EXPECT_EQ(PlayerData::levelsData[1].access(), LevelAccessType::open);
    PlayerData::goldStars(3);
    EXPECT_EQ(PlayerData::goldStars(), 3);
    EXPECT_FALSE(store->HasKey("goldStars"));
    EXPECT_FALSE(store->HasKey("LevelAccess1"));
}
