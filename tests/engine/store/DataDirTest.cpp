/*
 * Checks how the data directory is chosen from an override and the environment, and how it is then
 * created. Resolve picks a path, Create makes it, and Prepare does both and answers with the path,
 * or an empty string on failure. The tests change process-wide environment variables, so the
 * fixture records them before each test and restores them afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include "engine/core/LogCapture.h"
#include "engine/store/DataDir.h"
#include "tests/engine/store/TempDir.h"

using namespace lh;

namespace {

// Sets or clears the variables the resolution reads and puts them back afterwards.
class DataDirTest : public testing::Test {
protected:
    // The position in this array links a name to its saved value in _saved, so both must be walked
    // in the same order.
    static constexpr const char* kNames[] = {"LINEHAUL_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // An unset variable is stored as nullopt, not as an empty string, so that TearDown can
            // unset it again instead of leaving it defined but empty.
            _saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < _saved.size(); ++i) Put(kNames[i], _saved[i] ? _saved[i]->c_str() : nullptr);
    }
    static void Put(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    static unsigned Mode(const std::string& path) {
        struct stat info {};
        // The mask keeps the permission bits and drops the file type. A failed stat gives 0, which
        // matches none of the modes expected below.
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
    }

private:
    std::vector<std::optional<std::string>> _saved;
};

}  // namespace

TEST_F(DataDirTest, ResolvesOverrideThenOwnVariableThenXdgThenHome) {
    struct Case {
        const char* override;
        const char* own;  // LINEHAUL_DATA_DIR; null = unset
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Empty and unset variables are both passed over. A relative path is accepted from
    // LINEHAUL_DATA_DIR but not from XDG_DATA_HOME: "relative/own" is returned as it is, while
    // "relative/xdg" falls through to HOME.
    const Case cases[] = {
        {"/cli", "/own", "/xdg", "/home/p", "/cli"},
        {"", "/own", "/xdg", "/home/p", "/own"},
        {"", "relative/own", "/xdg", "/home/p", "relative/own"},
        {"", "", "/xdg", "/home/p", "/xdg/linehaul"},
        {"", nullptr, "/xdg", "/home/p", "/xdg/linehaul"},
        {"", nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/linehaul"},
        {"", nullptr, "", "/home/p", "/home/p/.local/share/linehaul"},
        {"", nullptr, nullptr, "/home/p", "/home/p/.local/share/linehaul"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // All three are set or cleared for every case, so nothing carries over from the case
        // before or from the machine running the test.
        Put("LINEHAUL_DATA_DIR", c.own);
        Put("XDG_DATA_HOME", c.xdg);
        Put("HOME", c.home);
        EXPECT_EQ(DataDir::Resolve(c.override), c.expected);
    }
}

TEST_F(DataDirTest, CreatesMissingLevelsPrivateAndLeavesExistingOnesAlone) {
    TempDir root;
    ::chmod(root.Path().c_str(), 0755);
    const std::string target = root.File("a/b/linehaul");
    EXPECT_TRUE(DataDir::Create(target));
    EXPECT_EQ(Mode(target), 0700u);
    EXPECT_EQ(Mode(root.File("a")), 0700u);
    EXPECT_EQ(Mode(root.Path()), 0755u);
    // Creating a directory that already exists counts as success.
    EXPECT_TRUE(DataDir::Create(target));
}

TEST_F(DataDirTest, PrepareCreatesTheResolvedDirectory) {
    TempDir root;
    Put("LINEHAUL_DATA_DIR", root.File("from-env").c_str());
    EXPECT_EQ(DataDir::Prepare(), root.File("from-env"));
    EXPECT_EQ(Mode(root.File("from-env")), 0700u);
    // LINEHAUL_DATA_DIR still points to from-env here, so this also shows that the argument wins.
    EXPECT_EQ(DataDir::Prepare(root.File("from-cli")), root.File("from-cli"));
    EXPECT_EQ(Mode(root.File("from-cli")), 0700u);
}

TEST_F(DataDirTest, AFileInTheWayIsLoggedAndRefused) {
    TempDir root;
    TempDir::Write(root.File("file"), "x");
    // The second path needs a directory where a regular file stands, so failure is covered both at
    // the last level and at a parent.
    for (const std::string& path : {root.File("file"), root.File("file/below")}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(DataDir::Create(path));
        EXPECT_EQ(DataDir::Prepare(path), "");
        EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    }
}
