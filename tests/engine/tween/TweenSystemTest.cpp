/*
 * Checks the tween system by stepping a real Engine in fixed frames and comparing animated values,
 * callbacks and active states at known times. The fixture gives each test a fresh engine and a
 * Panel object, and its Value helper builds linear float tweens, whose progress is simply elapsed
 * time over duration. A test sets up its tweens, advances the clock with Frames, then asserts,
 * while the tweens read and write test locals captured by reference. Loop behaviour comes from a
 * parameter table, and the shake test builds separate engines so that whole runs can be compared.
 */
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenShortcuts.h"

namespace lh {
namespace {

// The frame counts below assume this step: 15 frames are 0.25 s, 30 are 0.5 s. Changing it shifts
// the expected values.
constexpr float kDt = 1 / 60.f;

class TweenTest : public testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kDt);
    }
    // A float animated with a linear ease, so values at known times are easy to state.
    Tween Value(float& v, float end, float duration, const Object* target = nullptr) {
        // The getter and setter hold a reference to v, so the float must outlive the frames in
        // which the tween runs. With the default null target, the tween is not tied to an object
        // that KillAll could name.
        return tweens()
            .To(
                target, [&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
    TweenSystem& tweens() { return e.scene().System<TweenSystem>(); }

    // Must stay declared before go, whose initializer already uses the engine's scene; members
    // initialize in declaration order.
    Engine e;
    GameObject* go = e.scene().CreateGameObject("Panel");
};

// An empty component that serves as the target when a test animates plain locals through To.
class Marker : public Component {};

TEST_F(TweenTest, ReachesTheEndValueExactlyAndCompletesOnce) {
    go->transform().SetLocalPosition({0.1f, 0.2f, 0});
    const Vec3 end{3.3f, -1.7f, 0.1f};
    int completed = 0, updates = 0;
    Tween t = TweenLocalPosition(go->transform(), end, 0.5f).OnComplete([&] { ++completed; }).OnUpdate([&] {
        ++updates;
    });
    EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
    // Half of the 0.5 s. No linear ease is set here, so the checks only bound the value between
    // start and end.
    Frames(15);
    const Vec3 mid = go->transform().LocalPosition();
    EXPECT_GT(mid.x, 0.1f);
    EXPECT_LT(mid.x, 3.3f);
    EXPECT_TRUE(t.IsActive());
    Frames(30);
    // Exact comparison on purpose: start plus scaled difference could miss these decimals by a
    // rounding error, so the tween has to land on the end value itself.
    EXPECT_EQ(go->transform().LocalPosition(), end);
    EXPECT_EQ(completed, 1);
    EXPECT_GE(updates, 30);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens().Count(), 0);
}

TEST_F(TweenTest, ShortcutsAnimateTheirTransformValues) {
    GameObject* child = e.scene().CreateGameObject("Child", &go->transform());
    // Moving the parent separates world from local space: world x 12 under a parent at 10 must
    // read back as local x 2.
    go->transform().SetPosition({10, 0, 0});
    TweenPosition(child->transform(), {12, 3, 0}, 0.2f);
    TweenScale(child->transform(), 2, 0.2f);
    TweenRotation(child->transform(), 90, 0.2f);
    Frames(20);
    EXPECT_EQ(child->transform().Position(), Vec3(12, 3, 0));
    EXPECT_EQ(child->transform().LocalPosition(), Vec3(2, 3, 0));
    EXPECT_EQ(child->transform().LocalScale(), Vec3(2, 2, 2));
    EXPECT_FLOAT_EQ(child->transform().Rotation(), 90);
}

TEST_F(TweenTest, EachValueTypeInterpolates) {
    Marker* m = go->AddComponent<Marker>();
    Vec2 anchored{0, 0};
    Color color = Color::White();
    To(
        *m, [&] { return anchored; }, [&](Vec2 v) { anchored = v; }, Vec2{100, -50}, 1)
        .SetEase(Ease::Linear);
    To(
        *m, [&] { return color; }, [&](Color c) { color = c; }, Color::Clear(), 1)
        .SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(anchored.x, 50, 1e-3f);
    EXPECT_NEAR(anchored.y, -25, 1e-3f);
    EXPECT_NEAR(color.a, 0.5f, 1e-4f);
    Frames(40);
    EXPECT_EQ(anchored, Vec2(100, -50));
    EXPECT_EQ(color, Color::Clear());
}

TEST_F(TweenTest, KillByTargetStopsAllItsTweensWhereTheyAre) {
    GameObject* other = e.scene().CreateGameObject("Other");
    int completed = 0;
    TweenLocalPosition(go->transform(), {5, 5, 0}, 1).OnComplete([&] { ++completed; });
    TweenScale(go->transform(), 3, 1).OnComplete([&] { ++completed; });
    float inSequence = 0;
    Sequence s = tweens().CreateSequence();
    // This tween carries go as its target although the sequence has none. It is the third one
    // KillAll(go) counts, besides the position and scale tweens.
    s.Append(Value(inSequence, 1, 1, go));
    Tween survivor = TweenScale(other->transform(), 2, 0.5f);
    Frames(10);
    const Vec3 pos = go->transform().LocalPosition(), scale = go->transform().LocalScale();
    const float seqValue = inSequence;
    EXPECT_EQ(tweens().KillAll(go), 3);
    // Long enough for the 1 s tweens to have finished had they survived, and for the other
    // object's 0.5 s tween to complete.
    Frames(60);
    EXPECT_EQ(go->transform().LocalPosition(), pos);
    EXPECT_EQ(go->transform().LocalScale(), scale);
    EXPECT_EQ(inSequence, seqValue);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(other->transform().LocalScale(), Vec3(2, 2, 2));
    EXPECT_FALSE(survivor.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    int completed = 0;
    TweenScale(go->transform(), 3, 1).OnComplete([&] { ++completed; });
    Frames(5);
    EXPECT_EQ(tweens().KillAll(go, true), 1);
    EXPECT_EQ(go->transform().LocalScale(), Vec3(3, 3, 3));
    EXPECT_EQ(completed, 1);
    float v = 0;
    Tween t = Value(v, 1, 1).OnComplete([&] { ++completed; });
    Frames(5);
    t.Kill();
    const float stopped = v;
    Frames(70);
    EXPECT_EQ(v, stopped);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    int calls = 0;
    Tween t = TweenScale(go->transform(), 3, 1).OnComplete([&] { ++calls; });
    Marker* m = e.scene().CreateGameObject("Widget")->AddComponent<Marker>();
    float alpha = 1;
    Tween f = To(
                  *m, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1)
                  .OnUpdate([&] { ++calls; });
    Frames(10);
    // The update callback has been counting during the first ten frames; from here only calls made
    // after the destruction count.
    calls = 0;
    const float alphaAtDestroy = alpha;
    // Two ways of losing a target: the whole object for the scale tween, only the component for
    // the other. Both handles must be inactive at once, before another frame runs.
    e.scene().Destroy(go);
    e.scene().Destroy(m);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(f.IsActive());
    Frames(70);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(alpha, alphaAtDestroy);
    EXPECT_EQ(tweens().Count(), 0);
}

TEST_F(TweenTest, ScaledTweenFreezesAtTimeScaleZeroUnscaledContinues) {
    float scaled = 0, unscaled = 0;
    Value(scaled, 1, 0.5f);
    Value(unscaled, 1, 0.5f).SetUpdate(true);
    e.time().SetTimeScale(0);
    Frames(40);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    e.time().SetTimeScale(1);
    // A quarter second at normal speed brings the scaled tween to 0.5, so the 40 frozen frames are
    // not caught up.
    Frames(15);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
    float v = 0;
    Value(v, 10, 0.5f).SetDelay(0.25f);
    Frames(10);
    EXPECT_EQ(v, 0);
    v = 4;  // changed by someone else during the delay
    // Five frames finish the 0.25 s delay, then 15 cover half the tween: 4 + (10 - 4) * 0.5 = 7. A
    // start value read at creation would give 5.
    Frames(5 + 15);
    EXPECT_NEAR(v, 7, 1e-3f);
}

struct LoopCase {
    std::string name;
    int loops;
    LoopType type;
    // Frames count from the start of the tween and must ascend, because the test advances by the
    // difference to the previous sample.
    std::vector<std::pair<int, float>> samples;  // frame, value
    float end;
};

class Loops : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, FollowTheirLoopType) {
    const LoopCase& c = GetParam();
    float v = 0;
    int completed = 0;
    Value(v, 1, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    int frame = 0;
    for (auto [at, expected] : c.samples) {
        Frames(at - frame);
        frame = at;
        EXPECT_NEAR(v, expected, 1e-4f) << "frame " << at;
    }
    // The longest case lasts 3 * 30 = 90 frames, so this finishes every case whatever its last
    // sample was.
    Frames(120);
    EXPECT_EQ(v, c.end);
    EXPECT_EQ(completed, 1);
}

// One loop takes 30 frames. YoyoOdd at frame 48 is 18 frames into the backward loop, 1 - 18/30 =
// 0.4; at 72 it is 12 frames into the third, 12/30 = 0.4. An even yoyo count ends at the start
// value, an odd one at the end value.
INSTANTIATE_TEST_SUITE_P(
    Types, Loops,
    testing::Values(LoopCase{"Yoyo", 2, LoopType::Yoyo, {{15, 0.5f}, {30, 1}, {45, 0.5f}}, 0},
                    LoopCase{"YoyoOdd", 3, LoopType::Yoyo, {{48, 0.4f}, {72, 0.4f}}, 1},
                    LoopCase{"Restart", 3, LoopType::Restart, {{36, 0.2f}, {75, 0.5f}}, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenTest, EndlessLoopsRunUntilCompleted) {
    float v = 0;
    int completed = 0;
    Tween t = Value(v, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(600);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completed, 0);
    Frames(39);  // 10.65 s: inside a backward loop
    // After 639 frames, 21 loops of 30 are done and the 22nd runs backward, so completing lands on
    // 0, where that loop ends.
    t.Complete();
    EXPECT_EQ(v, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    float a = 0, b = 0, c = 0;
    Tween killed = Value(c, 1, 1);
    Value(a, 1, 0.25f).OnComplete([&] {
        killed.Kill();
        Value(b, 1, 0.25f);
    });
    Frames(15);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);  // the chained tween begins next frame
    const float cStopped = c;
    Frames(20);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, cStopped);
}

// A callback that starts many tweens grows the list being stepped: the tweens after it in the
// list still step this frame, the new ones from the next.
TEST_F(TweenTest, ACallbackStartingManyTweensLeavesTheFrameItRunsIn) {
    float first = 0, after = 0;
    // Sized up front and never resized, since the tweens keep references to its elements.
    std::vector<float> started(100, 0);
    Value(first, 1, kDt).OnComplete([&] {
        for (float& v : started) Value(v, 1, 2 * kDt);
    });
    Value(after, 1, 4 * kDt);
    Frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_FLOAT_EQ(after, 0.25f);
    EXPECT_EQ(started.front(), 0);
    // The first tween has ended; what remains is the one after it plus the 100 new ones.
    EXPECT_EQ(tweens().Count(), 101);
    Frames(1);
    EXPECT_FLOAT_EQ(after, 0.5f);
    EXPECT_FLOAT_EQ(started.back(), 0.5f);
    Frames(2);
    EXPECT_EQ(started.front(), 1);
    EXPECT_EQ(tweens().Count(), 0);
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrder) {
    std::vector<std::string> log;
    float x = 0, y = 0, z = 0;
    Sequence s = tweens().CreateSequence();
    // Resulting timeline: x from 0 to 0.5 s, y from 0.5 to 1, z joined to y's start and done at
    // 0.75, the interval up to 1.25, then the callback. The inserted callback sits at 0.1 s and
    // adds no length.
    s.Append(Value(x, 1, 0.5f).OnComplete([&] { log.push_back("x"); }))
        .Append(Value(y, 1, 0.5f).OnComplete([&] { log.push_back("y"); }))
        .Join(Value(z, 1, 0.25f).OnComplete([&] { log.push_back("z"); }))
        .AppendInterval(0.25f)
        .AppendCallback([&] { log.push_back("callback"); })
        .InsertCallback(0.1f, [&] { log.push_back("early"); });
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    // Tweens handed to a sequence no longer count on their own.
    EXPECT_EQ(tweens().Count(), 1);

    Frames(18);  // 0.3 s
    EXPECT_NEAR(x, 0.6f, 1e-4f);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"early"}));
    Frames(30);  // 0.8 s
    EXPECT_EQ(x, 1);
    EXPECT_NEAR(y, 0.6f, 1e-4f);
    EXPECT_EQ(z, 1);
    Frames(17);  // 1.083 s: in the interval
    EXPECT_EQ(y, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "x", "z", "y"}));
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "x", "z", "y", "callback", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceChainsTweensOfTheSameValue) {
    Sequence s = tweens().CreateSequence();
    // Both parts drive the same scale, so the second must not write before its turn at 0.25 s.
    s.Append(TweenScale(go->transform(), 2, 0.25f)).Append(TweenScale(go->transform(), 0.5f, 0.25f));
    Frames(15);
    EXPECT_EQ(go->transform().LocalScale(), Vec3(2, 2, 2));
    Frames(20);
    EXPECT_EQ(go->transform().LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
}

TEST_F(TweenTest, RestartingSequenceRewindsItsParts) {
    float x = 0, y = 0;
    int starts = 0;
    Sequence s = tweens().CreateSequence();
    s.AppendCallback([&] { ++starts; }).Append(Value(x, 1, 0.5f)).Append(Value(y, 1, 0.5f));
    s.SetLoops(2);
    Frames(54);  // 0.9 s
    EXPECT_NEAR(y, 0.8f, 1e-4f);
    // 0.1 s into the second loop x is at 0.1 / 0.5 = 0.2, and y must already be back at 0 although
    // its own turn has not come.
    Frames(12);  // 1.1 s: second loop
    EXPECT_NEAR(x, 0.2f, 1e-4f);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(starts, 2);
    Frames(60);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, YoyoSequencePlaysBackwards) {
    float x = 0, y = 0;
    Sequence s = tweens().CreateSequence();
    s.Append(Value(x, 1, 0.5f)).Append(Value(y, 1, 0.5f));
    s.SetLoops(2, LoopType::Yoyo);
    // 0.25 s back from the end is position 0.75 s, where y is halfway and x is still complete.
    Frames(75);  // 1.25 s: backwards through the second half
    EXPECT_EQ(x, 1);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    Frames(30);  // 1.75 s
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_EQ(y, 0);
    Frames(30);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceRefusesTweensItCannotDrive) {
    LogCapture log;
    float a = 0, b = 0;
    Tween playing = Value(a, 1, 1);
    // One frame starts the tween, which is what makes the sequence refuse it below.
    Frames(1);
    Sequence s = tweens().CreateSequence();
    // Two refusals, the playing tween and the empty handle, give the two errors; only the interval
    // is accepted, so the duration stays 1.
    s.AppendInterval(1).Append(playing).Append(Tween());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    Frames(1);
    s.Append(Value(b, 1, 0.5f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot change once it has started"));
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    // Refused tweens go on playing by themselves.
    Frames(60);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(TweenTest, SequenceWithDestroyedTargetStopsWithoutCallbacks) {
    int calls = 0;
    Sequence s = tweens().CreateSequence(go);
    s.AppendInterval(0.25f).AppendCallback([&] { ++calls; });
    s.OnComplete([&] { ++calls; });
    Frames(5);
    // Only about 0.08 s have passed, so neither the callback at 0.25 s nor the completion has run
    // yet.
    e.scene().Destroy(go);
    Frames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.IsActive());
}

// Plays one shake in an engine of its own and returns the scale after each frame, so that runs
// differ only by seed and original scale. The seed is set before the shake is created.
std::vector<Vec3> ShakeSamples(uint32_t seed, Vec3 original) {
    Engine e;
    GameObject* go = e.scene().CreateGameObject("Icon");
    go->transform().SetLocalScale(original);
    e.scene().System<TweenSystem>().SetRandomSeed(seed);
    int completed = 0;
    ShakeScale(go->transform(), 0.5f, 0.3f).OnComplete([&] { ++completed; });
    std::vector<Vec3> samples;
    // The shake lasts 30 frames; the extra ten record the scale at rest, which the caller checks
    // through the last sample.
    for (int i = 0; i < 40; ++i) {
        e.Frame(kDt);
        samples.push_back(go->transform().LocalScale());
    }
    EXPECT_EQ(completed, 1);
    return samples;
}

TEST(Shake, PerturbsAroundTheScaleAndEndsExactlyOnIt) {
    const Vec3 original{1.5f, 0.8f, 1};
    const std::vector<Vec3> samples = ShakeSamples(7, original);
    float largest = 0;
    for (const Vec3& s : samples) {
        largest = std::max(largest, (s - original).Length());
        EXPECT_LE((s - original).Length(), 0.3f + 1e-4f);
        EXPECT_EQ(s.z, original.z);
    }
    // Without this lower bound, a shake that never moved would pass the checks in the loop.
    EXPECT_GT(largest, 0.1f);
    EXPECT_EQ(samples.back(), original);
    // Samples must match exactly for the same seed and differ for another.
    EXPECT_EQ(ShakeSamples(7, original), samples);
    EXPECT_NE(ShakeSamples(8, original), samples);
}

}  // namespace
}  // namespace lh
