// The failure watcher on the shipped levels: it measures every level's area,
// and a recorded solution never shows the try-again banner on its way to the win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Str.h"
#include "game/level/play/LevelFailWatcher.h"
#include "tests/solutions/SolutionFiles.h"

using namespace lh;

namespace {

class ShippedLevelFail : public ::testing::TestWithParam<SolvedLevel> {};

TEST_P(ShippedLevelFail, ARecordedSolutionWinsWithoutABanner) {
    LevelRunOptions o = SolutionOptions(GetParam());
    bool measured = false;
    std::vector<std::string> losses;
    o.afterFrame = [&](Scene& scene, int frames) {
        const LevelFailWatcher* watcher = LevelFailWatcher::instance(scene);
        if (!watcher) return;
        measured = measured || watcher->HasBounds();
        if (watcher->Failure() != LevelFailure::none)
            losses.push_back(Cat("frame ", frames, ": ", static_cast<int>(watcher->Failure())));
    };
    Json report;
    ASSERT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
    EXPECT_TRUE(measured);
    if (!report["won"].get<bool>())
        GTEST_SKIP() << "the solution does not win; the solution suite reports it";
    EXPECT_TRUE(losses.empty()) << losses.front();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelFail, ::testing::ValuesIn(SolvedLevels()), SolvedLevelName);

}  // namespace
