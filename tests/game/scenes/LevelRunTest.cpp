/*
 * Checks LevelRun in two parts: ParseInput turns JSON text into timed input steps or an error
 * text, and Run plays a level for a number of seconds and fills a JSON report. Run's return code
 * separates refused options or files, a level that would not load, and a finished run. The run
 * tests start from one set of half-second options and change the fields under test, and some hook
 * callbacks into the frames to look at the live scene, which the report does not carry. Steps made
 * by ParseInput go straight into the options of the space test, so that one covers both parts
 * together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/level/play/GameUIHandle.h"
#include "game/scenes/LevelRun.h"
#include "tests/game/progress/TestDir.h"

using namespace lh;

TEST(LevelRun, ParsesEveryKindOfStep) {
    std::vector<LevelInputStep> steps;
    std::string error;
    ASSERT_TRUE(LevelRun::ParseInput(R"({"steps":[{"at":0.5,"down":[1,-2]},{"at":0.6,"move":[1.5,-2]},
        {"at":1.2,"up":true},{"at":2,"press":"left"},{"at":6,"release":"right"}]})",
                                     steps, error))
        << error;
    // Stops the test here on a wrong count, because the lines below index the list without a check
    // of their own.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].kind, LevelInputStep::Kind::Down);
    EXPECT_EQ(steps[0].position, Vec2(1, -2));
    EXPECT_EQ(steps[1].kind, LevelInputStep::Kind::Move);
    EXPECT_EQ(steps[2].kind, LevelInputStep::Kind::Up);
    EXPECT_EQ(steps[3].kind, LevelInputStep::Kind::Press);
    EXPECT_EQ(steps[3].button, DurectionTruck::left);
    EXPECT_EQ(steps[4].kind, LevelInputStep::Kind::Release);
    EXPECT_EQ(steps[4].button, DurectionTruck::right);
    EXPECT_FLOAT_EQ(steps[4].at, 6);
}

TEST(LevelRun, RefusesMalformedInput) {
    // Besides wrong shapes and types, the list covers rules between values: a step has a time and
    // exactly one action, and times must not go backwards (2, then 1). The big numbers test
    // different limits: 1e39 does not fit in a float at all, while 1e10 and 3e38 do fit and must
    // be refused by a range check.
    const char* cases[] = {
        "not json",
        R"([])",
        R"({"steps": {}})",
        R"({"steps": [{"down": [0, 0]}]})",
        R"({"steps": [{"at": -1, "down": [0, 0]}]})",
        R"({"steps": [{"at": 1, "down": [0]}]})",
        R"({"steps": [{"at": 1, "up": false}]})",
        R"({"steps": [{"at": 1, "press": "up"}]})",
        R"({"steps": [{"at": 1, "down": [0, 0], "up": true}]})",
        R"({"steps": [{"at": 1, "jump": true}]})",
        R"({"steps": [{"at": 2, "up": true}, {"at": 1, "up": true}]})",
        R"({"steps": [{"at": 1e10, "up": true}]})",
        R"({"steps": [{"at": 1e39, "up": true}]})",
        R"({"steps": [{"at": 1, "down": [3e38, 0]}]})",
        R"({"steps": [{"at": 1, "move": [0, -1e7]}]})",
    };
    for (const char* text : cases) {
        // Made anew for each text, so an error left by the case before cannot pass for this one's.
        std::vector<LevelInputStep> steps;
        std::string error;
        EXPECT_FALSE(LevelRun::ParseInput(text, steps, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// At 60 frames a second, 0.5 is frame 30. 0.505 comes to 30.3 and 0.51 to 30.6, both too close for
// a frame of their own, so they are pushed to 31 and 32. The step at 1.0 has room and keeps frame
// 60: the delay does not carry over to later steps.
TEST(LevelRun, StepsCloserThanAFrameGoToTheFollowingFrames) {
    std::vector<LevelInputStep> steps(4);
    const float at[] = {0.5f, 0.505f, 0.51f, 1.0f};
    for (int i = 0; i < 4; ++i) steps[i].at = at[i];
    EXPECT_EQ(LevelRun::StepFrames(steps), (std::vector<int>{30, 31, 32, 60}));
}

namespace {

LevelRunOptions Options(int level = 1) {
    LevelRunOptions o;
    o.assetsRoot = LINEHAUL_ASSETS_DIR;
    o.level = level;
    // Half a second is 30 frames, the number the report test expects; change both together.
    o.seconds = 0.5f;
    return o;
}

}  // namespace

TEST(LevelRun, ReportsTheRunOfALevel) {
    Json report;
    ASSERT_EQ(LevelRun::Run(Options(), report), LevelRun::Ok);
    // The options hold no input steps, so nothing is drawn or driven: no win, no coins, and the
    // stars still at five.
    EXPECT_EQ(report["won"], false);
    EXPECT_EQ(report["stars"], 5);
    EXPECT_EQ(report["coinsGained"], 0);
    EXPECT_EQ(report["frames"], 30);
    EXPECT_TRUE(report["lines"].is_array());
    EXPECT_TRUE(report["events"].is_array());
    EXPECT_TRUE(report["truck"]["position"].is_array());
    EXPECT_TRUE(report["cargo"]["velocity"].is_array());
}

TEST(LevelRun, LevelFilesThatAreMissingOrBrokenAreRefusedOrFailToLoad) {
    TestDir dir;
    LevelRunOptions o = Options();
    o.levelFile = dir.File("missing.json");
    Json report;
    {
        LogCapture log;
        EXPECT_EQ(LevelRun::Run(o, report), LevelRun::BadInput);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "no level file"));
    }
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Run reads it. The text is valid JSON with a number where the list of shapes
    // belongs, so it fails on loading, not as bad input.
    std::ofstream(dir.File("broken.json")) << R"({"levelShapes": 3})";
    o.levelFile = dir.File("broken.json");
    {
        LogCapture log;
        EXPECT_EQ(LevelRun::Run(o, report), LevelRun::LevelNotLoaded);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "failed to load"));
    }
    // One unknown shape is logged but does not fail the level: the ground after it is enough for
    // the run to end with Ok.
    std::ofstream(dir.File("odd.json")) << R"({"levelShapes": [{"prefabPath": "Shapes/NoSuchShape"},
        {"prefabPath": "Shapes/Ground", "position": [0, -6, 0], "scale": [30, 4, 1]}]})";
    o.levelFile = dir.File("odd.json");
    {
        LogCapture log;
        EXPECT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefab not found: Prefabs/Shapes/NoSuchShape"));
    }
}

TEST(LevelRun, RefusesBadOptions) {
    LevelRunOptions o = Options(0);
    Json report;
    EXPECT_EQ(LevelRun::Run(o, report), LevelRun::BadInput);
    // Run lengths, step and picture times that are no number of seconds within an hour.
    for (float bad : {std::nanf(""), 1e10f, 0.0f, -1.0f}) {
        // Options are rebuilt before each check, so just one field is bad at a time and the
        // refusal can come from nothing else.
        o = Options();
        o.seconds = bad;
        EXPECT_EQ(LevelRun::Run(o, report), LevelRun::BadInput) << bad;
        o = Options();
        o.steps.resize(1);
        // Zero is tried only as a run length. For a step or picture time it is swapped for 3601,
        // one second over the hour; NaN compares unequal to zero and so goes through as it is.
        o.steps[0].at = bad == 0 ? 3601 : bad;
        EXPECT_EQ(LevelRun::Run(o, report), LevelRun::BadInput) << bad;
        o = Options();
        o.shots = {{"x.png", bad == 0 ? 3601 : bad}};
        EXPECT_EQ(LevelRun::Run(o, report), LevelRun::BadInput) << bad;
    }
    o = Options();
    o.world = LevelsWorlds::sQuest;  // no play scene
    EXPECT_EQ(LevelRun::Run(o, report), LevelRun::BadInput);
    // A data directory that cannot be made: below a plain file.
    TestDir dir;
    std::ofstream(dir.File("file")) << "x";
    o = Options();
    o.dataDir = dir.File("file/linehaul");
    EXPECT_EQ(LevelRun::Run(o, report), LevelRun::BadInput);
}

TEST(LevelRun, MakesAMissingDataDirectoryWithItsParentsAndKeepsIt) {
    TestDir dir;
    LevelRunOptions o = Options();
    o.dataDir = dir.File("new/linehaul");
    Json report;
    ASSERT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
    ASSERT_TRUE(std::filesystem::is_directory(o.dataDir));
    EXPECT_FALSE(std::filesystem::is_empty(o.dataDir));  // the run's saved progress
    // The mask drops the set-id and sticky bits, which a directory may get from its parent. What
    // remains must be full access for the owner and none for the group or others.
    EXPECT_EQ(std::filesystem::status(o.dataDir).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST(LevelRun, TakesPicturesAtTheAskedTimes) {
    TestDir dir;
    LevelRunOptions o = Options();
    // The second time lies far past the end of the half-second run, and its picture must be
    // written all the same.
    o.shots = {{dir.File("a.png"), 0.2f}, {dir.File("late.png"), 30}};
    Json report;
    ASSERT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
    EXPECT_GT(std::filesystem::file_size(dir.File("a.png")), 1000u);
    EXPECT_GT(std::filesystem::file_size(dir.File("late.png")), 1000u);
}

TEST(LevelRun, ShowsTheLevelScreenInTheAskedLanguageAndInEnglishByDefault) {
    // The first pair spells out its type because the bare braces after it give the compiler
    // nothing to deduce one from.
    for (const auto& [language, caption] :
         {std::pair<std::string, std::string>{"ru", "УРОВЕНЬ"}, {"fr", "NIVEAU"}, {"", "LEVEL"}}) {
        LevelRunOptions o = Options();
        o.seconds = 0.1f;
        o.language = language;
        std::string shown;
        o.afterFrame = [&](Scene& scene, int) {
            // Overwritten each frame, so the text of the last frame counts; without a caption it
            // stays empty and the comparison fails.
            if (GameObject* c = scene.Find("Caption")) shown = c->GetComponentInChildren<Text>()->text;
        };
        Json report;
        ASSERT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
        EXPECT_EQ(shown, caption) << language;
    }
}

TEST(LevelRun, TheLastFrameIsReportedOnceWithTheSceneStillThere) {
    LevelRunOptions o = Options();
    o.seconds = 0.25f;
    int calls = 0, lastFrame = 0, framesSeen = 0;
    bool sceneThere = false;
    o.afterFrame = [&](Scene&, int frames) { framesSeen = frames; };
    // The scene is searched inside the callback because Run hands back only the report. The frame
    // number given here must match both the last one afterFrame saw and the report's count.
    o.afterLastFrame = [&](Scene& scene, int frames) {
        ++calls;
        lastFrame = frames;
        sceneThere = scene.Find("Caption") != nullptr;
    };
    Json report;
    ASSERT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastFrame, framesSeen);
    EXPECT_EQ(lastFrame, report["frames"].get<int>());
    EXPECT_TRUE(sceneThere);
}

TEST(LevelRun, ParsesJoystickStepsAndRefusesBadOnes) {
    std::vector<LevelInputStep> steps;
    std::string error;
    ASSERT_TRUE(LevelRun::ParseInput(R"({"steps":[{"at":0.5,"stick":[0.5,-1]},{"at":1,"stickUp":true}]})",
                                     steps, error))
        << error;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, LevelInputStep::Kind::Stick);
    EXPECT_EQ(steps[0].position, Vec2(0.5f, -1));
    EXPECT_EQ(steps[1].kind, LevelInputStep::Kind::StickUp);
    // Sticks have a range of their own: 101 is refused here, while the space test below steers
    // with 3. The last text is refused for having two actions in one step.
    const char* bad[] = {R"({"steps": [{"at": 1, "stick": [1]}]})",
                         R"({"steps": [{"at": 1, "stick": "up"}]})",
                         R"({"steps": [{"at": 1, "stick": [101, 0]}]})",
                         R"({"steps": [{"at": 1, "stick": [0, -1e39]}]})",
                         R"({"steps": [{"at": 1, "stickUp": false}]})",
                         R"({"steps": [{"at": 1, "stick": [0, 0], "up": true}]})"};
    for (const char* text : bad) {
        EXPECT_FALSE(LevelRun::ParseInput(text, steps, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(LevelRun, InSpaceTheJoystickSteersTheCraftWhichBrakesToRestAndDrawingWaitsForTheStop) {
    // Steer up and right for a second, let go; a stroke just after the stop is refused, one a
    // little later is drawn.
    LevelRunOptions o = Options();
    o.world = LevelsWorlds::space;
    o.seconds = 3.55f;
    std::string error;
    // The stick is let go at 1.5 and the stop is due near 2.5. The first stroke begins at 2.56,
    // only 0.06 after it, and the second at 2.8, about 0.3 after it. The run ends at 3.55 to leave
    // the craft a full second to come to rest.
    ASSERT_TRUE(LevelRun::ParseInput(R"({"steps":[{"at":0.5,"stick":[0.5,0.5]},{"at":0.8,"stick":[3,3]},
        {"at":1.5,"stickUp":true},
        {"at":2.56,"down":[3,5]},{"at":2.6,"move":[3.4,5]},{"at":2.62,"up":true},
        {"at":2.8,"down":[3,5]},{"at":2.85,"move":[3.5,5]},{"at":2.9,"move":[4,5]},{"at":2.92,"up":true}]})",
                                     o.steps, error))
        << error;
    bool joystickShown = true, buttonsHidden = true;
    o.afterFrame = [&](Scene& scene, int) {
        const GameUIHandle* ui = GameUIHandle::instance(scene);
        // The flags are and-ed over the frames, so a single frame with the wrong controls fails
        // the test.
        joystickShown = joystickShown && ui->JoystickInput()->ActiveInHierarchy();
        buttonsHidden = buttonsHidden && !ui->HorizontalInput()->ActiveInHierarchy();
    };
    Json report;
    ASSERT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
    EXPECT_TRUE(joystickShown);
    EXPECT_TRUE(buttonsHidden);
    // Minus one stands for an event that never came, which the time checks below then reject.
    double start = -1, stop = -1, draw = -1;
    int starts = 0, draws = 0, updates = 0;
    for (const Json& e : report["events"]) {
        const double t = e["time"].get<double>();
        if (e["name"] == "OnSpaceControllStart") start = t, ++starts;
        if (e["name"] == "OnSpaceControllStop") stop = t;
        if (e["name"] == "OnSpaceControllUpdate") ++updates;
        if (e["name"] == "OnStartDraw") draw = t, ++draws;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(start, 0.5, 0.05);
    EXPECT_NEAR(stop, 2.5, 0.06) << "a second after the release";
    // Only two stick steps are sent, but the stick is held for 60 frames: more than 50 updates
    // means they keep coming without new input.
    EXPECT_GT(updates, 50);
    EXPECT_EQ(draws, 1) << "only the later stroke";
    // Tells which stroke was drawn: the early one would start about 0.06 after the stop and fall
    // short of this margin.
    EXPECT_GT(draw, stop + 0.1);
    // The craft flew up and right, then came to rest a second after the stop.
    const Json& truck = report["truck"];
    EXPECT_GT(truck["position"][0].get<double>(), -8);
    EXPECT_GT(truck["position"][1].get<double>(), -1.6);
    EXPECT_LT(std::hypot(truck["velocity"][0].get<double>(), truck["velocity"][1].get<double>()), 0.15);
}

TEST(LevelRun, OutsideSpaceTheMoveButtonsShowAndTheJoystickDoesNot) {
    bool joystickHidden = true, buttonsShown = true;
    LevelRunOptions o = Options();
    o.seconds = 0.1f;
    // The mirror of the space test's check, on the world that the options have by default.
    o.afterFrame = [&](Scene& scene, int) {
        const GameUIHandle* ui = GameUIHandle::instance(scene);
        joystickHidden = joystickHidden && !ui->JoystickInput()->ActiveInHierarchy();
        buttonsShown = buttonsShown && ui->HorizontalInput()->ActiveInHierarchy();
    };
    Json report;
    ASSERT_EQ(LevelRun::Run(o, report), LevelRun::Ok);
    EXPECT_TRUE(joystickHidden);
    EXPECT_TRUE(buttonsShown);
}
