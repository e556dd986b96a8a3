/*
 * Runs PlayLevelBuilder against real files in a temporary assets folder and watches the scene it
 * fills. A level number leads either to a template from the settings, which is ready within the
 * LoadLevel call, or to a legacy shape file, whose shapes appear over the following frames. A
 * level file set on the builder goes before both. The outcome is read from the task's
 * PlayLevelLoad: a failed flag, and a level that is set for the template and empty for legacy
 * shapes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/LogCapture.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHarness.h"
#include "game/level/LevelComponents.h"
#include "game/level/LevelsSettings.h"
#include "game/level/PlayLevelBuilder.h"

using namespace lh;

namespace {

// An assets folder of its own: shape templates, a level template and legacy levels.
class PlayLevelBuilderTest : public ::testing::Test {
protected:
    // The folder carries the test's name, so tests running side by side do not overwrite each
    // other's files, and it is emptied first in case an aborted run left something behind.
    PlayLevelBuilderTest()
        : _dir(std::filesystem::temp_directory_path() /
               Cat("linehaul-builder-", ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(_dir);
        Write("Prefabs/Box.json", R"({"name": "Box"})");
        Write("Prefabs/Shapes/Ball.json", R"({"name": "Ball"})");
        Write("Prefabs/Levels/Level3.json",
              R"({"name": "Level3", "components": [{"type": "PlayLevel", "help": "Help"}],
                  "children": [{"name": "Help", "active": false}, {"name": "Ground"}]})");
        Write("Levels/Level3.json", R"({"levelShapes": [{"prefabPath": "Box"}]})");
        // The rotation is a quaternion with z = w = 0.7071, a turn of 2 x acos(0.7071) = 90
        // degrees about z. The entry with no template stands in the middle to show that the shapes
        // after it are still created.
        Write("Levels/Level7.json", R"({"levelShapes": [
            {"prefabPath": "Box", "position": [1, 2, 0], "rotation": [0, 0, 0.70710678, 0.70710678],
             "scale": [2, 3, 1]},
            {"prefabPath": "Missing"},
            {"prefabPath": "Shapes/Ball", "position": [-4, 0.5, 0]}]})");
        Write("Levels/Level1008.json", R"({"levelShapes": [{"prefabPath": "Shapes/Ball"}]})");
        Write("Levels/Level8.json", R"([1, 2, 3])");
        Write("Levels/Level9.json", R"({"shapes": []})");
        resources = std::make_unique<Resources>(_dir);
        RegisterLevelComponents(registry);
        // The registry is filled and handed to the engine before a test loads anything, because
        // the Level3 template names its PlayLevel component by type.
        harness.engine().SetService<ComponentRegistry>(&registry);
        WorldLevels simple;
        // Level 3 is the only number with a template entry; the other numbers can be served only
        // by the files under Levels.
        simple.Levels = {{3, "Prefabs/Levels/Level3"}};
        WorldLevels underwater;
        underwater.World = LevelsWorlds::underwater;
        settings = LevelsSettings({simple, underwater});
        settings.BuildLevelsMap();
        builder = std::make_unique<PlayLevelBuilder>(settings, *resources, harness.scene());
    }
    ~PlayLevelBuilderTest() override { std::filesystem::remove_all(_dir); }

    // An output stream does not create folders, so the parents are made first. The stream is a
    // temporary that closes at the end of its statement, which leaves the file complete for the
    // next reader.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((_dir / path).parent_path());
        std::ofstream(_dir / path) << text;
    }
    int ObjectCount() { return static_cast<int>(harness.scene().Objects().size()); }

    std::filesystem::path _dir;
    TestHarness harness;
    ComponentRegistry registry;
    std::unique_ptr<Resources> resources;
    LevelsSettings settings;
    std::unique_ptr<PlayLevelBuilder> builder;
};

}  // namespace

TEST_F(PlayLevelBuilderTest, LegacyShapesAreCreatedOnePerFrameInOrder) {
    LogCapture log;
    // The call itself creates nothing; each Advance then handles one entry of levelShapes, so
    // three entries take three frames, including the one that has no template.
    Task<PlayLevelLoad> task = builder->LoadLevel(7, LevelsWorlds::simple);
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_FALSE(task.IsDone());
    harness.Advance();
    ASSERT_EQ(ObjectCount(), 1);
    GameObject* box = harness.scene().Objects()[0].get();
    EXPECT_EQ(box->Name(), "Box");
    EXPECT_NEAR(box->transform().Position().x, 1, 1e-5f);
    EXPECT_NEAR(box->transform().Position().y, 2, 1e-5f);
    EXPECT_NEAR(box->transform().Rotation(), 90, 1e-3f);
    EXPECT_EQ(box->transform().LocalScale(), Vec3(2, 3, 1));
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Prefab found: Prefabs/Box"));
    harness.Advance();  // the missing template: logged, nothing created
    EXPECT_EQ(ObjectCount(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefab not found: Prefabs/Missing"));
    EXPECT_FALSE(task.IsDone());
    harness.Advance();
    ASSERT_EQ(ObjectCount(), 2);
    EXPECT_EQ(harness.scene().Objects()[1]->Name(), "Ball");
    // The task finishes in the same frame as the last shape, and one missing template does not
    // make the load fail.
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Result().failed);
    EXPECT_FALSE(task.Result().level);
}

TEST_F(PlayLevelBuilderTest, TemplateEntryWinsOverALegacyResourceOfTheSameNumber) {
    Task<PlayLevelLoad> task = builder->LoadLevel(3, LevelsWorlds::simple);
    ASSERT_TRUE(task.IsDone());  // within the call
    ASSERT_TRUE(task.Result().level);
    PlayLevel* level = task.Result().level.Get();
    EXPECT_EQ(level->gameObject().Name(), "Level3");
    EXPECT_TRUE(level->IsHelpPresented());
    // Legacy shapes would need frames to appear, so a few are run before the absence of Box proves
    // that Levels/Level3.json was not used.
    harness.Advance(3);
    EXPECT_EQ(harness.scene().Find("Box"), nullptr);
}

TEST_F(PlayLevelBuilderTest, OtherWorldsLoadTheirOffsetResource) {
    // Level 8 of underwater reads Level1008 (8 + 1000). Falling back to Level8 would fail, as that
    // file holds an array.
    Task<PlayLevelLoad> task = builder->LoadLevel(8, LevelsWorlds::underwater);
    harness.Advance();
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Result().failed);
    EXPECT_NE(harness.scene().Find("Ball"), nullptr);
}

TEST_F(PlayLevelBuilderTest, MissingOrMalformedLevelsFail) {
    // Three ways to fail: 5 has no file, 8 is an array instead of an object, and 9 is an object
    // without levelShapes. Each is known before the first frame.
    for (int level : {5, 8, 9}) {
        LogCapture log;
        Task<PlayLevelLoad> task = builder->LoadLevel(level, LevelsWorlds::simple);
        ASSERT_TRUE(task.IsDone()) << level;
        EXPECT_TRUE(task.Result().failed) << level;
        EXPECT_GT(log.Count(LogLevel::Error), 0) << level;
    }
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(PlayLevelBuilderTest, LevelFileReplacesTheNumberedLevel) {
    // This folder lies beside the assets folder, so the level file is reached by its own path and
    // not as a resource. The destructor does not cover it, hence the removal at the end.
    const std::filesystem::path outside = _dir.string() + "-outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "mine.json") << R"({"levelShapes": [{"prefabPath": "Shapes/Ball"}]})";
    builder->SetLevelFile(outside / "mine.json");
    Task<PlayLevelLoad> task = builder->LoadLevel(3, LevelsWorlds::simple);
    harness.Advance();
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.Result().failed);
    EXPECT_NE(harness.scene().Find("Ball"), nullptr);
    EXPECT_EQ(harness.scene().Find("Level3"), nullptr);

    std::ofstream(outside / "broken.json") << "{\"levelShapes\": [";
    builder->SetLevelFile(outside / "broken.json");
    LogCapture log;
    EXPECT_TRUE(builder->LoadLevel(3, LevelsWorlds::simple).Result().failed);
    EXPECT_GT(log.Count(LogLevel::Error), 0);
    std::filesystem::remove_all(outside);
}

TEST_F(PlayLevelBuilderTest, HelpOpensOnlyWithTheApplicationFocus) {
    // Reading Result() straight from the temporary task works only because a template level
    // completes inside LoadLevel.
    PlayLevel* level = builder->LoadLevel(3, LevelsWorlds::simple).Result().level.Get();
    GameObject* help = level->Help();
    level->OpenHelp(true);
    EXPECT_TRUE(help->ActiveSelf());
    level->OpenHelp(false);
    EXPECT_FALSE(help->ActiveSelf());

    LogCapture log;
    harness.engine().NotifyFocus(false);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "OnApplicationFocus False"));
    // A request made without focus is kept, not dropped: the help stays closed for these two
    // frames, then opens once focus is back, with no second call.
    level->OpenHelp(true);
    harness.Advance(2);
    EXPECT_FALSE(help->ActiveSelf());
    harness.engine().NotifyFocus(true);
    harness.Advance();
    EXPECT_TRUE(help->ActiveSelf());
}
