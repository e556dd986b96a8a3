// Snapshots in a legacy level of the game's own level scene: the save and restore buttons of the
// snapshot dialog put back the player's lines, the moved box, the truck, the cargo, the stars
// left and the star counter; a restore before a save, or of a damaged text, changes nothing.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "game/level/play/DiskDialog.h"
#include "game/level/play/GameSceneManager.h"
#include "game/level/play/RestorebleObject.h"
#include "game/level/play/Star.h"
#include "tests/game/scenes/GameLevelSceneFixture.h"

using namespace lh;
using namespace lh::test;

namespace {

// Flat ground, the truck on the right with its cargo, the target on the left, a box, two stars.
const char* SnapshotLevel() {
    // The level has seven shapes, and TwoSavesInARowKeepEachObjectOnce counts on that number.
    // Several tests also rely on there being two stars, so that one is left after the other is
    // collected.
    return R"({"levelShapes": [
        {"prefabPath": "Shapes/Ground", "position": [0, -6, 0], "scale": [40, 4, 1]},
        {"prefabPath": "Shapes/Truck", "position": [6, -1.93, 0]},
        {"prefabPath": "Shapes/Cargo", "position": [6.6, -1.5, 0]},
        {"prefabPath": "Shapes/Target", "position": [-6, -1.95, 0]},
        {"prefabPath": "Shapes/Box", "position": [-1.26, -3.5, 0]},
        {"prefabPath": "Shapes/Star", "position": [-3, 2, 0]},
        {"prefabPath": "Shapes/Star", "position": [3, 2.5, 0]}]})";
}

// A position in world units and a rotation in degrees. Compare rotations through a remainder by
// 360, since equal angles may differ by full turns.
struct Pose {
    Vec2 at;
    float rotation;
};

// Loads the small level for each test and offers the moves of a player: drawing, collecting a star
// and pressing dialog buttons. Objects are looked up in two ways: Lines reads the manager's record
// of play objects, while Shapes and LineRenderers search the scene itself, so a record that no
// longer matches the scene shows up. Restoring may replace objects, so fetch them again
// afterwards.
class SnapshotTest : public GameLevelSceneFixture {
protected:
    void SetUp() override {
        Load(SnapshotLevel());
        camera = Camera::Main(scene());
        manager = GameSceneManager::instance(scene());
        disk = DiskDialog::instance(scene());
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(disk, nullptr);
        // Lets the truck, cargo and box come to rest, so that poses saved later are not those of
        // falling bodies.
        Seconds(1);
        linesAtStart = LineRenderers();
    }

