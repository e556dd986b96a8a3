/*
 * Checks how values in a JSON object are read into typed C++ variables, from numbers and colours
 * to lists, nested structs and enums. A test parses a small document, builds a reader over it with
 * a context and an owner name for the messages, and reads into variables that already hold a
 * value. A refused value returns false, logs an error and leaves the variable alone, so result,
 * variable and captured log are checked together. Unread keys at the top level are reported by
 * ReportUnknownFields, which has to come after the reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/resources/FieldReader.h"

using namespace lh;
using nlohmann::json;

namespace {

// The gap between 1 and 5 lets a test tell an enumerator's value from its position in the list.
enum class Mode { Idle = 0, Drive = 1, Brake = 5 };

struct Gear {
    float ratio = 1;
    int teeth = 10;
};
// No test calls this itself; it tells the reader which keys a Gear has, alone or in a list. A key
// not read here, such as "spin", is reported as unknown.
void ReadFields(const FieldReader& f, Gear& g) {
    f.Read("ratio", g.ratio);
    f.Read("teeth", g.teeth);
}

// Reads {"v": <valueText>} into `out`; true when the reader accepted it.
template <class T>
bool ReadValue(const std::string& valueText, T& out) {
    // The text must be valid JSON by itself, so a string brings its own quotes: "\"fast\"" gives
    // {"v": "fast"}.
    json doc = json::parse("{\"v\": " + valueText + "}");
    FieldReader f(doc, "Test", "Owner");
    return f.Read("v", out);
}

}  // namespace

TEST(FieldReader, ColoursReadFromHexOrComponents) {
    struct Case {
        const char* text;
        bool ok;
        Color expected;
    };
    // Differs from every accepted colour and in all four components, so a refused read that wrote
    // even one of them would show.
    const Color keep{0.1f, 0.2f, 0.3f, 0.4f};
    // Hex needs '#' and six or eight digits, the last two being alpha: 80 is 128. Array components
    // are fractions, so 255 is refused, and without a fourth one alpha is 1.
    const Case cases[] = {
        {"\"#FF000080\"", true, Color::Rgba(255, 0, 0, 128)},
        {"\"#00ff00\"", true, Color::Rgba(0, 255, 0)},
        {"[0, 0, 1]", true, {0, 0, 1, 1}},
        {"[0, 0, 1, 0.5]", true, {0, 0, 1, 0.5f}},
        {"\"#FFF\"", false, keep},
        {"\"#GG0000\"", false, keep},
        {"\"FF0000\"", false, keep},
        {"\"#-F0000\"", false, keep},
        {"[0, 0, 255]", false, keep},
        {"[1, 0]", false, keep},
        {"\"red\"", false, keep},
        {"7", false, keep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Captured afresh for each case, so the count below is one error for this text alone.
        LogCapture log;
        Color out = keep;
        EXPECT_EQ(ReadValue(c.text, out), c.ok);
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(log.Count(LogLevel::Error), c.ok ? 0 : 1);
    }
}

TEST(FieldReader, ValuesOfTheWrongKindAreLoggedAndKeepTheDefault) {
    LogCapture log;
    float f = 1.5f;
    EXPECT_FALSE(ReadValue("\"fast\"", f));
    EXPECT_EQ(f, 1.5f);
    int i = 3;
    EXPECT_FALSE(ReadValue("2.5", i));
    // A whole number, but beyond the 2147483647 that a 32-bit int can hold; it is refused, not
    // wrapped.
    EXPECT_FALSE(ReadValue("5000000000", i));
    EXPECT_EQ(i, 3);
    bool b = true;
    // Numbers do not stand in for booleans.
    EXPECT_FALSE(ReadValue("1", b));
    EXPECT_TRUE(b);
    std::string s = "keep";
    EXPECT_FALSE(ReadValue("null", s));
    EXPECT_EQ(s, "keep");
    Vec2 v2{1, 2};
    EXPECT_FALSE(ReadValue("[1, 2, 3]", v2));
    EXPECT_EQ(v2, Vec2(1, 2));
    // One bad element keeps the whole list.
    std::vector<Vec2> path{{9, 9}};
    EXPECT_FALSE(ReadValue("[[0, 0], [1]]", path));
    EXPECT_EQ(path, (std::vector<Vec2>{{9, 9}}));
    // One error for each of the seven refused reads; the list with a bad element counts once,
    // under the index of that element.
    EXPECT_EQ(log.Count(LogLevel::Error), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Test: field 'v' on Owner must be a number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'v[1]' on Owner must be [x, y]"));
}

TEST(FieldReader, ReadsNumbersVectorsListsAndNestedStructs) {
    json doc = json::parse(R"({"f": 2, "i": -4, "b": true, "s": "cab", "v2": [1, 2], "v3": [1, 2, 3],
        "scale": [2, 3], "path": [[0, 0], [1, 1]], "names": ["a", "b"], "gear": {"ratio": 2.5},
        "gears": [{"teeth": 12}, {"ratio": 3, "spin": 1}]})");
    LogCapture log;
    FieldReader f(doc, "Test", "Owner");
    float fl = 0;
    int i = 0;
    bool b = false;
    std::string s;
    Vec2 v2;
    Vec3 v3, scale = Vec3::One();
    std::vector<Vec2> path;
    std::vector<std::string> names;
    Gear gear;
    std::vector<Gear> gears;
    EXPECT_TRUE(f.Read("f", fl) && f.Read("i", i) && f.Read("b", b) && f.Read("s", s));
    EXPECT_TRUE(f.Read("v2", v2) && f.Read("v3", v3) && f.Read("scale", scale));
    EXPECT_TRUE(f.Read("path", path) && f.Read("names", names) && f.Read("gear", gear) &&
                f.Read("gears", gears));
    // An absent key returns false but is no error, as the log count further down shows.
    EXPECT_FALSE(f.Read("missing", fl));
    EXPECT_EQ(fl, 2.0f);
    EXPECT_EQ(i, -4);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "cab");
    EXPECT_EQ(v2, Vec2(1, 2));
    EXPECT_EQ(v3, Vec3(1, 2, 3));
    EXPECT_EQ(scale, Vec3(2, 3, 1));  // z keeps its value when left out
    EXPECT_EQ(path, (std::vector<Vec2>{{0, 0}, {1, 1}}));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(gear.ratio, 2.5f);
    EXPECT_EQ(gear.teeth, 10);
    ASSERT_EQ(gears.size(), 2u);
    // List elements start as default Gears, so {"teeth": 12} leaves ratio at 1.
    EXPECT_EQ(gears[0].teeth, 12);
    EXPECT_EQ(gears[0].ratio, 1.0f);
    EXPECT_EQ(gears[1].ratio, 3.0f);
    // Only the nested unknown key is reported so far; the top level when asked.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Test: unknown field 'gears[1].spin' on Owner"));
    f.ReportUnknownFields();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);  // every top-level key was read
}

TEST(FieldReader, EnumsReadByNameOrListedNumber) {
    struct Case {
        const char* text;
        bool ok;
        Mode expected;
    };
    const Case cases[] = {
        {"\"Brake\"", true, Mode::Brake}, {"1", true, Mode::Drive}, {"5", true, Mode::Brake},
        {"\"brake\"", false, Mode::Idle}, {"3", false, Mode::Idle}, {"[1]", false, Mode::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        json doc = json::parse(std::string("{\"mode\": ") + c.text + "}");
        FieldReader f(doc, "Test", "Owner");
        Mode mode = Mode::Idle;
        // Names match by exact case and numbers by listed value, not by position: 5 is Brake,
        // while 3 matches nothing.
        EXPECT_EQ(
            f.Read("mode", mode, {{"Idle", Mode::Idle}, {"Drive", Mode::Drive}, {"Brake", Mode::Brake}}),
            c.ok);
        EXPECT_EQ(mode, c.expected);
        // The message lists the choices in the order they were passed, and appears exactly when
        // the read fails.
        EXPECT_EQ(log.Contains(LogLevel::Error, "must be one of Idle (0), Drive (1), Brake (5)"), !c.ok);
    }
}

TEST(FieldReader, ReferencesOutsidePrefabsAreRefused) {
    json doc = json::parse(R"({"target": "Body"})");
    LogCapture log;
    // With an empty owner the message leaves out the "on Owner" part.
    FieldReader f(doc, "Settings s", "");
    Ref<GameObject> target;
    EXPECT_FALSE(f.Read("target", target));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Settings s: field 'target' is a reference, which only prefabs can hold"));
}

TEST(FieldReader, UnreadKeysAreReported) {
    json doc = json::parse(R"({"speed": 1, "speeed": 2})");
    LogCapture log;
    FieldReader f(doc, "Prefab P", "Probe");
    float speed = 0;
    f.Read("speed", speed);
    // Reading a key again, or one that is absent, does not count for the misspelt one.
    f.Read("speed", speed);
    f.Read("missing", speed);
    f.ReportUnknownFields();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefab P: unknown field 'speeed' on Probe"));
}
