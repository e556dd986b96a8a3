// Saved progress against unlucky disks and players: a damaged key file, a store that lost its
// file or the end of its log, a second game on the same directory and a directory that cannot
// be written. The game stays playable, keeps what it cannot read, and loses no completed level.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/store/DataDirLock.h"
#include "engine/store/EncryptedStore.h"
#include "game/progress/PlayerGameModel.h"
#include "game/scenes/GameServices.h"
#include "game/scenes/LevelRun.h"
#include "tests/game/progress/TestDir.h"

using namespace lh;
namespace fs = std::filesystem;

namespace {

// The game's services over a data directory for one scope, as a run opens them.
struct Game {
    explicit Game(const std::string& dir) { started = services.Start(engine, dir); }
    ~Game() { services.Stop(engine); }
    GameServices services{LINEHAUL_ASSETS_DIR};
    Engine engine;
    bool started = false;
};

// Solves levels 1 and 2 of the first world, as two won levels save it.
void SolveTwoLevels(const std::string& dir) {
    Game game(dir);
    ASSERT_TRUE(game.started);
    game.services.Player().CurrentLevelDone(3, 10);
    game.services.Player().CurrentLevelDone(2, 0);
}

size_t Solved(Game& game) {
    return game.services.Player().SolvedLevels.SolvedLevels.size();
}

void CopyFiles(const std::string& from, const std::string& to) {
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(to) / entry.path().filename());
}

}  // namespace

TEST(SavedProgressFaults, ADamagedKeyFileKeepsTheGamePlayableAndKeepsWhatItSealed) {
    const struct {
        const char* name;
        void (*damage)(const std::string& key);
    } cases[] = {
        {"short", [](const std::string& key) { std::ofstream(key, std::ios::trunc) << "12345"; }},
        {"empty", [](const std::string& key) { std::ofstream(key, std::ios::trunc); }},
        {"a directory",
         [](const std::string& key) {
             fs::remove(key);
             fs::create_directory(key);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDir dir;
        SolveTwoLevels(dir.Path());
        const std::string key = dir.File("save.key");
        c.damage(key);
        LogCapture log;
        {
            Game game(dir.Path());
            ASSERT_TRUE(game.started);
            PlayerGameModel& player = game.services.Player();
            // Fresh progress, complete: a garage to drive, level 1 open.
            EXPECT_EQ(player.CurrentLevel, 1);
            ASSERT_NE(player.GarageModel, nullptr);
            EXPECT_FALSE(player.GarageModel->VehicleGarageModels.empty());
            ASSERT_NE(player.InventoryModel, nullptr);
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, "it is kept as '" + key + ".damaged'"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "starting new progress"));
        EXPECT_TRUE(fs::exists(key + ".damaged"));
        EXPECT_EQ(fs::file_size(key), 32u);
        // The text sealed with the old key is kept, and the new progress saves and loads again.
        EncryptedStore store(dir.Path());
        EXPECT_TRUE(store.HasKey(PlayerGameModel::SAVE_UNREADABLE_KEY));
        std::string text;
        EXPECT_EQ(store.TryGetString(PlayerGameModel::SAVE_GAME_KEY, text), EncryptedStore::ReadStatus::Ok);
    }
}

TEST(SavedProgressFaults, AStoreThatLostDataIsRestoredFromTheCopyOutsideIt) {
    const struct {
        const char* name;
        // Makes `to` a copy of `from` that lost data; `from` is open in a running game.
        void (*lose)(const std::string& from, const std::string& to);
    } cases[] = {
        {"save.sqlite cut to 0 bytes",
         [](const std::string& from, const std::string& to) {
             CopyFiles(from, to);
             fs::resize_file(fs::path(to) / "save.sqlite", 0);
             fs::remove(fs::path(to) / "save.sqlite-wal");
         }},
        {"its log cut short",
         [](const std::string& from, const std::string& to) {
             CopyFiles(from, to);
             const fs::path wal = fs::path(to) / "save.sqlite-wal";
             ASSERT_TRUE(fs::exists(wal));
             fs::resize_file(wal, fs::file_size(wal) / 3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDir running, copy;
        {
            // Copied while the game runs: the latest commits are still in the log.
            Game game(running.Path());
            ASSERT_TRUE(game.started);
            for (int level = 0; level < 4; ++level) game.services.Player().CurrentLevelDone(3, 0);
            c.lose(running.Path(), copy.Path());
        }
        LogCapture log;
        Game game(copy.Path());
        ASSERT_TRUE(game.started);
        EXPECT_EQ(Solved(game), 4u);
        EXPECT_EQ(game.services.Player().CurrentLevel, 5);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "4 solved levels, level 5")) << c.name;
    }
}

TEST(SavedProgressFaults, ASecondGameOnTheDirectoryIsToldSoAndTouchesNothing) {
    TestDir dir;
    SolveTwoLevels(dir.Path());
    const auto before = fs::last_write_time(dir.File("save.sqlite"));
    const DataDirLock first(dir.Path());
    ASSERT_EQ(first.GetState(), DataDirLock::State::Held);
    EXPECT_EQ(DataDirLock(dir.Path()).GetState(), DataDirLock::State::Busy);
    LevelRunOptions o;
    o.assetsRoot = LINEHAUL_ASSETS_DIR;
    o.dataDir = dir.Path();
    o.seconds = 0.2f;
    Json report;
    LogCapture log;
    EXPECT_EQ(LevelRun::Run(o, report), LevelRun::BadInput);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Another Linehaul is using the data directory " + dir.Path()));
    EXPECT_EQ(fs::last_write_time(dir.File("save.sqlite")), before);
    EXPECT_FALSE(fs::exists(dir.File("save.sqlite-wal")));
}

namespace {

// Makes a directory read-only for this process for one scope: a mode without write bits, or
// for root (whom modes do not stop) a read-only bind mount over it. Ok() is false when neither
// works here.
class ReadOnly {
public:
    explicit ReadOnly(const std::string& dir) : _dir(dir) {
        if (::geteuid() != 0) {
            _ok = ::chmod(dir.c_str(), 0500) == 0;
            return;
        }
        _mounted = ::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) == 0;
        _ok = _mounted &&
              ::mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnly() {
        if (_mounted) ::umount(_dir.c_str());
        if (::geteuid() != 0) ::chmod(_dir.c_str(), 0700);
    }
    bool Ok() const { return _ok; }

private:
    std::string _dir;
    bool _mounted = false;
    bool _ok = false;
};

}  // namespace

TEST(SavedProgressFaults, AReadOnlyDirectoryShowsTheProgressAndNeverPaysAFirstSolveAgain) {
    TestDir dir;
    SolveTwoLevels(dir.Path());
    ReadOnly readOnly(dir.Path());
    if (!readOnly.Ok()) GTEST_SKIP() << "no way to make a read-only directory here";
    LogCapture log;
    Game game(dir.Path());
    ASSERT_TRUE(game.started);
    PlayerGameModel& player = game.services.Player();
    EXPECT_EQ(Solved(game), 2u);
    EXPECT_EQ(player.CurrentLevel, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be saved"));
    const int coins = player.Coins.Value();
    // Level 1 again with the same stars: no first-solve bonus, no level coins either.
    player.SetCurrentLevel(1);
    const LevelGain gain = player.CurrentLevelDone(3, 25);
    EXPECT_EQ(gain.coins, 0);
    EXPECT_EQ(player.Coins.Value(), coins);
}
