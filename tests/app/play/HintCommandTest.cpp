// The hint subcommands: record writes a winning solution's strokes as the level's hint file and
// refuses what would write a wrong one; convert re-encodes legacy Windows-1252 files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/hints/LinesContainer.h"
#include "tests/app/play/CommandLine.h"
#include "tests/game/progress/TestDir.h"

using namespace lh;

namespace {

const std::string kLevel1 = std::string(LINEHAUL_SOURCE_DIR) + "/tests/solutions/level01.json";
const std::string kLevel11 = std::string(LINEHAUL_SOURCE_DIR) + "/tests/solutions/level11.json";

// A file that cannot be opened reads as empty text, so a missing hint shows up as a failed FromXml
// in the tests below.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HintCommand, RecordWritesTheStrokesOfAWinningSolution) {
    TestDir dir;
    // --out names a folder; the command picks the file name in it from the level, here help11.
    const Result r = Linehaul({"hint", "record", "--world", "simple", "--level", "11", "--input", kLevel11,
                               "--out", dir.Path(), "--data-dir", dir.File("data")});
    ASSERT_EQ(r.code, 0) << r.err;
    LinesContainer hint;
    std::string error;
    ASSERT_TRUE(hint.FromXml(Read(dir.File("help11")), &error)) << error;
    ASSERT_FALSE(hint.lines.empty());
    // The stroke's accepted points: a straight ramp keeps its two ends, where the finger went down.
    ASSERT_GE(hint.lines[0].line.size(), 2u);
    EXPECT_NEAR(hint.lines[0].line[0].x, 3.49f, 0.01f);
    EXPECT_NEAR(hint.lines[0].line[0].y, -1.156f, 0.01f);
    EXPECT_EQ(hint.lines[0].line[0].z, 0);
}

TEST(HintCommand, RecordRefusesWhatWouldWriteAWrongHint) {
    TestDir dir;
    // The first input is well formed but has no strokes, so it is played and does not win; the
    // second breaks off after its brace and fails as an input file.
    std::ofstream(dir.File("nothing.json")) << R"({"steps": []})";
    std::ofstream(dir.File("broken.json")) << "{";
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"--world", "simple", "--level", "2", "--input", kLevel1}, 2, "does not win level 2"},
        {{"--world", "simple", "--level", "1", "--input", dir.File("nothing.json"), "--seconds", "0.5"},
         2,
         "does not win"},
        {{"--world", "moon", "--level", "1", "--input", kLevel1}, 2, "unknown world 'moon'"},
        {{"--world", "simple", "--level", "1", "--input", dir.File("broken.json")}, 2, "input file"},
        {{"--world", "simple", "--level", "1", "--input", dir.File("missing.json")}, 2, "input file"},
        {{"--world", "simple", "--level", "1"}, 2, "--input is required"},
        {{"--world", "simple", "--level", "999", "--input", kLevel1}, 3, ""},
    };
    // Each case adds its arguments to the same beginning. Wrong input ends with 2, a level that
    // does not exist with 3. The empty text of the level 999 case is found in whatever was
    // printed, so there only the code and the absent output count.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> args = {"hint",          "record",     "--out",
                                         dir.File("out"), "--data-dir", dir.File("data")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = Linehaul(args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // The whole output folder must be absent, so a refusal has to come before anything is
        // created. All cases share this path, and a folder left by one would fail the later ones
        // too.
        EXPECT_FALSE(std::filesystem::exists(dir.File("out"))) << "a hint was written";
    }
}

TEST(HintCommand, ConvertReencodesOneOrTheWholeLegacyRun) {
    TestDir dir;
    std::filesystem::create_directories(dir.File("Help"));
    // FC and DF are u-umlaut and sharp s in Windows-1252 but not valid UTF-8, although the header
    // claims UTF-8. The literal is split before the e because e is a hex digit and would otherwise
    // be read as part of the DF escape.
    const std::string legacy =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><!-- Gr\xFC\xDF"
        "e --><LinesContainer>"
        "<lines><LineRecord><line><Vector3><x>1</x><y>2</y><z>0</z></Vector3></line>"
        "</LineRecord></lines></LinesContainer>";
    // The gap after 4 is deliberate: it shows where converting the whole run ends.
    for (int n : {3, 4, 9})
        std::ofstream(dir.File("Help/help" + std::to_string(n)), std::ios::binary) << legacy;

    // Without --to, the result goes to Help/New under the source folder and gets a .txt ending.
    Result r = Linehaul({"hint", "convert", "--from", dir.Path(), "--level", "9"});
    ASSERT_EQ(r.code, 0) << r.err;
    LinesContainer one;
    ASSERT_TRUE(one.FromXml(Read(dir.File("Help/New/help9.txt"))));
    EXPECT_EQ(one.lines.size(), 1u);

    // Without --level the run goes through help4, reports the missing help5 with exit 3 and never
    // reaches help9. What was converted before the gap stays on disk.
    r = Linehaul({"hint", "convert", "--from", dir.Path(), "--to", dir.File("all")});
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("Help/help5"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.File("all/help4.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("all/help9.txt")));

    // A source folder that does not exist is a usage error, 2; a single level without its file is
    // 3, like the gap above.
    EXPECT_EQ(Linehaul({"hint", "convert", "--from", dir.File("nowhere")}).code, 2);
    EXPECT_EQ(Linehaul({"hint", "convert", "--from", dir.Path(), "--level", "5"}).code, 3);
}

TEST(HintCommand, HelpAndMissingSubcommand) {
    // Help arrives as a CLI::Success exception, which the helper turns into exit 0 with the text
    // on standard output.
    for (const char* sub : {"record", "convert"}) {
        const Result r = Linehaul({"hint", sub, "--help"});
        EXPECT_EQ(r.code, 0);
        EXPECT_NE(r.out.find("--level"), std::string::npos) << r.out;
    }
    EXPECT_EQ(Linehaul({"hint"}).code, 2);
}

}  // namespace
