#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/base/Str.h"
#include "engine/core/LogCapture.h"
#include "engine/store/EncryptedStore.h"
#include "game/progress/PrefsSaveLoad.h"
#include "tests/game/progress/ModelFixture.h"
#include "tests/game/progress/TestDir.h"

using namespace lh;

namespace {

// One round of play: every fourth level is first replayed with a better result, then the
// current level is won. Each win saves once, then its last good copies.
void Play(PlayerGameModel& model) {
    const int level = model.CurrentLevel;
    if (level % 4 == 0) {
        model.SetCurrentLevel(level - 2);
        model.CurrentLevelDone(5, 7);
        model.SetCurrentLevel(level);
    }
    model.CurrentLevelDone(1 + level % 3, (level % 3) * 5);
}

// Runs in the child until it is killed; reports -1 once the model has loaded and, after every
// round, the number of solved levels it has saved.
[[noreturn]] void PlayForever(const std::string& dir, int readyFd) {
    ::alarm(20);  // never outlive a parent that died
    PlayerData::SetStore(nullptr);
    EncryptedStore sealed(dir);
    PrefsSaveLoad store(sealed);
    PlayerGameModel model(store, {TestCatalogue()}, nullptr);
    model.Initialize();
    int report = -1;
    for (;;) {
        if (::write(readyFd, &report, sizeof report) != sizeof report) ::_exit(1);
        Play(model);
        report = static_cast<int>(model.SolvedLevels.SolvedLevels.size());
    }
}

// True when `stored` is the text the model had before the child started or one it saved
// afterwards: replays the child's play on a store in memory from the text it started with.
bool IsAStateAfterSomeOperation(const std::string& before, const std::string& stored) {
    if (stored == before) return true;
    MemorySaveLoad memory;
    if (!before.empty()) memory.values["GameSaveModel"] = before;
    PlayerGameModel model(memory, {TestCatalogue()}, nullptr);
    model.Initialize();
    for (int round = 0; round < 5000; ++round) {
        for (const auto& [key, text] : memory.saves)
            if (key == "GameSaveModel" && text == stored) return true;
        memory.saves.clear();
        Play(model);
    }
    return false;
}

}  // namespace

TEST_F(ModelTest, KilledWhileWinningLevelsTheSaveIsAlwaysACompletedState) {
    TestDir dir;
    std::mt19937 random(7031);
    std::uniform_int_distribution<int> delayMicros(0, 6000);
    std::string before;  // the stored text when the child starts
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE(Cat("kill ", kill));
        int pipeFds[2];
        ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            PlayForever(dir.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Every other child is killed at any moment, the others after their first round.
        int report = 0;
        int saved = -1;  // the solved levels of the last round the child completed
        if (kill % 2 == 0) {
            for (int i = 0; i < 2; ++i)
                ASSERT_EQ(::read(pipeFds[0], &report, sizeof report), ssize_t(sizeof report));
            saved = report;
            ASSERT_GE(saved, 1);
        }
        ::usleep(delayMicros(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        while (::read(pipeFds[0], &report, sizeof report) == ssize_t(sizeof report)) saved = report;
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";

        EncryptedStore sealed(dir.Path());
        std::string stored;
        const EncryptedStore::ReadStatus read = sealed.TryGetString("GameSaveModel", stored);
        if (before.empty() && read == EncryptedStore::ReadStatus::Missing)
            continue;  // killed before the first save
        ASSERT_EQ(read, EncryptedStore::ReadStatus::Ok);
        ASSERT_TRUE(IsAStateAfterSomeOperation(before, stored));

        PrefsSaveLoad store(sealed);
        LogCapture log;
        PlayerGameModel model(store, {TestCatalogue()}, nullptr);
        model.Initialize();
        ASSERT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_EQ(model.Serialize(), stored);
        EXPECT_GE(static_cast<int>(model.SolvedLevels.SolvedLevels.size()),
                  saved);  // completed rounds stay saved
        before = stored;
    }
}
