/*
 * Checks how strokes are written as XML and read back, from the text of a single float, through
 * whole documents and their encodings, to hint numbers and the reading, saving and converting of
 * files. The float and XML tests work on strings in memory, while those built on HintFiles get a
 * folder under the system's temp directory, made before the test and removed after it. A failed
 * read must leave the container empty, whatever it held before.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/serialization/Xml.h"
#include "game/hints/LinesContainer.h"

namespace lh {
namespace {

namespace fs = std::filesystem;

// The UTF-8 byte order mark, which the writer puts first and the reader accepts but does not
// require.
constexpr const char* kBom = "\xEF\xBB\xBF";

// Takes the coordinates as text, so that tests can use forms the writer would not produce, such as
// "1,5" or " 1 ".
std::string Point(const char* x, const char* y, const char* z = "0") {
    return std::string("<Vector3><x>") + x + "</x><y>" + y + "</y><z>" + z + "</z></Vector3>";
}

// A temporary resource tree with a Help folder.
class HintFiles : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("lh-hints-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The test's name is part of the path, so tests do not share files, and anything left by
        // an aborted run is removed first.
        fs::remove_all(root);
        fs::create_directories(root / "Help");
    }
    void TearDown() override { fs::remove_all(root); }
    // The name is relative to root and its folder must exist, as a stream does not create folders.
    // Binary mode keeps the bytes exactly as given, which the encoding tests rely on.
    void Put(const std::string& name, const std::string& bytes) {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    // A file that cannot be opened gives an empty string and no error.
    std::string Get(const fs::path& path) {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    fs::path root;
};

// The exponent is written with a capital E, a sign and at least two digits. The shorter form wins,
// so 100000 is written as 1E+05, while 12.345678 needs all its digits to read back as the same
// float.
TEST(XmlFloatText, ShortestRoundTripAndSchemaSpecials) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {1e-5f, "1E-05"},
        {-2.5f, "-2.5"},
        {0, "0"},
        {-0.0f, "-0"},
        {100000.f, "1E+05"},
        {12.345678f, "12.345678"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {-std::numeric_limits<float>::infinity(), "-INF"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlFloatText(c.value), c.text);
        float back = 0;
        ASSERT_TRUE(ParseXmlFloat(c.text, back)) << c.text;
        // NaN does not equal itself, so it needs its own check. The other values are compared by
        // their bits, because == would take -0 for 0.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(back));
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(c.value)) << c.text;
    }
}

TEST(XmlFloatText, ReadsSchemaFormsAndRefusesOthers) {
    // White space around the number, a leading plus and a missing digit on one side of the point
    // are all accepted.
    const char* good[] = {"1e-05", " 3.5\n", "+7", "-.5", "5.", "1E3"};
    for (const char* t : good) {
        float v;
        EXPECT_TRUE(ParseXmlFloat(t, v)) << t;
    }
    // INF and NaN count only in that spelling, and a comma is no decimal point. 1e99 is beyond the
    // range of a float and is refused, not turned into infinity.
    const char* bad[] = {"", "inf", "nan", "Infinity", "1,5", "0x10", "1e", "abc", "1e99", "+-1", "2 3"};
    for (const char* t : bad) {
        float v;
        EXPECT_FALSE(ParseXmlFloat(t, v)) << t;
    }
}

TEST(LinesContainerXml, WritesBomDeclarationIndentAndNamespaces) {
    LinesContainer c;
    // One stroke with a single point and one with none. The empty stroke still gets its own
    // record, so the number of strokes and their order survive.
    c.lines = {{{{1.5f, -2, 0}}}, {}};
    const std::string expected = std::string(kBom) +
                                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                 "<LinesContainer xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                 "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
                                 "  <lines>\n"
                                 "    <LineRecord>\n"
                                 "      <line>\n"
                                 "        <Vector3>\n"
                                 "          <x>1.5</x>\n"
                                 "          <y>-2</y>\n"
                                 "          <z>0</z>\n"
                                 "        </Vector3>\n"
                                 "      </line>\n"
                                 "    </LineRecord>\n"
                                 "    <LineRecord>\n"
                                 "      <line />\n"
                                 "    </LineRecord>\n"
                                 "  </lines>\n"
                                 "</LinesContainer>\n";
    EXPECT_EQ(c.ToXml(), expected);
    EXPECT_NE(LinesContainer{}.ToXml().find("<lines />"), std::string::npos);
}

TEST(LinesContainerXml, SaveAndReadRoundTripIsBitExact) {
    LinesContainer c;
    // Values that text easily loses: fractions with no exact binary form, the sign of zero, the
    // infinities, and numbers below the normal float range such as -1e-38.
    const float odd[] = {0.1f,
                         1e-5f,
                         -1e-38f,
                         123456.79f,
                         1.0f / 3,
                         -0.0f,
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::denorm_min(),
                         7e22f};
    for (int s = 0; s < 3; ++s) {
        LineRecord r;
        for (int i = 0; i < 40; ++i) {
            // Adding s starts each stroke at another value of the list: stroke 0 begins with 0.1
            // and stroke 2 with -1e-38. Forty points go through the ten values four times.
            const float a = odd[(i + s) % 10], b = static_cast<float>(i) * 0.37f - s * 1.1f;
            r.line.push_back({a, b, 0});
        }
        c.lines.push_back(r);
    }
    c.lines.push_back({});  // an empty stroke stays an empty stroke
    c.lines.push_back({{{4, 5, 0}}});
    LinesContainer back;
    ASSERT_TRUE(back.FromXml(c.ToXml()));
    ASSERT_EQ(back.lines.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) {
        ASSERT_EQ(back.lines[i].line.size(), c.lines[i].line.size());
        for (size_t j = 0; j < c.lines[i].line.size(); ++j) {
            const Vec3 a = c.lines[i].line[j], b = back.lines[i].line[j];
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.x), std::bit_cast<std::uint32_t>(b.x));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.y), std::bit_cast<std::uint32_t>(b.y));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a.z), std::bit_cast<std::uint32_t>(b.z));
        }
    }
    // Writing the copy must give the same text, so reading a file and saving it again does not
    // alter it.
    EXPECT_EQ(back.ToXml(), c.ToXml());
}

TEST(LinesContainerXml, ReadsWhatOtherWritersProduce) {
    // Closes the LinesContainer element itself, so a case only has to supply what comes before it.
    // The second point carries NaN and both infinities.
    const std::string body = "<lines><LineRecord><line>" + Point("1", "2") + Point("NaN", "-INF", "INF") +
                             "</line></LineRecord></lines></LinesContainer>";
    struct Case {
        const char* name;
        std::string text;
        size_t lines;
    };
    const std::string xsi = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    const std::string xsd = "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";
    const std::string decl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    // The namespaces may come in either order or be left out, and a missing or empty lines element
    // means no strokes, not an error. The last two cases hold a byte in a comment (0xFC, 0xE9)
    // that is not valid UTF-8 there, and they must still read under their declared encodings.
    const Case cases[] = {
        {"xsi then xsd", kBom + decl + "<LinesContainer " + xsi + " " + xsd + ">" + body, 1},
        {"xsd then xsi", kBom + decl + "<LinesContainer " + xsd + " " + xsi + ">" + body, 1},
        {"no namespaces, no BOM, no declaration", "<LinesContainer>" + body, 1},
        {"tabs and CRLF between elements",
         decl + "\r\n<LinesContainer>\r\n\t<lines>\r\n\t\t<LineRecord>\r\n\t\t\t<line>" + Point(" 1 ", "2") +
             Point("NaN", "-INF", "INF") +
             "</line>\r\n\t\t</LineRecord>\r\n\t</lines>\r\n</LinesContainer>\r\n",
         1},
        {"no lines element", kBom + decl + "<LinesContainer " + xsi + " />", 0},
        {"empty lines element", decl + "<LinesContainer><lines /></LinesContainer>", 0},
        {"windows-1252 declared",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><!-- Z\xFCge --><LinesContainer>" + body, 1},
        {"iso-8859-1 declared",
         "<?xml version='1.0' encoding='ISO-8859-1'?><!-- \xE9 --><LinesContainer>" + body, 1},
    };
    for (const Case& c : cases) {
        LinesContainer container;
        std::string error;
        ASSERT_TRUE(container.FromXml(c.text, &error)) << c.name << ": " << error;
        ASSERT_EQ(container.lines.size(), c.lines) << c.name;
        // Without strokes there is no index 0 to look at.
        if (c.lines == 0) continue;
        ASSERT_EQ(container.lines[0].line.size(), 2u) << c.name;
        EXPECT_EQ(container.lines[0].line[0].x, 1) << c.name;
        EXPECT_TRUE(std::isnan(container.lines[0].line[1].x)) << c.name;
        EXPECT_EQ(container.lines[0].line[1].y, -std::numeric_limits<float>::infinity()) << c.name;
        EXPECT_EQ(container.lines[0].line[1].z, std::numeric_limits<float>::infinity()) << c.name;
    }
}

TEST(LinesContainerXml, ReadsUtf16ByItsByteOrderMark) {
    LinesContainer c;
    c.lines = {{{{3, 4, 0}}}};
    // Cuts off the three bytes of the UTF-8 mark; FF FE, the mark of little-endian UTF-16, takes
    // their place. The text still declares utf-8, so the mark has to win over the declaration.
    std::string utf8 = c.ToXml().substr(3);
    std::string utf16 = "\xFF\xFE";
    for (char ch : utf8) {
        // The document is plain ASCII, so the low byte is the character itself and the high byte
        // is zero.
        utf16 += ch;
        utf16 += '\0';
    }
    LinesContainer back;
    std::string error;
    ASSERT_TRUE(back.FromXml(utf16, &error)) << error;
    ASSERT_EQ(back.lines.size(), 1u);
    EXPECT_EQ(back.lines[0].line[0].y, 4);
}

TEST(LinesContainerXml, RefusesBrokenFilesAndLeavesNoStrokes) {
    // Ends after the first record. The truncated case closes the lines element but not the
    // container.
    const std::string ok =
        "<LinesContainer><lines><LineRecord><line>" + Point("1", "2") + "</line></LineRecord>";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"truncated", ok + "</lines>"},
        {"not xml", "hello"},
        {"empty", ""},
        {"other root", "<Lines><lines /></Lines>"},
        {"a comma decimal", "<LinesContainer><lines><LineRecord><line>" + Point("1,5", "2") +
                                "</line></LineRecord></lines></LinesContainer>"},
        {"a missing z",
         "<LinesContainer><lines><LineRecord><line><Vector3><x>1</x><y>2</y></Vector3>"
         "</line></LineRecord></lines></LinesContainer>"},
        {"an unknown encoding", "<?xml version=\"1.0\" encoding=\"no-such-code\"?><LinesContainer />"},
    };
    for (const Case& c : cases) {
        LinesContainer container;
        // A stroke put in beforehand shows that a failed read also clears the old content.
        container.lines = {{{{9, 9, 0}}}};
        std::string error;
        EXPECT_FALSE(container.FromXml(c.text, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_TRUE(container.lines.empty()) << c.name;
    }
}

TEST(LinesContainerNumber, WorldsOffsetTheLevelNumber) {
    struct Case {
        LevelsWorlds world;
        int level, number;
    };
    // Underwater adds 1000 and space adds 2000. Both simple and sQuest keep the plain number, so
    // their levels share hints: level 12 gives 12 in either.
    const Case cases[] = {{LevelsWorlds::simple, 12, 12},
                          {LevelsWorlds::underwater, 12, 1012},
                          {LevelsWorlds::space, 12, 2012},
                          {LevelsWorlds::sQuest, 12, 12}};
    for (const Case& c : cases) EXPECT_EQ(LinesContainer::HintNumber(c.world, c.level), c.number);
    EXPECT_EQ(LinesContainer::FileName(1003), "help1003");
}

TEST_F(HintFiles, ReadNamesTheResourceByHintNumber) {
    LinesContainer one;
    one.lines = {{{{1, 1, 0}}}};
    LinesContainer two;
    two.lines = {{{{2, 2, 0}}}, {{{3, 3, 0}}}};
    ASSERT_TRUE(one.Save(root / "Help", 12));
    ASSERT_TRUE(two.Save(root / "Help", 1003));
    EXPECT_TRUE(fs::is_regular_file(root / "Help" / "help1003"));
    Resources resources(root);
    LinesContainer c;
    ASSERT_TRUE(c.Read(resources, 1003));
    EXPECT_EQ(c.lines.size(), 2u);
    // The second read replaces the two strokes of the first; adding to them would give three.
    ASSERT_TRUE(c.Read(resources, 12));
    EXPECT_EQ(c.lines.size(), 1u);
}

TEST_F(HintFiles, MissingOrBrokenHintLeavesTheContainerEmpty) {
    // Hint 5 breaks off after its opening tags and hint 6 has no file; both must fail in the same
    // way.
    Put("Help/help5", "<LinesContainer><lines>");
    Resources resources(root);
    for (int number : {5, 6}) {
        LinesContainer c;
        c.lines = {{{{1, 1, 0}}}};
        EXPECT_FALSE(c.Read(resources, number));
        EXPECT_TRUE(c.lines.empty());
    }
}

TEST_F(HintFiles, SaveReplacesAnExistingFileWhole) {
    // The longer file is written first, so a save that did not cut the old file off would leave
    // part of the 20 strokes behind the short document.
    LinesContainer big;
    big.lines.assign(20, {{{1, 2, 0}, {3, 4, 0}}});
    ASSERT_TRUE(big.Save(root / "Help", 7));
    LinesContainer none;
    ASSERT_TRUE(none.Save(root / "Help", 7));
    EXPECT_EQ(Get(root / "Help" / "help7"), none.ToXml());
}

// The bytes 0x80 and 0xDF are the euro sign and the sharp s in code page 1252 but are not valid
// UTF-8 here, so the declared encoding cannot be followed. The literal is split after \xDF because
// a hex escape would take the following e as another digit.
TEST_F(HintFiles, ConvertReencodesWindows1252AsUtf8WithBom) {
    // Legacy files were written in code page 1252 whatever they declared.
    Put("Help/help3",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><!-- \x80 Stra\xDF"
        "e --><LinesContainer><lines>"
        "<LineRecord><line>" +
            Point("0.5", "1E-05") + "</line></LineRecord></lines></LinesContainer>");
    Resources resources(root);
    LinesContainer c;
    // The New folder is not there yet, so Convert has to make it. The result gets the extension
    // .txt, which the source file does not have.
    ASSERT_TRUE(c.Convert(resources, 3, root / "New"));
    const std::string out = Get(root / "New" / "help3.txt");
    EXPECT_EQ(out.substr(0, 3), kBom);
    LinesContainer back;
    ASSERT_TRUE(back.FromXml(out));
    ASSERT_EQ(back.lines.size(), 1u);
    EXPECT_EQ(back.lines[0].line[0].y, 1e-5f);
}

TEST_F(HintFiles, ConvertAllStopsAtTheFirstMissingNumber) {
    // Numbers 1 and 2 are absent as well and do not stop the run, so counting starts at 3. It
    // converts 3 and 4, returns false at the missing 5 and never gets to 6.
    for (int n : {3, 4, 6}) Put("Help/help" + std::to_string(n), "<LinesContainer />");
    Resources resources(root);
    LinesContainer c;
    EXPECT_FALSE(c.ConvertAll(resources, root / "New"));
    EXPECT_TRUE(fs::exists(root / "New" / "help3.txt"));
    EXPECT_TRUE(fs::exists(root / "New" / "help4.txt"));
    EXPECT_FALSE(fs::exists(root / "New" / "help6.txt"));
}

}  // namespace
}  // namespace lh
