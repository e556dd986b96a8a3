// Extreme numbers from a level file or a stroke reach the physics only as refused definitions:
// the level then fails to load (exit 3 of `play`), a stroke outside the world becomes no body,
// and nothing aborts or leaves NaN in the report.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/LogCapture.h"
#include "game/scenes/LevelRun.h"
#include "tests/game/progress/TestDir.h"

using namespace lh;

namespace {

LevelRunOptions Options(float seconds) {
    LevelRunOptions o;
    o.assetsRoot = LINEHAUL_ASSETS_DIR;
    o.seconds = seconds;
    return o;
}

// The array, size and type checks come before the conversions, so a missing or null position gives
// false instead of being read as numbers.
bool FinitePair(const Json& v) {
    return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
           std::isfinite(v[0].get<double>()) && std::isfinite(v[1].get<double>());
}

// A small level whose ground shape takes the case's fields.
std::string LevelWithGround(const std::string& groundFields) {
    // The fields are pasted in raw after a comma, so they must be at least one JSON member,
    // without a trailing comma. The second ground keeps ordinary numbers in every case, so only
    // the first shape varies.
    return R"({"levelShapes": [
        {"prefabPath": "Shapes/Ground", )" +
           groundFields + R"(},
        {"prefabPath": "Shapes/Ground", "position": [0, -6, 0], "scale": [30, 4, 1]},
        {"prefabPath": "Shapes/Truck", "position": [6, -1.93, 0]},
        {"prefabPath": "Shapes/Cargo", "position": [-6, -3.6, 0]},
        {"prefabPath": "Shapes/Target", "position": [-10, -3.55, 0]}]})";
}

}  // namespace

TEST(ExtremeNumbers, LevelShapesWithExtremeNumbersFailTheLevel) {
    // 1e39 is above the largest float, about 3.4e38, while -3e38 still fits one and 20000 is an
    // ordinary number, yet all three are refused as positions. The huge rotation is the exception:
    // that level must load and keep its report finite.
    struct Case {
        const char* fields;
        int code;
    } cases[] = {
        {R"("position": [20, -6, 0], "scale": [4, 4, 1])", LevelRun::Ok},
        {R"("position": [1e39, -6, 0])", LevelRun::LevelNotLoaded},
        {R"("position": [0, -3e38, 0])", LevelRun::LevelNotLoaded},
        {R"("position": [20000, -6, 0])", LevelRun::LevelNotLoaded},
        {R"("position": [20, -6, 0], "scale": [1e19, 4, 1])", LevelRun::LevelNotLoaded},
        {R"("position": [20, -6, 0], "scale": [1e39, 1e39, 1])", LevelRun::LevelNotLoaded},
        {R"("position": [20, -6, 0], "rotation": [0, 0, 1e39, 1])", LevelRun::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        TestDir dir;
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the run opens it.
        std::ofstream(dir.File("level.json")) << LevelWithGround(c.fields);
        LevelRunOptions o = Options(0.5f);
        o.levelFile = dir.File("level.json");
        Json report;
        // Made anew for each case and before the run, so a message from an earlier case can't
        // satisfy the checks below.
        LogCapture log;
        EXPECT_EQ(LevelRun::Run(o, report), c.code);
        if (c.code == LevelRun::Ok) {
            EXPECT_TRUE(FinitePair(report["truck"]["position"]));
            EXPECT_TRUE(FinitePair(report["cargo"]["position"]));
        } else {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "were refused"));
            EXPECT_TRUE(log.Contains(LogLevel::Error, "failed to load"));
        }
    }
}

// A stroke as a mouse draws it: one sample a frame at 9 units a second, a little jitter.
std::vector<LevelInputStep> StrokeAt(float x, float y) {
    std::vector<LevelInputStep> steps;
    const float start = 0.5f;
    for (int i = 0; i <= 20; ++i) {
        LevelInputStep s;
        s.at = start + i / 60.0f;
        s.kind = i == 0 ? LevelInputStep::Kind::Down : LevelInputStep::Kind::Move;
        // The 20 moves cover 3 units in x while y cycles through -0.01, 0 and +0.01. At x = 1e30 a
        // step of 0.15 is lost in float rounding, so all samples share one x.
        s.position = {x + i * 0.15f, y + (i % 3 - 1) * 0.01f};
        steps.push_back(s);
    }
    LevelInputStep up;
    up.at = start + 21 / 60.0f;
    up.kind = LevelInputStep::Kind::Up;
    steps.push_back(up);
    return steps;
}

TEST(ExtremeNumbers, StrokesFarOutBuildABodyOrNoneAndNeverAbort) {
    struct Case {
        float x;
        bool body;
    } cases[] = {{0, true}, {350, true}, {2000, true}, {1e5f, false}, {1e30f, false}, {3e38f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The stroke starts at 0.5 s and lifts at 0.5 + 21/60 = 0.85 s, which leaves 0.65 s of the
        // run after it.
        LevelRunOptions o = Options(1.5f);
        o.steps = StrokeAt(c.x, 2);
        Json report;
        LogCapture log;
        ASSERT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
        // Asserted, not expected, because the mass check below reads the first line.
        ASSERT_EQ(report["lines"].size(), c.body ? 1u : 0u);
        if (c.body) {
            EXPECT_GT(report["lines"][0]["mass"].get<double>(), 0);
        } else {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "it becomes no body"));
        }
        EXPECT_TRUE(FinitePair(report["truck"]["position"]));
        EXPECT_TRUE(FinitePair(report["cargo"]["position"]));
    }
}
