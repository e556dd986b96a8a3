// Presses that begin on a button of the level screen belong to the button: sliding on into the
// drawable area draws nothing and costs no star. Presses that begin on the empty band below the
// drawable area still start a stroke once they are above it.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "tests/game/scenes/GameLevelSceneFixture.h"

using namespace lh;
using namespace lh::test;

namespace {

struct StrokeCount {
    int starts = 0, stops = 0;
    void OnStart(const std::any&) { ++starts; }
    void OnStop(const std::any&) { ++stops; }
};

struct PressCase {
    const char* name;
    // The screen object pressed; empty: the band between the left move button and home.
    const char* button;
    bool finger;
};

class ButtonStrokeTest : public GameLevelSceneFixture, public testing::WithParamInterface<PressCase> {
protected:
    void SetUp() override {
        Load();
        EventManager::Subscribe(EventNames::eOnStartDraw, {&strokes, &StrokeCount::OnStart});
        EventManager::Subscribe(EventNames::eOnstopDraw, {&strokes, &StrokeCount::OnStop});
        camera = Camera::Main(scene());
        canvas = UI()->gameObject().GetComponent<Canvas>();
    }

    Vec2 CanvasToScreen(Vec2 at) { return canvas->CanvasToScreen(at); }

    StrokeCount strokes;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

TEST_P(ButtonStrokeTest, OnlyPressesThatBeginOffTheButtonsDraw) {
    const PressCase& c = GetParam();
    harness.input().SetTouchDrivesMouse(c.finger);
    // The free first line, a short bridge in the air.
    Slide(camera->WorldToScreen({-4.1f, 1}), {-1, 1.05f}, c.finger);
    ASSERT_EQ(strokes.stops, 1);
    ASSERT_EQ(GameController::countStars, 5);
    const Ref<GameObject> firstLine(DrawLineManager::instance(scene())->goLine.Get());
    const Ref<GameController> controller(Controller());

    const bool onButton = *c.button != 0;
    const Vec2 from = onButton ? ScreenCenter(c.button) : CanvasToScreen({480, 85});
    // Up into the drawable area, ending well above the band.
    const Vec2 world = camera->ScreenToWorld(from);
    Slide(from, {world.x + 0.4f, 1.5f}, c.finger);

    ASSERT_TRUE(controller) << "the level was left";
    if (onButton) {
        EXPECT_EQ(strokes.starts, 1);
        EXPECT_EQ(strokes.stops, 1);
        EXPECT_EQ(DrawLineManager::instance(scene())->goLine.Get(), firstLine.Get());
        EXPECT_EQ(GameController::countStars, 5);
    } else {
        // The second line, begun on the band, was drawn and costs its star.
        EXPECT_EQ(strokes.starts, 2);
        EXPECT_EQ(strokes.stops, 2);
        EXPECT_NE(DrawLineManager::instance(scene())->goLine.Get(), firstLine.Get());
        EXPECT_EQ(GameController::countStars, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, ButtonStrokeTest,
                         testing::Values(PressCase{"MoveLeftWithTheMouse", "MoveLeft", false},
                                         PressCase{"MoveLeftWithAFinger", "MoveLeft", true},
                                         PressCase{"MoveRightWithAFinger", "MoveRight", true},
                                         PressCase{"HomeWithAFinger", "Home", true},
                                         PressCase{"RestartWithTheMouse", "Restart", false},
                                         PressCase{"MagnifierWithAFinger", "Magnifier", true},
                                         PressCase{"BandWithTheMouse", "", false},
                                         PressCase{"BandWithAFinger", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
