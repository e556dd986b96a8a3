// The play command refuses every value it cannot honour with one clear line and exit 2: run
// lengths and picture times that are not numbers or far beyond an hour, input files that are
// not regular files of a bounded size, steps and points out of range, and reports that cannot
// be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandFiles.h"
#include "app/PlayCommand.h"
#include "tests/app/play/CommandLine.h"
#include "tests/game/progress/TestDir.h"

using namespace lh;

namespace {

// Level 1 for a short run unless the arguments give --seconds.
std::vector<std::string> Level1(std::vector<std::string> more) {
    std::vector<std::string> args = {"play", "--world", "simple", "--level", "1"};
    if (more.front() != "--seconds") args.insert(args.end(), {"--seconds", "0.2"});
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

}  // namespace

TEST(PlayCommand, RefusesValuesItCannotHonour) {
    TestDir dir;
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(dir.File("huge.json")) << std::string(CommandFiles::MaxInputBytes + 1, ' ');
    std::ofstream(dir.File("late.json")) << R"({"steps": [{"at": 1e10, "up": true}]})";
    std::ofstream(dir.File("nowhere.json")) << R"({"steps": [{"at": 0.1, "down": [3e38, 0]}]})";
    std::ofstream(dir.File("overflow.json")) << R"({"steps": [{"at": 0.1, "down": [1e39, 0]}]})";
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--seconds", "nan"}, "the run takes more than 0 and at most 3600 seconds"},
        {{"--seconds", "1e10"}, "the run takes more than 0 and at most 3600 seconds"},
        {{"--seconds", "-1"}, "the run takes more than 0"},
        {{"--shot", dir.File("a.png") + "@nan"}, "a shot is FILE@SECONDS"},
        {{"--shot", dir.File("a.png") + "@1e10"}, "a shot is FILE@SECONDS"},
        {{"--input", fifo}, "is not a regular file"},
        {{"--input", "/dev/zero"}, "is not a regular file"},
        {{"--input", dir.Path()}, "is not a regular file"},
        {{"--input", dir.File("huge.json")}, "is larger than 1048576 bytes"},
        {{"--input", dir.File("late.json")}, "a time in seconds from 0 to 3600"},
        {{"--input", dir.File("nowhere.json")}, "in world units (within 1e+06)"},
        {{"--input", dir.File("overflow.json")}, "in world units (within 1e+06)"},
        {{"--report", "/dev/full"}, "the report is lost"},
        {{"--report", dir.File("no/such/folder/report.json")}, "the report is lost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Result r = Linehaul(Level1(c.args));
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST(PlayCommand, PlaysAndWritesTheReport) {
    TestDir dir;
    std::ofstream(dir.File("input.json")) << R"({"steps": [{"at": 0.1, "press": "left"}]})";
    const Result r =
        Linehaul(Level1({"--input", dir.File("input.json"), "--report", dir.File("report.json")}));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_GT(std::filesystem::file_size(dir.File("report.json")), 100u);
}
