/*
 * Checks the drawing of lines from the first touch to the finished body, with scripted touches or
 * mouse input run frame by frame in a test scene. A press is judged first: it may start a stroke,
 * wait on the menu band at the bottom, or be ignored because it began on a control. While a stroke
 * is drawn the line is a kinematic trigger and the tagged dynamic objects are static; the release
 * makes the line solid, frees those objects and announces the stroke. Scripted frames are
 * absolute, while Run() takes a number of frames, and after Run(n) from the start the input up to
 * frame n - 1 has been handled. The later tests cover the ways a stroke is cut short, the
 * magnifier, and lines rebuilt from saved records.
 */
#include "game/drawing/DrawLineManager.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/drawing/LineOutline.h"
#include "game/drawing/SaveGameObject.h"
#include "game/drawing/SmoothingLine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/drawing/DrawingTestScene.h"

namespace lh::test {
namespace {

// Drops the depth, so that stroke and renderer points can be compared with the flat points of the
// finder.
std::vector<Vec2> Xy(const std::vector<Vec3>& v) {
    std::vector<Vec2> out;
    for (const Vec3& p : v) out.push_back(p.xy());
    return out;
}

TEST(DrawLineManagerTest, StartMovesTheManagerToTheOriginAndDisablesItsAreaBox) {
    DrawingTestScene t;
    // Added before the first frame, so that it is already there when the manager starts.
    auto* area = t.manager->gameObject().AddComponent<BoxCollider2D>();
    t.Run(1);
    EXPECT_EQ(t.manager->transform().Position(), Vec3(0, 0, 0));
    EXPECT_FALSE(area->Enabled());
}

TEST(DrawLineManagerTest, ReleasedStrokeBecomesASolidBodyAndIsAnnounced) {
    DrawingTestScene t;
    const int up = t.Stroke(2, {{-2, 0}, {-1, 0}, {0, 0.5f}, {1, 1}});
    // Stops just before the release is handled, so the checks that follow see the line still being
    // drawn.
    t.Run(up);
    EXPECT_TRUE(t.manager->inDraw());
    ASSERT_TRUE(t.manager->goLine);
    // While drawn the line is a kinematic trigger that draws the rounded points.
    EXPECT_EQ(t.manager->body->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_TRUE(t.manager->lineCollider->IsTrigger());
    // The line lies at depth -1 while it is drawn.
    EXPECT_EQ(t.manager->goLine->transform().Position(), Vec3(0, 0, -1));
    EXPECT_FLOAT_EQ(t.manager->line->startWidth, 0.2f);
    EXPECT_EQ(t.log.starts, 1);
    EXPECT_EQ(t.log.stops, 0);
    t.Run(2);

    EXPECT_FALSE(t.manager->inDraw());
    // (0, 0.5) is missing because it lies exactly halfway between (-1, 0) and (1, 1): a point on a
    // straight stretch adds nothing to the shape.
    const std::vector<Vec2> points{{-2, 0}, {-1, 0}, {1, 1}};
    ASSERT_EQ(t.finder->linePoints, points);
    EXPECT_EQ(t.log.stops, 1);
    EXPECT_EQ(Xy(t.log.lastStroke), points);
    Rigidbody2D* body = t.manager->body.Get();
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic);
    // The rebuilt line in the last test also has three points and the same mass although it is
    // shorter, so the mass does not follow the length.
    EXPECT_NEAR(body->Mass(), 0.016f, 1e-6);
    PolygonCollider2D* collider = t.manager->lineCollider.Get();
    EXPECT_FALSE(collider->IsTrigger());
    EXPECT_TRUE(collider->Enabled());
    // The expected shape comes from the same smoothing and outline functions. This checks that the
    // collider and the renderer are both fed from the recorded points, not what the smoothing
    // itself does.
    const std::vector<Vec2> smoothed = SmoothingLine::Smothing(points);
    EXPECT_EQ(collider->Path(), LineOutline::Build(smoothed, 0.2f));
    EXPECT_EQ(Xy(t.manager->line->positions), smoothed);
    // Caps at both ends, sized to the width, colliding now.
    GameObject* start = t.manager->pointsLine[0].Get();
    GameObject* end = t.manager->pointsLine[1].Get();
    EXPECT_EQ(start->transform().Position().xy(), Vec2(-2, 0));
    EXPECT_EQ(end->transform().Position().xy(), Vec2(1, 1));
    EXPECT_EQ(end->transform().LocalScale(), Vec3(0.2f, 0.2f, 1));
    EXPECT_TRUE(start->GetComponent<CircleCollider2D>()->Enabled());
    EXPECT_TRUE(end->GetComponent<CircleCollider2D>()->Enabled());
}

TEST(DrawLineManagerTest, SinglePointStrokeBecomesADot) {
    DrawingTestScene t;
    t.Down(2, {0, 1});
    // Released where it was pressed, so the stroke never gets a second point.
    t.Up(4, {0, 1});
    t.Run(7);
    ASSERT_EQ(t.log.stops, 1);
    // One point has no segment to outline or draw, so the polygon and the line are off, the second
    // cap is inactive, and the first cap alone gives the body its shape.
    EXPECT_FALSE(t.manager->lineCollider->Enabled());
    EXPECT_FALSE(t.manager->line->Enabled());
    EXPECT_FALSE(t.manager->pointsLine[1]->ActiveSelf());
    EXPECT_TRUE(t.manager->pointsLine[0]->GetComponent<CircleCollider2D>()->Enabled());
    EXPECT_NEAR(t.manager->body->Mass(), 0.01f, 1e-6);
    EXPECT_EQ(t.manager->body->BodyType(), RigidbodyType2D::Dynamic);
}

// `draws` is the expected result for a press at height `y`; `name` becomes the suffix of the
// test's name.
struct BandCase {
    const char* name;
    float y;
    bool draws;
};

class MenuBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(MenuBandTest, OnlyTouchesStrictlyAboveTheBandDraw) {
    const BandCase c = GetParam();
    DrawingTestScene t;
    t.Down(2, {0, c.y});
    t.Run(3);
    EXPECT_EQ(t.manager->inDraw(), c.draws);
    // A press on the band is not dropped: `hold` keeps it waiting in case the finger moves up into
    // the drawable area.
    EXPECT_EQ(t.manager->lineState(), c.draws ? LineStates::draw : LineStates::hold);
    EXPECT_EQ(t.log.starts, c.draws ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Band, MenuBandTest,
                         ::testing::Values(BandCase{"below", -4.5f, false}, BandCase{"at", -4, false},
                                           BandCase{"above", -3.99f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawLineManagerTest, TouchFromTheBandStartsAtTheFirstFrameAboveIt) {
    DrawingTestScene t;
    t.Down(2, {0, -4.5f});
    // Still below -4, so the finger moves but the touch goes on waiting.
    t.Move(3, {0.5f, -4.2f});
    t.Move(4, {1, -2.5f});
    t.Run(4);
    EXPECT_EQ(t.manager->lineState(), LineStates::hold);
    t.Run(1);
    ASSERT_TRUE(t.manager->inDraw());
    // The stroke begins at the position of the crossing frame, with no point from the time on the
    // band, so no line is drawn up from the menu.
    ASSERT_EQ(t.finder->linePoints.size(), 1u);
    // Positions go from world to screen and back, hence the tolerance.
    EXPECT_NEAR(t.finder->linePoints[0].x, 1, 1e-3);
    EXPECT_NEAR(t.finder->linePoints[0].y, -2.5f, 1e-3);
}

TEST(DrawLineManagerTest, ReleaseOnTheBandKeepsHoldAndTheNextTouchDecidesAgain) {
    DrawingTestScene t;
    t.Down(2, {0, -4.5f});
    t.Up(3, {0, -4.5f});
    t.Run(6);
    // The release does not return the state to `empty`. The next press is still judged by its own
    // position, so one at y = 1 draws at once.
    EXPECT_EQ(t.manager->lineState(), LineStates::hold);
    EXPECT_EQ(t.log.starts, 0);
    t.Down(6, {0, 1});
    t.Run(1);
    EXPECT_TRUE(t.manager->inDraw());
}

TEST(DrawLineManagerTest, APressThatBeginsOnAControlNeverDrawsWhereverItSlides) {
    DrawingTestScene t;
    t.harness.input().SetTouchDrivesMouse(true);
    GameObject* canvas = t.scene().CreateGameObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    // A button and a plain picture, both in the drawable area, and a button on the band.
    auto addRect = [&](const char* name, Vec2 world) {
        GameObject* go = t.scene().CreateGameObject(name, &canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        // With both anchors at the corner and the pivot in the middle, anchoredPosition is the
        // rectangle's centre measured in screen pixels, the units that Screen() gives.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = t.Screen(world);
        rt->sizeDelta = {160, 160};
        go->AddComponent<Image>();
        return go;
    };
    addRect("Button", {-3, 2})->AddComponent<Button>();
    addRect("Picture", {3, 2});
    addRect("BandButton", {0, -4.5f})->AddComponent<Button>();
    auto slide = [&](int frame, Vec2 from, Vec2 to) {
        std::vector<Vec2> points;
        // Thirteen points, both ends included, so the slide leaves the 160-pixel rectangle
        // gradually and is seen on the way out.
        for (int i = 0; i <= 12; ++i) points.push_back(from + (to - from) * (i / 12.0f));
        return t.Stroke(frame, points);
    };

    t.Run(slide(2, {-3, 2}, {-1, 3}) + 2);
    EXPECT_EQ(t.log.starts, 0);
    // `empty` and not `hold`: a press on a control is given up for good, so leaving the control
    // cannot start a stroke later.
    EXPECT_EQ(t.manager->lineState(), LineStates::empty);
    const int frame = t.harness.FrameNumber();
    // The slide ends at y = 1, above the band. A plain press on the band would start drawing at
    // that crossing, but this one began on a button. The frames already run are subtracted because
    // slide() returns an absolute frame.
    t.Run(slide(frame, {0, -4.5f}, {0.5f, 1}) - frame + 2);
    EXPECT_EQ(t.log.starts, 0);
    // A picture is no control: the press draws as anywhere else.
    const int next = t.harness.FrameNumber();
    t.Run(slide(next, {3, 2}, {5, 3}) - next + 2);
    EXPECT_EQ(t.log.starts, 1);
    EXPECT_EQ(t.log.stops, 1);
}

TEST(DrawLineManagerTest, SecondFingerIsIgnoredAndLosingTheFirstEndsTheStroke) {
    DrawingTestScene t;
    t.Down(2, {-2, 0}, 0);
    t.Move(3, {-1, 0}, 0);
    // The second finger goes down and moves while the first is still tracked; neither (2, 2) nor
    // (3, 2) may appear in the stroke.
    t.Down(4, {2, 2}, 1);
    t.Move(5, {3, 2}, 1);
    t.Run(6);
    EXPECT_EQ(t.finder->linePoints, (std::vector<Vec2>{{-2, 0}, {-1, 0}}));
    // The tracked finger lifts while the second stays down: the stroke ends.
    t.Up(6, {-1, 0}, 0);
    t.Run(3);
    EXPECT_FALSE(t.manager->inDraw());
    EXPECT_EQ(t.log.stops, 1);
    // The remaining finger moving starts nothing; a new touch waits until all fingers are up.
    t.Move(9, {4, 1}, 1);
    t.Down(10, {0, 2}, 2);
    t.Run(3);
    // Finger 1 is still down from before, so the new finger 2 starts nothing even though no stroke
    // is in progress.
    EXPECT_EQ(t.log.starts, 1);
    EXPECT_FALSE(t.manager->inDraw());
    t.Up(12, {4, 1}, 1);
    t.Up(12, {0, 2}, 2);
    // By now fingers 1 and 2 were lifted in frame 12, so this touch finds the screen free and
    // becomes the second stroke.
    t.Down(15, {0, 1}, 3);
    t.Run(5);
    EXPECT_TRUE(t.manager->inDraw());
    EXPECT_EQ(t.log.starts, 2);
}

TEST(DrawLineManagerTest, MouseDrawsLikeAFinger) {
    DrawingTestScene t;
    // The move is listed before the press of the same frame, so the button goes down with the
    // pointer already in place.
    t.script().Add({2, ScriptedInput::Kind::MouseMove, t.Screen({-1, 1})});
    t.script().Add({2, ScriptedInput::Kind::MouseDown, t.Screen({-1, 1}), 0});
    t.script().Add({3, ScriptedInput::Kind::MouseMove, t.Screen({1, 1})});
    t.script().Add({4, ScriptedInput::Kind::MouseUp, t.Screen({1, 1}), 0});
    t.Run(6);
    EXPECT_EQ(t.log.stops, 1);
    // The release happens at the last sampled position and adds no third point.
    EXPECT_EQ(Xy(t.log.lastStroke), (std::vector<Vec2>{{-1, 1}, {1, 1}}));
}

TEST(DrawLineManagerTest, PointShiftMovesEveryTouch) {
    DrawingTestScene t;
    t.manager->pointShift = {0.5f, -0.25f};
    t.Down(2, {0, 1});
    t.Run(3);
    ASSERT_EQ(t.finder->linePoints.size(), 1u);
    // The shift is added to the touched position: 0 + 0.5 = 0.5 and 1 - 0.25 = 0.75.
    EXPECT_NEAR(t.finder->linePoints[0].x, 0.5f, 1e-3);
    EXPECT_NEAR(t.finder->linePoints[0].y, 0.75f, 1e-3);
}

TEST(DrawLineManagerTest, StrokeThroughAWallIsRoutedAroundIt) {
    DrawingTestScene t;
    GameObject* wall = t.scene().CreateGameObject("Wall");
    wall->transform().SetPosition({0, 0.5f, 0});
    BoxCollider2DDef def;
    // Centred on (0, 0.5), the wall covers x from -0.1 to 0.1 and y from -0.5 to 1.5, right across
    // the straight way from -1.5 to 1.5.
    def.size = {0.2f, 2};
    wall->AddComponent<BoxCollider2D>(def);
    // A single step jumps over the wall; the four samples after it keep the finger moving on the
    // far side for a few more frames.
    const int up = t.Stroke(2, {{-1.5f, 0}, {1.5f, 0}, {1.5f, 0.4f}, {1.5f, 0}, {1.5f, 0.4f}, {1.5f, 0}});
    t.Run(up + 2);
    ASSERT_EQ(t.log.stops, 1);
    const std::vector<Vec3>& stroke = t.log.lastStroke;
    // A straight crossing would need only two points, so at least one more has to come from the
    // detour.
    ASSERT_GE(stroke.size(), 3u);
    EXPECT_GT(stroke.back().x, 1);
    // The wall grown by 0.1 on each side, half of the line's width of 0.2, so the drawn line does
    // not overlap it at these points.
    for (const Vec3& p : stroke) EXPECT_FALSE(std::abs(p.x) < 0.2f && p.y > -0.6f && p.y < 1.6f);
}

struct FreezeCase {
    const char* name;
    bool space;
};

class FreezeTest : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(FreezeTest, DynamicObjectsAreStaticWhileDrawingAndMoveOnAfterwards) {
    const FreezeCase c = GetParam();
    DrawingTestScene t;
    t.manager->spaceMode = c.space;
    // Without gravity the speeds set here are the only cause of motion, so the velocity after the
    // stroke can be compared directly.
    t.scene().System<PhysicsWorld>().SetGravity({0, 0});
    Rigidbody2D* box = t.AddDynamicBox({5, 2});
    box->SetVelocity({1, 0.5f});
    // An untagged body keeps moving.
    GameObject* free = t.scene().CreateGameObject("Free");
    free->transform().SetPosition({-6, 2, 0});
    auto* freeBody = free->AddComponent<Rigidbody2D>();
    free->AddComponent<CircleCollider2D>();
    freeBody->SetVelocity({0, 1});

    t.Down(2, {-2, 0});
    t.Run(3);
    EXPECT_EQ(box->BodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(freeBody->BodyType(), RigidbodyType2D::Dynamic);
    ASSERT_EQ(t.manager->dynamicObjects.size(), 1u);
    // The speed is noted as the body is frozen, because it is needed again if the object is to
    // move on afterwards.
    EXPECT_EQ(t.manager->dynamicObjects[0].velocity, Vec2(1, 0.5f));
    const Vec2 frozenAt = box->Position();
    t.Move(3, {-1, 0});
    t.Run(20);
    // Compared exactly, after twenty frames: a static body must not drift at all.
    EXPECT_EQ(box->Position(), frozenAt);
    t.Up(23, {-1, 0});
    t.Run(3);
    ASSERT_EQ(t.log.stops, 1);
    EXPECT_EQ(box->BodyType(), RigidbodyType2D::Dynamic);
    // Space mode gives the object its old velocity back. In the simple world it starts again from
    // rest, and the zero is exact because gravity is off.
    if (c.space) {
        EXPECT_NEAR(box->Velocity().x, 1, 1e-4);
        EXPECT_NEAR(box->Velocity().y, 0.5f, 1e-4);
    } else {
        EXPECT_EQ(box->Velocity(), Vec2(0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, FreezeTest,
                         ::testing::Values(FreezeCase{"simple", false}, FreezeCase{"space", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A mouse stroke: one sample a frame at about 10 units a second, with a little jitter.
std::vector<Vec2> MouseStroke(Vec2 from, Vec2 to) {
    // At least two samples, so the division by samples - 1 is never by zero. For the first stroke
    // below, 1.52 / 0.17 is about 8.9, cut to 8, plus 1 makes 9 samples.
    const int samples = std::max(2, static_cast<int>(Vec2::Distance(from, to) / 0.17f) + 1);
    std::vector<Vec2> out;
    for (int i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples - 1);
        // The remainder runs 0, 1, 2, so the height is shifted by -0.01, 0 and 0.01 in turn.
        const float jitter = (i % 3 - 1) * 0.01f;
        out.push_back(from + (to - from) * t + Vec2{0, jitter});
    }
    return out;
}

// Keeps the order of dynamicObjects, which the last comparison of the test below depends on.
std::vector<Rigidbody2D*> Frozen(const DrawLineManager& m) {
    std::vector<Rigidbody2D*> out;
    for (const DynamicObject& d : m.dynamicObjects) out.push_back(d.rb.Get());
    return out;
}

TEST(DrawLineManagerTest, EachStrokeFreezesTheTaggedObjectsThatExistAndAreActiveWhenItStarts) {
    DrawingTestScene t;
    t.scene().System<PhysicsWorld>().SetGravity({0, 0});
    // A stroke drawn from two frames ahead, run until it ended; returns its first frame.
    const auto draw = [&t](Vec2 from, Vec2 to) {
        const int down = t.harness.FrameNumber() + 2;
        const int up = t.Stroke(down, MouseStroke(from, to));
        t.Run(up - t.harness.FrameNumber() + 3);
        return down;
    };
    // Each stroke's frozen bodies, read while it is drawn.
    std::vector<std::vector<Rigidbody2D*>> frozen;
    const auto record = [&t, &frozen](int down) {
        // Two frames after the press the stroke is still being drawn, so the list is read while
        // its objects are frozen. record() is called just before draw() and no frame passes
        // between them, so both work out the same starting frame.
        t.harness.At(down + 2, [&t, &frozen] { frozen.push_back(Frozen(*t.manager)); });
    };
    Rigidbody2D* first = t.AddDynamicBox({5, 2});
    // Made before the strokes but switched on only later: it keeps its place by creation order.
    Rigidbody2D* late = t.AddDynamicBox({5, -2});
    late->gameObject().SetActive(false);
    record(t.harness.FrameNumber() + 2);
    draw({-2.02f, 0}, {-0.5f, 0.03f});

    // Between strokes one tagged object is made and one destroyed.
    Rigidbody2D* made = t.AddDynamicBox({6, 0});
    t.scene().Destroy(&first->gameObject());
    record(t.harness.FrameNumber() + 2);
    draw({-2, 2.01f}, {-0.52f, 2});

    late->gameObject().SetActive(true);
    record(t.harness.FrameNumber() + 2);
    draw({-2, -1.98f}, {-0.5f, -2});

    ASSERT_EQ(t.log.stops, 3);
    using Bodies = std::vector<Rigidbody2D*>;
    ASSERT_EQ(frozen.size(), 3u);
    // `late` exists already but is inactive, so only `first` is frozen.
    EXPECT_EQ(frozen[0], (Bodies{first}));
    // `first` has been destroyed and `late` is still off, which leaves the object made between the
    // strokes. A list gathered once at the start would miss it.
    EXPECT_EQ(frozen[1], (Bodies{made}));
    // `late` comes first although it was switched on after `made` existed: the order is that of
    // creation.
    EXPECT_EQ(frozen[2], (Bodies{late, made}));
    // Each stroke's end released what it froze.
    EXPECT_EQ(made->BodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(late->BodyType(), RigidbodyType2D::Dynamic);
}

TEST(DrawLineManagerTest, LockDuringAStrokeLeavesItAsDrawnAndTheLevelFrozen) {
    DrawingTestScene t;
    Rigidbody2D* box = t.AddDynamicBox({5, 0});
    t.Down(2, {-2, 0});
    t.Move(3, {-1, 0});
    t.Run(4);
    ASSERT_TRUE(t.manager->inDraw());
    // Locking drops the touch but does not finish the stroke, so the move to (0, 1) and the
    // release that follow are both ignored.
    t.manager->SetLockInput(true);
    EXPECT_EQ(t.manager->lineState(), LineStates::empty);
    t.Move(4, {0, 1});
    t.Up(5, {0, 1});
    t.Run(5);
    EXPECT_EQ(t.log.stops, 0);
    EXPECT_EQ(t.finder->linePoints.size(), 2u);
    // Without an end the line never becomes solid, and the level stays frozen around it.
    EXPECT_EQ(t.manager->body->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_TRUE(t.manager->lineCollider->IsTrigger());
    EXPECT_EQ(box->BodyType(), RigidbodyType2D::Static);
    // Unlocked, a later stroke's end releases the level.
    t.manager->SetLockInput(false);
    const int up = t.Stroke(12, {{-2, 2}, {-1, 2}});
    // Nine frames have run by now, 4 + 5, so this runs until three frames after the release.
    t.Run(up - 9 + 3);
    EXPECT_EQ(t.log.stops, 1);
    // Unlocking alone does not free the box; the end of a later stroke does.
    EXPECT_EQ(box->BodyType(), RigidbodyType2D::Dynamic);
}

TEST(DrawLineManagerTest, DestroyLastDrawRemovesTheLineAndReleasesTheLevel) {
    DrawingTestScene t;
    Rigidbody2D* box = t.AddDynamicBox({5, 0});
    GameObject* cam = t.scene().CreateGameObject("Lens");
    t.manager->extCamera = cam;
    t.Down(2, {-2, 0});
    t.Run(4);
    ASSERT_TRUE(t.manager->goLine);
    // Called in mid-stroke: besides removing the line it has to undo the freeze, since no release
    // will end this stroke.
    t.manager->DestroyLastDraw();
    EXPECT_FALSE(t.manager->goLine);
    EXPECT_EQ(t.manager->lineState(), LineStates::empty);
    EXPECT_EQ(box->BodyType(), RigidbodyType2D::Dynamic);
    // The magnifier's camera is switched off as well, so it is not left on after its line is gone.
    EXPECT_FALSE(cam->ActiveSelf());
}

TEST(DrawLineManagerTest, EditHelpModeKeepsTheLineKinematicAndTheLevelFrozen) {
    DrawingTestScene t;
    t.manager->editHelpMode = true;
    Rigidbody2D* box = t.AddDynamicBox({5, 0});
    const int up = t.Stroke(2, {{-2, 0}, {-1, 0}});
    t.Run(up + 2);
    ASSERT_EQ(t.log.stops, 1);
    EXPECT_EQ(t.manager->line->sortingOrder, 11);
    // The stroke is finished and announced, and its collider is solid, but the line itself does
    // not fall and the level is not released.
    EXPECT_EQ(t.manager->body->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FALSE(t.manager->lineCollider->IsTrigger());
    EXPECT_EQ(box->BodyType(), RigidbodyType2D::Static);
}

TEST(DrawLineManagerTest, TouchThatNeverFindsFreeSpaceChangesNothing) {
    DrawingTestScene t;
    GameObject* block = t.scene().CreateGameObject("Block");
    BoxCollider2DDef def;
    // Centred on the origin the block reaches 1.5 units each way, so all three points of the
    // stroke lie inside it.
    def.size = {3, 3};
    block->AddComponent<BoxCollider2D>(def);
    Rigidbody2D* box = t.AddDynamicBox({5, 0});
    const int up = t.Stroke(2, {{0, 0}, {0.5f, 0.5f}, {-0.5f, 0}});
    t.Run(up + 3);
    // No start is announced, so the level has no reason to be frozen and the box stays dynamic.
    EXPECT_EQ(t.log.starts, 0);
    EXPECT_EQ(t.log.stops, 0);
    EXPECT_FALSE(t.manager->goLine);
    EXPECT_EQ(box->BodyType(), RigidbodyType2D::Dynamic);
}

TEST(DrawLineManagerTest, MissingTemplateIsReportedAndStrokesMakeNoBody) {
    // Set up before the scene, so an error logged while the scene is built or started is caught
    // too.
    LogCapture logs;
    DrawingTestScene t(false);
    Rigidbody2D* box = t.AddDynamicBox({5, 0});
    const int up = t.Stroke(2, {{-2, 0}, {-1, 0}});
    t.Run(up + 2);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "DrawLinePrefab not set!"));
    // The start is still announced, but with no line made there is no stop, so a listener cannot
    // count on the two coming in pairs. The box must not stay frozen either.
    EXPECT_EQ(t.log.starts, 1);
    EXPECT_EQ(t.log.stops, 0);
    EXPECT_FALSE(t.manager->goLine);
    EXPECT_EQ(box->BodyType(), RigidbodyType2D::Dynamic);
}

TEST(DrawLineManagerTest, SpaceJoystickLocksDrawingAndUnlocksATenthOfASecondAfterRelease) {
    DrawingTestScene t;
    t.Run(1);
    EventManager::SetEvent(EventNames::eOnSpaceControllStart);
    EXPECT_TRUE(t.manager->lockInput());
    t.Down(2, {0, 1});
    t.Run(3);
    EXPECT_EQ(t.log.starts, 0);
    // Lifted while the lock is still on, so no old finger is down when drawing is allowed again.
    t.Up(4, {0, 1});
    t.Run(2);
    EventManager::SetEvent(EventNames::eOnSpaceControllStop);
    t.Run(3);
    // Three frames after the joystick's release the delay has not run out, so the release itself
    // does not start a line.
    EXPECT_TRUE(t.manager->lockInput());
    t.harness.AdvanceSeconds(0.1f);
    EXPECT_FALSE(t.manager->lockInput());
    // Uses the current frame number because AdvanceSeconds() has moved the frame count on by an
    // amount that is not written here.
    t.Down(t.harness.FrameNumber(), {0, 1});
    t.Run(2);
    EXPECT_EQ(t.log.starts, 1);
}

struct MagnifierCase {
    const char* name;
    bool on;
};

class MagnifierTest : public ::testing::TestWithParam<MagnifierCase> {};

TEST_P(MagnifierTest, CameraFollowsTheFingerOnlyWhenSwitchedOn) {
    const bool on = GetParam().on;
    DrawingTestScene t;
    GameObject* cam = t.scene().CreateGameObject("Lens");
    // The depth of -7 is the camera's own; following the finger changes only x and y, as checked
    // below.
    cam->transform().SetPosition({0, 0, -7});
    GameObject* canvas = t.scene().CreateGameObject("LensView");
    cam->SetActive(false);
    canvas->SetActive(false);
    t.manager->extCamera = cam;
    t.manager->magnifierCanvas = canvas;
    t.manager->SetIsMagnifierOn(on);
    t.Down(2, {-2, 1});
    t.Move(3, {-1, 1.5f});
    t.Run(4);
    EXPECT_EQ(cam->ActiveSelf(), on);
    EXPECT_EQ(canvas->ActiveSelf(), on);
    // The position is followed in both cases. The switch decides only whether the camera and its
    // view are active.
    EXPECT_NEAR(cam->transform().Position().x, -1, 1e-3);
    EXPECT_NEAR(cam->transform().Position().y, 1.5f, 1e-3);
    EXPECT_EQ(cam->transform().Position().z, -7);
    t.Up(4, {-1, 1.5f});
    t.Run(3);
    // The release turns both objects off, whichever way the switch was set.
    EXPECT_FALSE(cam->ActiveSelf());
    EXPECT_FALSE(canvas->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Switch, MagnifierTest,
                         ::testing::Values(MagnifierCase{"on", true}, MagnifierCase{"off", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawLineManagerTest, RebuiltLineIsSmoothedPlacedAndSolid) {
    DrawingTestScene t;
    t.manager->color = Color::Hex(0x336699);
    t.Run(1);
    SaveGameObject line;
    // These points are relative to the line: the object itself takes the saved position and
    // rotation.
    line.AddPoints({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    line.x = 3;
    line.y = 1;
    line.rotation = 30;
    GameObject* go = t.manager->BuildLine(line);
    ASSERT_NE(go, nullptr);
    // Placed at depth 0, not at the -1 used while a line is being drawn.
    EXPECT_EQ(go->transform().Position(), Vec3(3, 1, 0));
    EXPECT_FLOAT_EQ(go->transform().Rotation(), 30);
    auto* l = go->GetComponent<LineRenderer>();
    EXPECT_EQ(l->startColor, Color::Hex(0x336699));
    EXPECT_GT(l->positions.size(), 3u);
    auto* body = go->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic);
    EXPECT_NEAR(body->Mass(), 0.016f, 1e-6);
    auto* collider = go->GetComponent<PolygonCollider2D>();
    EXPECT_FALSE(collider->IsTrigger());
    // The outline has four corners for each segment, and n smoothed points make n - 1 segments.
    EXPECT_EQ(collider->Path().size(), 4 * (l->positions.size() - 1));
    // The rebuilt line is not the stroke being drawn.
    EXPECT_FALSE(t.manager->goLine);
    EXPECT_EQ(t.log.stops, 0);

    // A record with one point is rebuilt as a dot, with no line points and the polygon off, just
    // as a single-point stroke ends.
    SaveGameObject point;
    point.AddPoints({{5, 5, 0}});
    GameObject* dot = t.manager->BuildLine(point);
    ASSERT_NE(dot, nullptr);
    EXPECT_NEAR(dot->GetComponent<Rigidbody2D>()->Mass(), 0.01f, 1e-6);
    EXPECT_TRUE(dot->GetComponent<LineRenderer>()->positions.empty());
    EXPECT_FALSE(dot->GetComponent<PolygonCollider2D>()->Enabled());

    // A record without points (not a line) builds nothing.
    EXPECT_EQ(t.manager->BuildLine(SaveGameObject{}), nullptr);
}

}  // namespace
}  // namespace lh::test
