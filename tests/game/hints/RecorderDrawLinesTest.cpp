/*
 * Drives the recorder through the event bus: a finished stroke is sent as a list of points, and
 * the recorder adds it to its container, which can be saved to a hint file or replaced from one.
 * The fixture clears the static EventManager before and after each test, so that subscriptions do
 * not carry over. A separate test saves from a recorder that has not been started.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/testing/TestHarness.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/hints/RecorderDrawLines.h"

namespace lh {
namespace {

namespace fs = std::filesystem;

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Clear();
        root =
            fs::temp_directory_path() /
            ("lh-recorder-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "Help");
        resources = std::make_unique<Resources>(root);
        harness.engine().SetService<Resources>(resources.get());
        recorder = harness.scene().CreateGameObject("Recorder")->AddComponent<RecorderDrawLines>();
        // One step lets the new component start before a test sends strokes.
        harness.Advance();
    }
    void TearDown() override {
        EventManager::Clear();
        fs::remove_all(root);
    }
    static void Stroke(std::vector<Vec3> points) {
        // The event carries a std::any, so a receiver gets the points out only by asking for
        // exactly std::vector<Vec3>.
        EventManager::SetEvent(EventNames::eOnstopDraw, std::any(std::move(points)));
    }

    fs::path root;
    // The engine holds only a raw pointer to this. Being declared before harness, it is destroyed
    // after it.
    std::unique_ptr<Resources> resources;
    TestHarness harness;
    RecorderDrawLines* recorder = nullptr;
};

TEST_F(RecorderTest, CollectsEveryFinishedStrokeInOrderEvenASinglePoint) {
    Stroke({{1, 2, 0}, {3, 4, 0}});
    Stroke({{5, 6, 0}});
    ASSERT_EQ(recorder->container.lines.size(), 2u);
    EXPECT_EQ(recorder->container.lines[0].line.size(), 2u);
    ASSERT_EQ(recorder->container.lines[1].line.size(), 1u);
    EXPECT_EQ(recorder->container.lines[1].line[0].y, 6);
}

TEST_F(RecorderTest, ReadingAHintDropsTheStrokesDrawnSoFar) {
    LinesContainer file;
    file.lines = {{{{7, 7, 0}, {8, 8, 0}}}};
    ASSERT_TRUE(file.Save(root / "Help", 5));
    for (int i = 0; i < 3; ++i) Stroke({{0, 0, 0}});
    ASSERT_TRUE(recorder->ReadLines(5));
    ASSERT_EQ(recorder->container.lines.size(), 1u);
    EXPECT_EQ(recorder->container.lines[0].line[1].x, 8);
    Stroke({{0, 0, 0}});
    // Recording goes on after a read: the new stroke joins the one loaded from the file.
    EXPECT_EQ(recorder->container.lines.size(), 2u);
    // There is no hint 6, and the failed read drops both strokes too.
    EXPECT_FALSE(recorder->ReadLines(6));
    EXPECT_TRUE(recorder->container.lines.empty());
}

TEST_F(RecorderTest, SavesWhatItRecordedAndStopsListeningWhenDestroyed) {
    Stroke({{1, 1, 0}, {2, 2, 0}});
    ASSERT_TRUE(recorder->SaveLines(root / "Help", 11));
    LinesContainer back;
    ASSERT_TRUE(back.Read(*resources, 11));
    EXPECT_EQ(back.lines.size(), 1u);
    harness.scene().Destroy(&recorder->gameObject());
    // Gives the scene a step to carry out the destruction before the subscribers are counted.
    harness.Advance();
    Stroke({{1, 1, 0}});
    EXPECT_EQ(EventManager::Subscribers()->size(), 0u);
}

TEST(RecorderBeforeStart, SavesAnEmptyLinesElement) {
    TestHarness harness;
    auto* recorder = harness.scene().CreateGameObject("Recorder")->AddComponent<RecorderDrawLines>();
    const fs::path folder = fs::temp_directory_path() / "lh-recorder-unstarted";
    // The test does not create the folder, so SaveLines has to.
    ASSERT_TRUE(recorder->SaveLines(folder, 1));
    Resources resources(folder.parent_path());
    LinesContainer back;
    // The resource root is the parent folder here, so helpPath must name the recorder's folder for
    // Read to find the file.
    back.helpPath = folder.filename().string() + "/";
    ASSERT_TRUE(back.Read(resources, 1));
    EXPECT_TRUE(back.lines.empty());
    fs::remove_all(folder);
}

}  // namespace
}  // namespace lh
