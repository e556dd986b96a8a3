// The level editor scene: picking and dragging shapes as a mouse does, the held edit buttons,
// "NotChangeable" shapes, the picture that changes nothing, import, and an exported level that
// `play --level-file` builds with the same shapes at the same places.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/serialization/Json.h"
#include "game/base/SceneNames.h"
#include "game/editor/EditorButtons.h"
#include "game/editor/EditorController.h"
#include "game/editor/EditorSystemPanel.h"
#include "game/editor/LevelShapeSource.h"
#include "game/level/GameLevel.h"
#include "game/level/play/RestorebleObject.h"
#include "game/scenes/GameServices.h"
#include "game/scenes/LevelRun.h"
#include "tests/game/progress/TestDir.h"

using namespace lh;

namespace {

// A copy of one shape's state, so it stays comparable after the scene changes. The prefab field
// holds a path such as "Shapes/Box" when filled by Arrangement, but the bare object name when
// filled from a played level.
struct Placed {
    std::string prefab;
    Vec2 at;
    float rotation;
    Vec2 scale;
};

// Starts the game services on a data folder of its own and opens the editor scene. Tests act
// through button handlers, called directly, or through scripted mouse drags, then read the
// selection and the placed shapes back.
class EditorSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The services come first, then the scene registrations, then the load by name. A fatal
        // failure here makes gtest skip the test body, so the tests use editor and panel without
        // checking them again.
        ASSERT_TRUE(services.Start(harness.engine(), dataDir.Path()));
        services.RegisterScenes(harness.engine());
        harness.engine().scenes().LoadNow(SceneNames::EditorScene);
        harness.Advance(3);
        editor = EditorController::instance(harness.scene());
        panel = harness.scene().FindObjectOfType<EditorSystemPanel>();
        camera = Camera::Main(harness.scene());
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override { services.Stop(harness.engine()); }

    Scene& scene() { return harness.scene(); }
    void Click(const std::string& name) {
        GameObject* go = scene().Find(name);
        // A missing button ends only this helper, not the calling test, which goes on with the
        // failure recorded.
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<Button>()->OnClick();
        harness.Advance(1);
    }
    // Holds an edit button for whole seconds, as a finger does.
    void Hold(const char* name, float seconds) {
        // Press and release are called directly, with simulated time between them, so the number
        // of repeated steps depends on the harness clock and not on real time.
        Button* b = scene().Find(name)->GetComponent<Button>();
        b->OnPress();
        harness.AdvanceSeconds(seconds);
        b->OnRelease();
        harness.Advance(1);
    }
    // A mouse drag between world points at 10 units a second, one sample a frame, jittered.
    void Drag(Vec2 from, Vec2 to) {
        using K = ScriptedInput::Kind;
        // Ten units a second at 60 frames a second: from (0, 0) to (1.5, 1) is 1.80 units, or
        // 10.8, rounded up to 11 frames. The lower bound keeps one move even when both points are
        // the same.
        const int frames = std::max(1, static_cast<int>(std::ceil(Vec2::Distance(from, to) / 10 * 60)));
        const int start = harness.FrameNumber();
        auto screen = [&](Vec2 w) { return camera->WorldToScreen({w, 0}); };
        harness.script().Add({start, K::MouseMove, screen(from)});
        harness.script().Add({start + 1, K::MouseDown, screen(from), 0});
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / frames;
            const Vec2 p =
                from + (to - from) * t + Vec2{0.01f * std::sin(i * 1.7f), 0.01f * std::cos(i * 2.3f)};
            // The last sample drops the jitter and lands exactly on the target, so a dragged shape
            // should be displaced by to - from.
            harness.script().Add({start + 1 + i, K::MouseMove, screen(i == frames ? to : p), 0});
        }
        harness.script().Add({start + frames + 2, K::MouseUp, screen(to), 0});
        // The release is at start + frames + 2, so this count runs one frame beyond it.
        harness.Advance(frames + 4);
    }
    GameObject* Selected() { return EditorController::selectedObject.Get(); }
    // Every edit control, enabled or not.
    bool ControlsEnabled() {
        // With no controls found, all stays true and any stays false, so the comparison below
        // fails for an empty set as well as for a mixed one.
        bool all = true, any = false;
        for (Selectable* s :
             scene().FindObjectOfType<EditorButtons>()->gameObject().GetComponentsInChildren<Selectable>(
                 true)) {
            all &= s->interactable;
            any |= s->interactable;
        }
        EXPECT_EQ(all, any) << "the edit controls are enabled together";
        return all;
    }
    // The tests compare two results index by index, which relies on the shapes being found in the
    // same order each time. Depth is left out.
    std::vector<Placed> Arrangement() {
        std::vector<Placed> out;
        for (LevelShapeSource* s : scene().FindObjectsOfType<LevelShapeSource>(true)) {
            const Transform& t = s->transform();
            out.push_back({s->prefabPath, t.Position().xy(), t.Rotation(), t.LocalScale().xy()});
        }
        return out;
    }
    GameObject* AddFromPalette(const char* shape) {
        // The returned shape is whatever is selected after the click, so this relies on the
        // palette selecting what it adds; the count confirms that exactly one shape appeared.
        const size_t before = Arrangement().size();
        Click(std::string("Add") + shape);
        EXPECT_EQ(Arrangement().size(), before + 1);
        return Selected();
    }

    // Members are destroyed in reverse order, so the data folder outlives the services and the
    // harness that use it.
    TestDir dataDir;
    GameServices services{LINEHAUL_ASSETS_DIR};
    TestHarness harness;
    EditorController* editor = nullptr;
    EditorSystemPanel* panel = nullptr;
    Camera* camera = nullptr;
};

