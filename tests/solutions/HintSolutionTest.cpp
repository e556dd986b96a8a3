// Every shipped hint solves its level: the hint's strokes are drawn as a player's finger draws
// them (one sample per 60 Hz frame along the stroke, a jitter of about 0.01 units across it)
// through the normal input path, in the time windows where the level's recorded solution drew
// its strokes, and the truck is driven with that solution's presses and releases (in space, the
// craft is steered with its joystick pulls and releases).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/hints/LinesContainer.h"
#include "tests/solutions/SolutionFiles.h"

using namespace lh;

namespace {

const std::filesystem::path kHelp = std::filesystem::path(LINEHAUL_ASSETS_DIR) / "Help";

std::vector<int> ShippedHints() {
    std::vector<int> numbers;
    for (const auto& entry : std::filesystem::directory_iterator(kHelp)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("help", 0) == 0) numbers.push_back(std::stoi(name.substr(4)));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The point at arc length s along a polyline.
Vec2 Along(const std::vector<Vec3>& line, float s) {
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2 a = line[i - 1].xy(), b = line[i].xy();
        const float piece = (b - a).Length();
        if (s <= piece && piece > 0) return a + (b - a) * (s / piece);
        s -= piece;
    }
    return line.back().xy();
}

// A finger drawing the stroke from `start` to `end` seconds: down, one move per frame, up.
void Draw(const std::vector<Vec3>& line, float start, float end, std::vector<LevelInputStep>& out) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += (line[i].xy() - line[i - 1].xy()).Length();
    const int frames = std::max(1, static_cast<int>(std::round((end - start) * 60)));
    const float jitter[] = {0.006f, -0.009f, 0.003f, 0.008f, -0.004f, -0.007f, 0.01f, -0.002f};
    for (int i = 0; i <= frames; ++i) {
        const float s = length * static_cast<float>(i) / frames;
        Vec2 p = Along(line, s);
        if (i > 0 && i < frames) {
            const Vec2 ahead =
                Along(line, std::min(length, s + 0.05f)) - Along(line, std::max(0.0f, s - 0.05f));
            const float d = ahead.Length();
            if (d > 0) p = p + Vec2{-ahead.y, ahead.x} * (jitter[i % 8] / d);
        }
        LevelInputStep step;
        step.at = start + static_cast<float>(i) / 60;
        step.kind = i == 0 ? LevelInputStep::Kind::Down : LevelInputStep::Kind::Move;
        step.position = p;
        out.push_back(step);
    }
    LevelInputStep up;
    up.at = start + static_cast<float>(frames + 1) / 60;
    up.kind = LevelInputStep::Kind::Up;
    out.push_back(up);
}

class ShippedHint : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(ShippedHint, SolvesItsLevel) {
    const int number = GetParam();
    std::ifstream file(kHelp / LinesContainer::FileName(number), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    LinesContainer hint;
    std::string error;
    ASSERT_TRUE(hint.FromXml(text.str(), &error)) << error;
    ASSERT_FALSE(hint.lines.empty());
    // A hint is numbered by its level plus its world's offset.
    SolvedLevel solved;
    for (const LevelsWorlds world : {LevelsWorlds::simple, LevelsWorlds::underwater, LevelsWorlds::space}) {
        const int level = number - LinesContainer::HintNumber(world, 0);
        if (level >= 1 && level < 1000) solved = {world, level};
    }
    ASSERT_EQ(LinesContainer::HintNumber(solved.world, solved.level), number);
    LevelRunOptions o = SolutionOptions(solved);

    // The solution's stroke windows and move button and joystick timings.
    std::vector<std::pair<float, float>> windows;
    std::vector<LevelInputStep> steps;
    for (const LevelInputStep& s : o.steps) {
        if (s.kind == LevelInputStep::Kind::Down) windows.push_back({s.at, s.at});
        if (s.kind == LevelInputStep::Kind::Move || s.kind == LevelInputStep::Kind::Up)
            windows.back().second = s.at;
        if (s.kind == LevelInputStep::Kind::Press || s.kind == LevelInputStep::Kind::Release ||
            s.kind == LevelInputStep::Kind::Stick || s.kind == LevelInputStep::Kind::StickUp)
            steps.push_back(s);
    }
    ASSERT_EQ(windows.size(), hint.lines.size())
        << "the hint and the solution draw different numbers of strokes";
    for (size_t i = 0; i < hint.lines.size(); ++i) {
        ASSERT_FALSE(hint.lines[i].line.empty());
        Draw(hint.lines[i].line, windows[i].first, windows[i].second, steps);
    }
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    o.steps = steps;
    Json report;
    ASSERT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
    EXPECT_TRUE(report["won"].get<bool>())
        << WriteJsonCompact(report["lines"]) << WriteJsonCompact(report["truck"])
        << WriteJsonCompact(report["cargo"]);
    EXPECT_EQ(report["lines"].size(), hint.lines.size());
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedHint, ::testing::ValuesIn(ShippedHints()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Help" + std::to_string(info.param);
                         });
