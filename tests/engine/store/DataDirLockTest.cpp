/*
 * Checks that a directory lock admits one holder at a time, inside a process and across processes,
 * and is free again once the holder is destroyed.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "engine/store/DataDirLock.h"
#include "tests/engine/store/TempDir.h"

namespace lh {
namespace {

TEST(DataDirLockTest, OneHolderAtATimeAndFreeAgainWhenItGoes) {
    TempDir dir;
    std::optional<DataDirLock> first(std::in_place, dir.Path());
    EXPECT_EQ(first->GetState(), DataDirLock::State::Held);
    EXPECT_EQ(DataDirLock(dir.Path()).GetState(), DataDirLock::State::Busy);
    // Another process sees it held too.
    const pid_t child = ::fork();
    // The child ends with _exit so that no destructors run: otherwise it would delete the parent's
    // TempDir. Its answer travels back as the exit code, 0 for Busy and 1 for anything else.
    if (child == 0) ::_exit(DataDirLock(dir.Path()).GetState() == DataDirLock::State::Busy ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    first.reset();
    EXPECT_EQ(DataDirLock(dir.Path()).GetState(), DataDirLock::State::Held);
    EXPECT_NE(DataDirLock(dir.Path()).BusyMessage().find(dir.Path()), std::string::npos);
}

TEST(DataDirLockTest, ADirectoryThatIsNotThereCannotBeLocked) {
    TempDir dir;
    EXPECT_EQ(DataDirLock(dir.Path() + "/missing").GetState(), DataDirLock::State::Unavailable);
}

}  // namespace
}  // namespace lh