TEST_F(EditorSceneTest, ThePaletteAddsAKinematicSelectedShapeAtTheMiddle) {
    GameObject* box = AddFromPalette("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform().Position(), Vec3(0, 0, -1));
    EXPECT_EQ(box->GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_TRUE(ControlsEnabled());
    // It stays where it was put: nothing falls in the editor.
    harness.AdvanceSeconds(1);
    EXPECT_EQ(box->transform().Position(), Vec3(0, 0, -1));
}

TEST_F(EditorSceneTest, APressSelectsTheShapeUnderItAndDraggingMovesIt) {
    GameObject* box = AddFromPalette("Box");
    editor->DeselectObject();
    EXPECT_FALSE(ControlsEnabled());
    Drag({0.1f, -0.1f}, {-2.1f, 1.9f});
    EXPECT_EQ(Selected(), box);
    // The box moves by the drag's displacement, (-2.2, 2), and keeps its offset from the pointer.
    // Jumping to the pointer would put it at -2.1, outside the tolerance.
    EXPECT_NEAR(box->transform().Position().x, -2.2f, 0.05f);
    EXPECT_NEAR(box->transform().Position().y, 2.0f, 0.05f);
    EXPECT_TRUE(ControlsEnabled());
    // A press with nothing under it, nor within ten units below, picks and moves nothing.
    Drag({-8, 7}, {-5, 7});
    // A press on empty space keeps the earlier selection instead of clearing it.
    EXPECT_EQ(Selected(), box);
    EXPECT_NEAR(box->transform().Position().x, -2.2f, 0.05f);
    // A press above a shape picks it: the pick looks straight down.
    editor->DeselectObject();
    Drag({-2.2f, 4}, {-2.2f, 4.5f});
    EXPECT_EQ(Selected(), box);
    EXPECT_NEAR(box->transform().Position().y, 2.5f, 0.05f);
}

TEST_F(EditorSceneTest, ANotChangeableShapeMovesButItsControlsStayDisabled) {
    GameObject* box = AddFromPalette("Box");
    box->SetTag(EditorController::NotChangeableTag);
    // The box was selected before it had the tag, so it is deselected to make the drag pick it
    // afresh.
    editor->DeselectObject();
    Drag({0, 0}, {1.5f, 1});
    EXPECT_EQ(Selected(), box);
    EXPECT_NEAR(box->transform().Position().x, 1.5f, 0.05f);
    EXPECT_NEAR(box->transform().Position().y, 1.0f, 0.05f);
    EXPECT_FALSE(ControlsEnabled());
}

TEST_F(EditorSceneTest, TheTruckMovesButIsNotResized) {
    GameObject* truck = scene().FindWithTag(EditorController::NotChangeableTag);
    ASSERT_NE(truck, nullptr);
    ASSERT_EQ(truck->Name(), "Truck");
    const Vec2 at = truck->transform().Position().xy();
    Drag(at, at + Vec2{-1, 0.5f});
    EXPECT_EQ(Selected(), truck);
    EXPECT_NEAR(truck->transform().Position().x, at.x - 1, 0.05f);
    EXPECT_FALSE(ControlsEnabled());
}

TEST_F(EditorSceneTest, HoldingRotateForOneSecondTurnsAboutTenDegrees) {
    GameObject* box = AddFromPalette("Box");
    Hold("Rotate", 1);
    EXPECT_NEAR(box->transform().Rotation(), 10, 1);
    // Released, it turns no further.
    harness.AdvanceSeconds(0.5f);
    // Another half second of turning would add about five degrees, far more than the tolerance.
    EXPECT_NEAR(box->transform().Rotation(), 10, 1);
}

// One row of the scale test. The name becomes the test's suffix, height and width matter only when
// haveToggles is set, and grows is the expected gain on each axis.
struct ScaleCase {
    const char* name;
    bool haveToggles, height, width;
    Vec2 grows;
};

class EditorScaleTest : public EditorSceneTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(EditorScaleTest, AHeldScaleStepChangesTheSidesItsTogglesAllow) {
    const ScaleCase& c = GetParam();
    GameObject* box = AddFromPalette("Box");
    if (!c.haveToggles) {
        // Without toggles a step is expected to change both sides.
        editor->toggleHigh = nullptr;
        editor->toggleWidth = nullptr;
    } else {
        editor->toggleHigh->SetIsOn(c.height);
        editor->toggleWidth->SetIsOn(c.width);
    }
    // The hold ends just as the fifth step falls due, so the tolerance of 0.11 allows one step
    // more or less.
    Hold("ScaleUp", 0.5f);
    // Five steps of 0.1 in half a second (the first after 0.1 s).
    EXPECT_NEAR(box->transform().LocalScale().x, 1 + c.grows.x, 0.11f);
    EXPECT_NEAR(box->transform().LocalScale().y, 1 + c.grows.y, 0.11f);
    // Pressed again at once: the earlier hold's steps do not carry on beside the new ones.
    Hold("ScaleDown", 0.5f);
    // If the first hold were still growing the box, its steps would cancel these and leave the
    // scale near 1.5.
    EXPECT_NEAR(box->transform().LocalScale().x, 1, 0.11f);
    EXPECT_NEAR(box->transform().LocalScale().y, 1, 0.11f);
}

INSTANTIATE_TEST_SUITE_P(Toggles, EditorScaleTest,
                         testing::Values(ScaleCase{"BothMissing", false, false, false, {0.5f, 0.5f}},
                                         ScaleCase{"HeightOnly", true, true, false, {0, 0.5f}},
                                         ScaleCase{"WidthOnly", true, false, true, {0.5f, 0}},
                                         ScaleCase{"Both", true, true, true, {0.5f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorSceneTest, DeleteRemovesTheSelectedShapeOnly) {
    const size_t before = Arrangement().size();
    AddFromPalette("Ball");
    Click("Delete");
    harness.Advance(1);
    EXPECT_EQ(Arrangement().size(), before);
    EXPECT_EQ(Selected(), nullptr);
    // With nothing selected, a second press must leave the other shapes alone.
    Click("Delete");
    EXPECT_EQ(Arrangement().size(), before);
}

TEST_F(EditorSceneTest, ThePictureChangesNoLevelData) {
    AddFromPalette("Plank");
    const std::vector<Placed> before = Arrangement();
    Click("Picture");
    harness.AdvanceSeconds(0.5f);
    const std::vector<Placed> after = Arrangement();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].prefab, before[i].prefab);
        // Compared exactly, since taking the picture must not move anything even slightly.
        EXPECT_EQ(after[i].at, before[i].at);
        EXPECT_EQ(after[i].rotation, before[i].rotation);
        EXPECT_EQ(after[i].scale, before[i].scale);
    }
    EXPECT_FALSE(std::filesystem::exists(panel->levelFile));
}

TEST_F(EditorSceneTest, ImportReplacesTheArrangementAndABadFileChangesNothing) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the import reads it.
    std::ofstream(panel->levelFile) << R"({"levelShapes": [
        {"prefabPath": "Shapes/Ground", "position": [0, -6, 0], "scale": [30, 4, 1]},
        {"prefabPath": "Shapes/Box", "position": [1.5, 2, 0], "rotation": [0, 0, 0.258819, 0.9659258]}]})";
    ASSERT_TRUE(panel->OnButtonImport());
    harness.Advance(1);
    std::vector<Placed> shapes = Arrangement();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[1].prefab, "Shapes/Box");
    // The z and w values are the sine and cosine of 15 degrees, half the turn, which makes 30
    // degrees.
    EXPECT_NEAR(shapes[1].rotation, 30, 0.01f);
    std::ofstream(panel->levelFile, std::ios::trunc) << R"({"shapes": 3})";
    LogCapture log;
    // The file is valid JSON but has no levelShapes, so the import fails and the two shapes from
    // before stay.
    EXPECT_FALSE(panel->OnButtonImport());
    harness.Advance(1);
    EXPECT_EQ(Arrangement().size(), 2u);
}