    // A mouse stroke between world points at 10 units a second, one sample a frame with a
    // little jitter; runs half a second past the release.
    void Stroke(Vec2 from, Vec2 to) {
        using K = ScriptedInput::Kind;
        // Example: from (-2, 0) to (1, 0.5) is about 3.04 units, which gives 18.2 and rounds up to
        // 19 frames. The move to the start falls on frame start, the press on start + 1, the
        // samples on start + 2 to start + 20 and the release on start + 21. Advancing 19 + 3 = 22
        // frames plays them all.
        const int frames = static_cast<int>(std::ceil(Vec2::Distance(from, to) / 10 * 60));
        const int start = harness.FrameNumber();
        // Points are converted when the script is written and not when it is played, so the camera
        // must stay still during the stroke.
        auto screen = [&](Vec2 w) { return camera->WorldToScreen({w, 0}); };
        harness.script().Add({start, K::MouseMove, screen(from)});
        harness.script().Add({start + 1, K::MouseDown, screen(from), 0});
        Vec2 last = from;
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / frames;
            // Kept outside the loop so that the release lands on the last jittered sample and adds
            // no extra piece to the line.
            last = from + (to - from) * t + Vec2{0.01f * std::sin(i * 1.7f), 0.01f * std::cos(i * 2.3f)};
            harness.script().Add({start + 1 + i, K::MouseMove, screen(last), 0});
        }
        harness.script().Add({start + frames + 2, K::MouseUp, screen(last), 0});
        harness.Advance(frames + 3);
        Seconds(0.5f);
    }
    void Click(const char* button) {
        GameObject* go = scene().Find(button);
        ASSERT_NE(go, nullptr) << button;
        // Calls the handler directly with no mouse event, so the press does not depend on where
        // the button lies and cannot be taken for a stroke.
        go->GetComponent<Button>()->OnClick();
        harness.Advance(2);
    }
    // The player's line objects, in the scene's order.
    std::vector<GameObject*> Lines() {
        std::vector<GameObject*> out;
        // Entries may outlive their objects, so those with an empty handle are passed over.
        for (const SaveGameObject& o : manager->sgm->savedData.playObjects)
            if (o.type == GOType::line && o.handle) out.push_back(o.handle.Get());
        return out;
    }
    std::vector<GameObject*> Shapes(GOType type) {
        std::vector<GameObject*> out;
        for (RestorebleObject* r : scene().FindObjectsOfType<RestorebleObject>())
            if (r->type == type && r->gameObject().IsAlive()) out.push_back(&r->gameObject());
        return out;
    }
    // Counts what is really in the scene, apart from the manager's record. A line dropped from the
    // record whose body stayed behind raises this number but not the size of Lines.
    int LineRenderers() {
        int n = 0;
        for (LineRenderer* l : scene().FindObjectsOfType<LineRenderer>()) n += l->gameObject().IsAlive();
        return n;
    }
    static Pose PoseOf(GameObject* go) {
        return {go->transform().Position().xy(), go->transform().Rotation()};
    }
    // Collects a star by putting it on the truck.
    void Collect(GameObject* star) {
        // The truck is looked up at each call, so this works after it has been driven off or
        // restored. The second that follows gives the physics time to notice the contact.
        star->transform().SetPosition(scene().FindObjectOfType<Truck>()->transform().Position());
        Seconds(1);
    }

    Camera* camera = nullptr;
    GameSceneManager* manager = nullptr;
    DiskDialog* disk = nullptr;
    // Line renderers in the scene before any stroke.
    int linesAtStart = 0;
};

TEST_F(SnapshotTest, TheDialogsButtonShowsInALegacyLevelAndRestoreWaitsForASave) {
    GameObject* open = scene().Find("Disk");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->ActiveInHierarchy());
    Click("Disk");
    EXPECT_TRUE(disk->dialog->ActiveInHierarchy());
    EXPECT_FALSE(disk->load->interactable);
    // While the dialog is open nothing is drawn.
    EXPECT_TRUE(DrawLineManager::instance(scene())->lockInput());
    Click("Save");
    EXPECT_TRUE(disk->load->interactable);
    EXPECT_FALSE(disk->dialog->ActiveInHierarchy());
    EXPECT_FALSE(DrawLineManager::instance(scene())->lockInput());
}

TEST_F(SnapshotTest, RestoreBeforeAnySaveChangesNothing) {
    Stroke({-2, 0}, {1, 0.5f});
    Collect(Shapes(GOType::star).front());
    // Read after the stroke and the collected star, so a restore that reset the counter to an
    // earlier value would be noticed.
    const int stars = GameController::countStars;
    ASSERT_EQ(Lines().size(), 1u);
    ASSERT_EQ(Shapes(GOType::star).size(), 1u);
    // Goes to the manager directly, because the dialog keeps its restore button disabled until
    // there is a save.
    manager->OnRestoreGame();
    harness.Advance(2);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Shapes(GOType::star).size(), 1u);
    EXPECT_EQ(GameController::countStars, stars);
}

