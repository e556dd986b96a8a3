/*
 * Checks how things in a scene are found and lost: Ref handles that read empty once their target
 * is destroyed, searches by type, tag and path, and loading a scene by name. TestHarness supplies
 * the engine, its starting scene and the frames.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestHarness.h"

using namespace lh;

namespace {
class Marker : public Component {};
class Other : public Component {};
}  // namespace

TEST(Ref, ReadsEmptyAfterDestroyOfObjectOrComponent) {
    TestHarness h;
    GameObject* go = h.scene().CreateGameObject("a");
    auto* m = go->AddComponent<Marker>();
    auto* o = go->AddComponent<Other>();
    Ref<GameObject> goRef(go);
    Ref<Marker> mRef(m);
    Ref<Component> oRef(o);
    h.scene().Destroy(o);
    EXPECT_FALSE(oRef);
    // Destroying one component leaves its sibling on the same object alone.
    EXPECT_TRUE(mRef);
    EXPECT_EQ(go->GetComponent<Other>(), nullptr);
    h.scene().Destroy(go);
    EXPECT_FALSE(goRef);
    // The component was never destroyed by itself; its ref empties along with its object.
    EXPECT_FALSE(mRef);
    // The frame's end frees the memory, and a Ref must still answer null afterwards.
    h.Advance();
    EXPECT_EQ(mRef.Get(), nullptr);
    EXPECT_TRUE(h.scene().Objects().empty());
}

TEST(SceneSearch, FindsByTypeTagAndHierarchyOrder) {
    TestHarness h;
    Scene& s = h.scene();
    GameObject* root = s.CreateGameObject("root");
    GameObject* a = s.CreateGameObject("a", &root->transform());
    GameObject* b = s.CreateGameObject("b", &root->transform());
    GameObject* a1 = s.CreateGameObject("a1", &a->transform());
    // b was created before a1, but depth-first the order is root, a, a1, b. The two Markers
    // therefore tell creation order from hierarchy order.
    auto* mb = b->AddComponent<Marker>();
    auto* ma1 = a1->AddComponent<Marker>();
    b->SetTag("Cargo");
    a1->SetTag("Cargo");

    EXPECT_EQ(s.FindObjectOfType<Marker>(), mb) << "creation order";
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), ma1) << "depth-first hierarchy order";
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{ma1, mb}));
    EXPECT_EQ(a1->GetComponentInParent<Marker>(), ma1);
    EXPECT_EQ(s.FindGameObjectsWithTag("Cargo"), (std::vector<GameObject*>{b, a1}));
    // The path starts below root and names one child per step.
    EXPECT_EQ(root->transform().Find("a/a1"), &a1->transform());
    EXPECT_EQ(root->transform().Find("a/zz"), nullptr);

    // Hides a1 through its parent, though its own flag stays on. Searches then skip it unless
    // inactive objects are asked for with true.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{mb}));
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(s.FindGameObjectsWithTag("Cargo"), (std::vector<GameObject*>{b}));
}

TEST(SceneManagerTest, UnknownSceneIsLoggedAndTheCurrentSceneStays) {
    TestHarness h;
    LogCapture logs;
    h.engine().scenes().Register("A", [](Scene&) {});
    h.engine().scenes().LoadNow("A");
    h.engine().scenes().LoadScene("Nowhere");
    // LoadScene takes effect at the end of a frame, so the scene name is checked only after one
    // has passed.
    h.Advance();
    EXPECT_EQ(h.engine().scenes().ActiveName(), "A");
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Scene 'Nowhere' is not registered"));
}