// The arranged level, exported and played as `play --level-file` plays it, is built of the same
// shapes at the same places, turned and scaled the same.
TEST_F(EditorSceneTest, AnExportedLevelPlaysWithTheSameShapes) {
    GameObject* box = AddFromPalette("Box");
    editor->DeselectObject();
    Drag({0, 0}, {-1.5f, -3.4f});
    ASSERT_EQ(Selected(), box);
    Hold("Rotate", 1);
    GameObject* plank = AddFromPalette("Plank");
    // With height off, the hold can change only the width, so the export is also tried with a
    // scale set for one axis.
    editor->toggleHigh->SetIsOn(false);
    Hold("ScaleUp", 0.5f);
    plank->transform().SetPosition({1, 1.5f, -1});
    const std::vector<Placed> arranged = Arrangement();
    ASSERT_TRUE(panel->OnButtonExport());

    LevelRunOptions o;
    o.assetsRoot = LINEHAUL_ASSETS_DIR;
    o.levelFile = panel->levelFile;
    o.seconds = 0.5f;
    o.dataDir = dataDir.File("play");
    // Each shape as it is first seen, the frame it is made (before it can fall far).
    std::map<const GameObject*, Placed> seen;
    o.afterFrame = [&](Scene& s, int) {
        for (RestorebleObject* r : s.FindObjectsOfType<RestorebleObject>()) {
            GameObject& go = r->gameObject();
            // Later frames are skipped for an object already recorded, so falling does not
            // overwrite its first position. The pointers serve only as keys and are not followed
            // after the run.
            if (seen.count(&go)) continue;
            const Transform& t = go.transform();
            seen[&go] = {go.Name(), t.Position().xy(), t.Rotation(), t.LocalScale().xy()};
        }
    };
    Json report;
    LevelRun::Run(o, report);
    ASSERT_EQ(seen.size(), arranged.size());
    for (const Placed& a : arranged) {
        // Cuts "Shapes/Box" to "Box" to match the recorded object name. Without a slash, npos + 1
        // wraps to 0 and the whole string is kept.
        const std::string name = a.prefab.substr(a.prefab.find('/') + 1);
        bool found = false;
        for (const auto& [go, p] : seen) {
            // Name and place together identify a shape, so several of the same prefab are told
            // apart by where they stand.
            if (p.prefab != name || Vec2::Distance(p.at, a.at) > 0.01f) continue;
            found = true;
            // The remainder treats whole turns as equal: 350 and -10 differ by 360, which gives 0.
            EXPECT_NEAR(std::remainder(p.rotation - a.rotation, 360.f), 0, 0.01f) << name;
            EXPECT_NEAR(p.scale.x, a.scale.x, 1e-4f) << name;
            EXPECT_NEAR(p.scale.y, a.scale.y, 1e-4f) << name;
        }
        EXPECT_TRUE(found) << name << " at " << a.at.x << ", " << a.at.y;
    }
}

}  // namespace