TEST_F(SnapshotTest, LinesDrawnAfterTheSaveGoAndTheSavedOnesComeBackInPlace) {
    const int linesBefore = LineRenderers();
    Stroke({-2, 0}, {1, 0.5f});
    ASSERT_EQ(Lines().size(), 1u);
    Click("Disk");
    Click("Save");
    // The expected pose comes from the decoded snapshot and not from the line object, which may go
    // on moving after the save.
    const SaveGameObject savedLine = SavedLevelData::Decode(*manager->sData)->playObjects.front();
    ASSERT_EQ(savedLine.type, GOType::line);
    const Pose saved{{savedLine.x, savedLine.y}, savedLine.rotation};
    Stroke({-4, 3}, {-1, 3});
    Stroke({2, 4}, {4, 3});
    ASSERT_EQ(Lines().size(), 3u);
    Click("Disk");
    // The handler is called without the two frames that Click adds, so the line is compared before
    // physics can move it; that allows the tight tolerance of 1e-4.
    scene().Find("Restore")->GetComponent<Button>()->OnClick();
    const std::vector<GameObject*> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(PoseOf(lines.front()).at.x, saved.at.x, 1e-4f);
    EXPECT_NEAR(PoseOf(lines.front()).at.y, saved.at.y, 1e-4f);
    // The remainder brings the difference to the nearest full turn: 359.9 against 0.1 gives -0.2
    // and passes, where a plain difference would be 359.8.
    EXPECT_NEAR(std::remainder(PoseOf(lines.front()).rotation - saved.rotation, 360.f), 0, 0.5f);
    harness.Advance(2);
    EXPECT_FALSE(disk->dialog->ActiveInHierarchy());
    // The drawn lines' bodies are gone: one line renderer more than before the first stroke.
    EXPECT_EQ(LineRenderers(), linesBefore + 1);
}

TEST_F(SnapshotTest, ACollectedStarAndTheCounterComeBack) {
    ASSERT_EQ(Shapes(GOType::star).size(), 2u);
    manager->OnSaveGame();
    const int saved = GameController::countStars;
    const Vec2 starAt = PoseOf(Shapes(GOType::star).back()).at;
    Collect(Shapes(GOType::star).back());
    ASSERT_EQ(Shapes(GOType::star).size(), 1u);
    ASSERT_EQ(GameController::countStars, saved + 1);
    manager->OnRestoreGame();
    harness.Advance(2);
    const std::vector<GameObject*> stars = Shapes(GOType::star);
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(GameController::countStars, saved);
    // The order of the stars after a restore is not relied on; it is enough that one of them
    // stands where the collected one was.
    bool back = false;
    for (GameObject* s : stars) back |= Vec2::Distance(PoseOf(s).at, starAt) < 1e-4f;
    EXPECT_TRUE(back);
    EXPECT_EQ(scene().Find("Count")->GetComponentInChildren<Text>()->text, std::to_string(saved));
}

TEST_F(SnapshotTest, TheMovedBoxTruckAndCargoAreBackAtRest) {
    GameObject* box = nullptr;
    // Among the figures the box is told apart by its dynamic body.
    for (GameObject* f : Shapes(GOType::figure))
        if (f->GetComponent<Rigidbody2D>() &&
            f->GetComponent<Rigidbody2D>()->BodyType() == RigidbodyType2D::Dynamic)
            box = f;
    ASSERT_NE(box, nullptr);
    manager->OnSaveGame();
    GameObject* truck = nullptr;
    for (const SaveGameObject& o : manager->sgm->savedData.playObjects)
        if (o.type == GOType::truck) truck = o.handle.Get();
    ASSERT_NE(truck, nullptr);
    const Pose boxAt = PoseOf(box), truckAt = PoseOf(truck),
               cargoAt = PoseOf(&Controller()->cargo->gameObject());
    // The box pushed over and turned, the truck driven off.
    box->transform().SetPositionAndRotation({2, 0, 0}, 40);
    UI()->OnStartMoveButton(static_cast<int>(DurectionTruck::right));
    Seconds(1);
    UI()->OnStopMoveButton(static_cast<int>(DurectionTruck::right));
    // Makes sure the truck really left its place; otherwise the comparison after the restore would
    // pass without proving anything.
    ASSERT_GT(Vec2::Distance(PoseOf(truck).at, truckAt.at), 0.2f);
    manager->OnRestoreGame();
    harness.Advance(1);
    for (auto [go, pose] : {std::pair{box, boxAt}, std::pair{truck, truckAt},
                            std::pair{&Controller()->cargo->gameObject(), cargoAt}}) {
        EXPECT_NEAR(PoseOf(go).at.x, pose.at.x, 0.02f) << go->Name();
        EXPECT_NEAR(PoseOf(go).at.y, pose.at.y, 0.02f) << go->Name();
        EXPECT_NEAR(std::remainder(PoseOf(go).rotation - pose.rotation, 360.f), 0, 0.5f) << go->Name();
        // A body put back in place but still carrying its old speed would drift off again, so the
        // velocity is checked too, with some room for the frame just simulated.
        EXPECT_LT(go->GetComponentInChildren<Rigidbody2D>()->Velocity().Length(), 0.5f) << go->Name();
    }
}

