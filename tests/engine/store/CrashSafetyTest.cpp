#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>

#include "engine/base/Str.h"
#include "engine/store/EncryptedStore.h"
#include "engine/store/PlainStore.h"
#include "tests/engine/store/TempDir.h"

using namespace lh;

namespace {

constexpr int kPlainKeys = 4;
const char* const kSealedKey = "GameSaveModel";

// "v<generation>-" repeated to a few KB, a different length per key.
std::string Payload(int generation, int key) {
    const std::string unit = Cat("v", generation, "-");
    std::string text;
    for (int i = 0; i < 300 + 400 * key; ++i) text += unit;
    return text;
}

// The generation a payload was written in, if it is exactly a payload for that key.
std::optional<int> GenerationOf(const std::string& text, int key) {
    const size_t dash = text.find('-');
    if (text.size() < 3 || text[0] != 'v' || dash == std::string::npos) return std::nullopt;
    const int generation = std::atoi(text.substr(1, dash - 1).c_str());
    if (Payload(generation, key) != text) return std::nullopt;
    return generation;
}

// Runs in the child until it is killed: each round writes the next generation to both stores,
// flushes them and reports the generation as saved. A third store is written and never flushed.
[[noreturn]] void WriteGenerationsForever(const std::string& dir, int reportFd) {
    ::alarm(20);  // never outlive a parent that died
    PlainStore plain(dir);
    EncryptedStore sealed(dir);
    PlainStore unflushed(dir + "/unflushed");
    unflushed.SetString("pending", "never flushed");
    for (int generation = plain.GetInt("generation") + 1;; ++generation) {
        plain.SetInt("generation", generation);
        for (int k = 0; k < kPlainKeys; ++k) plain.SetString(Cat("key", k), Payload(generation, k));
        sealed.SetString(kSealedKey, Payload(generation, kPlainKeys));
        plain.Flush();
        sealed.Flush();
        if (::write(reportFd, &generation, sizeof generation) != sizeof generation) ::_exit(1);
    }
}

// The last generation the child reported before it died.
int LastReported(int reportFd, int previous) {
    int generation = 0;
    while (::read(reportFd, &generation, sizeof generation) == sizeof generation) previous = generation;
    return previous;
}

}  // namespace

TEST(CrashSafetyTest, KilledWritersLeaveEveryKeyAtItsLastFlushedOrPreviousValue) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("unflushed"));
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> delayMicros(0, 25'000);
    int reported = 0;
    int lastGeneration = 0;
    int lastSealed = 0;
    for (int kill = 0; kill < 25; ++kill) {
        SCOPED_TRACE(Cat("kill ", kill));
        int pipeFds[2];
        ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteGenerationsForever(dir.Path(), pipeFds[1]);
        ::close(pipeFds[1]);
        // Every other kill waits for a first saved generation, so progress is certain; the rest may
        // also hit the start-up.
        if (kill % 2 == 1) {
            ASSERT_EQ(::read(pipeFds[0], &reported, sizeof reported), ssize_t(sizeof reported));
        }
        ::usleep(delayMicros(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        reported = LastReported(pipeFds[0], reported);
        ::close(pipeFds[0]);

        PlainStore plain(dir.Path());
        const int generation = plain.GetInt("generation");
        // Everything reported as flushed is there; at most the flush in progress went further than
        // what was known before (the previous writer's last flush may not have been reported).
        EXPECT_GE(generation, reported);
        EXPECT_LE(generation, std::max(reported, lastGeneration) + 1);
        EXPECT_GE(generation, lastGeneration);
        lastGeneration = generation;
        for (int k = 0; k < kPlainKeys; ++k) {
            const std::string key = Cat("key", k);
            if (generation == 0) {
                EXPECT_FALSE(plain.HasKey(key));
                continue;
            }
            // One flush is one transaction: every key is from the same generation.
            EXPECT_EQ(GenerationOf(plain.GetString(key), k), generation) << key;
        }

        EncryptedStore sealed(dir.Path());
        std::string text;
        const EncryptedStore::ReadStatus read = sealed.TryGetString(kSealedKey, text);
        if (read == EncryptedStore::ReadStatus::Missing) {
            EXPECT_LE(generation, 1);
        } else {
            ASSERT_EQ(read, EncryptedStore::ReadStatus::Ok);
            // The sealed store is flushed right after the plain one, so it holds every reported
            // generation, never goes back, and never runs ahead of the plain store.
            const std::optional<int> sealedGeneration = GenerationOf(text, kPlainKeys);
            ASSERT_TRUE(sealedGeneration.has_value());
            EXPECT_GE(*sealedGeneration, std::max(reported, lastSealed));
            EXPECT_LE(*sealedGeneration, generation);
            lastSealed = *sealedGeneration;
        }
        EXPECT_FALSE(PlainStore(dir.File("unflushed")).HasKey("pending"));
    }
    EXPECT_GE(reported, 12);
}
