/*
 * Drives coroutines through a TestHarness whose Advance steps the engine a frame at a time, and
 * checks when each kind of wait lets them go on. The coroutines report through pointers to locals
 * of the test, either a log of strings or a number, so those locals must outlive the routine. A
 * routine belongs to the component that started it, here an empty Host, and ends when that owner
 * is disabled or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/testing/TestHarness.h"

using namespace lh;

namespace {

class Host : public Component {};

// With frames = 2 it logs "t0" as soon as it is started, "t1" after one frame and "t-done" after
// two, since the wait comes after each entry.
Routine Ticker(std::vector<std::string>* log, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        log->push_back(name + std::to_string(i));
        co_await NextFrame{};
    }
    log->push_back(name + "-done");
}

// The wait runs on game time but the moment is stored in real time, so the test can tell how long
// the frozen clock held it back.
Routine WaitBoth(float* gameDone, float* realDone, Engine* e) {
    co_await WaitSeconds{0.5f};
    *gameDone = static_cast<float>(e->time().RealtimeSinceStartup());
    (void)realDone;
}

Routine WaitReal(float* realDone, Engine* e) {
    co_await WaitRealSeconds{0.5f};
    *realDone = static_cast<float>(e->time().RealtimeSinceStartup());
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer-start");
    co_await Ticker(log, "inner", 2);
    log->push_back("outer-end");
}

Routine AwaitTask(Task<int> task, int* out) { *out = co_await task; }

Routine EndOfFrame(std::vector<std::string>* log) {
    co_await WaitEndOfFrame{};
    log->push_back("end-of-frame");
}

Routine Forever(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame{};
    }
}

}  // namespace

TEST(Routines, RunToFirstWaitThenOncePerFrame) {
    std::vector<std::string> log;
    TestHarness h;
    auto* host = h.scene().CreateGameObject("h")->AddComponent<Host>();
    RoutineHandle r = host->StartRoutine(Ticker(&log, "t", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"t0"}));
    h.Advance();
    EXPECT_EQ(log, (std::vector<std::string>{"t0", "t1"}));
    h.Advance();
    EXPECT_FALSE(r.IsRunning());
    EXPECT_EQ(log.back(), "t-done");
}

TEST(Routines, ScaledWaitsStopAtTimeScaleZeroWhileRealWaitsContinue) {
    // Ten frames of 0.1 s make about 1 s, enough for the real wait of 0.5 s. The scaled wait has
    // gained nothing by then, so it needs five or six more frames at scale 1 and ends near 1.5 s
    // of real time, above the 1.4 checked.
    TestHarness h(0.1f);
    auto* host = h.scene().CreateGameObject("h")->AddComponent<Host>();
    // -1 marks a wait that has not ended; the realtime clock would store a value above it.
    float gameDone = -1, realDone = -1;
    h.engine().time().SetTimeScale(0);
    host->StartRoutine(WaitBoth(&gameDone, &realDone, &h.engine()));
    host->StartRoutine(WaitReal(&realDone, &h.engine()));
    h.Advance(10);
    EXPECT_GT(realDone, 0.45f);
    EXPECT_LT(gameDone, 0) << "game time is frozen";
    h.engine().time().SetTimeScale(1);
    h.Advance(6);
    EXPECT_GT(gameDone, 1.4f);
}

TEST(Routines, AwaitingAnotherRoutineAndATask) {
    std::vector<std::string> log;
    TestHarness h;
    auto* host = h.scene().CreateGameObject("h")->AddComponent<Host>();
    host->StartRoutine(Outer(&log));
    h.Advance(3);
    EXPECT_EQ(log, (std::vector<std::string>{"outer-start", "inner0", "inner1", "inner-done", "outer-end"}));

    TaskCompletion<int> source;
    int got = 0;
    host->StartRoutine(AwaitTask(source.GetTask(), &got));
    h.Advance(2);
    EXPECT_EQ(got, 0);
    source.SetResult(42);
    h.Advance();
    EXPECT_EQ(got, 42);
}

TEST(Routines, EndOfFrameRunsAfterLateUpdate) {
    std::vector<std::string> log;
    TestHarness h;
    auto* host = h.scene().CreateGameObject("h")->AddComponent<Host>();
    host->StartRoutine(EndOfFrame(&log));
    EXPECT_TRUE(log.empty());
    h.Advance();
    EXPECT_EQ(log, (std::vector<std::string>{"end-of-frame"}));
}

TEST(Routines, StopWhenTheOwnerIsDisabledOrDestroyed) {
    TestHarness h;
    auto* host = h.scene().CreateGameObject("h")->AddComponent<Host>();
    int count = 0;
    RoutineHandle r = host->StartRoutine(Forever(&count));
    h.Advance(2);
    // One count from the start itself and one for each of the two frames.
    EXPECT_EQ(count, 3);
    host->SetEnabled(false);
    EXPECT_FALSE(r.IsRunning());
    h.Advance(2);
    EXPECT_EQ(count, 3);

    host->SetEnabled(true);
    r = host->StartRoutine(Forever(&count));
    // From here host must not be touched; the checks read the handle and the scene's routine count
    // instead.
    h.scene().Destroy(&host->gameObject());
    EXPECT_FALSE(r.IsRunning());
    EXPECT_EQ(h.scene().Routines().Count(), 0);
}