TEST_F(SnapshotTest, TwoSavesInARowKeepEachObjectOnce) {
    Stroke({-2, 0}, {1, 0.5f});
    manager->OnSaveGame();
    const size_t first = manager->sgm->savedData.playObjects.size();
    manager->OnSaveGame();
    const std::optional<SavedLevelData> data = SavedLevelData::Decode(*manager->sData);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->playObjects.size(), first);
    int lines = 0;
    for (const SaveGameObject& o : data->playObjects) lines += o.type == GOType::line;
    EXPECT_EQ(lines, 1);
    // Every level shape once: ground, truck, cargo, target, box, two stars.
    EXPECT_EQ(first, 1u + 7u);
}

TEST_F(SnapshotTest, ALineRemovedBeforeTheSaveDoesNotComeBack) {
    Stroke({-2, 0}, {1, 0.5f});
    Stroke({-4, 3}, {-1, 3});
    ASSERT_EQ(Lines().size(), 2u);
    // Takes away the second stroke, so the first is what the save should hold. One line renderer
    // above linesAtStart then shows that the restore brought back no other.
    DrawLineManager::instance(scene())->DestroyLastDraw();
    harness.Advance(1);
    manager->OnSaveGame();
    manager->OnRestoreGame();
    harness.Advance(1);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(LineRenderers(), linesAtStart + 1);
}

TEST_F(SnapshotTest, ADamagedSnapshotIsRefusedAndTheLevelStaysAsItWas) {
    Stroke({-2, 0}, {1, 0.5f});
    manager->OnSaveGame();
    Stroke({-4, 3}, {-1, 3});
    // After the save a second line is drawn and a star collected, so a restore that went through
    // would leave one line and two stars. The two lines and one star expected below prove that
    // nothing was applied.
    Collect(Shapes(GOType::star).front());
    const int stars = GameController::countStars;
    // The three texts are built before the first pass, so the shortened one is cut from the real
    // snapshot although the loop overwrites sData. They cover a snapshot with its end missing,
    // well-formed base64 that holds no snapshot, and text that is not base64.
    for (const std::string& damaged : {manager->sData->substr(0, manager->sData->size() - 8),
                                       std::string("AAAA"), std::string("!!not base64!!")}) {
        manager->sData = damaged;
        LogCapture capture;
        manager->OnRestoreGame();
        harness.Advance(2);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "snapshot cannot be read"));
        EXPECT_EQ(Lines().size(), 2u);
        EXPECT_EQ(Shapes(GOType::star).size(), 1u);
        EXPECT_EQ(GameController::countStars, stars);
    }
}

TEST_F(SnapshotTest, TheFreeLineIsFreeAgainAfterRestoringASnapshotWithoutLines) {
    manager->OnSaveGame();
    Stroke({-2, 0}, {1, 0.5f});
    // The first line costs no star, so the counter still shows 5. The same stroke after the
    // restore must again leave 5; if the removed line were still counted, the new one would be
    // charged as a second.
    EXPECT_EQ(GameController::countStars, 5);
    manager->OnRestoreGame();
    harness.Advance(2);
    Stroke({-2, 0}, {1, 0.5f});
    EXPECT_EQ(GameController::countStars, 5);
}

}  // namespace
