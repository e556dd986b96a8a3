/*
 * Checks that Singleton looks up the active component of its type in the scene it is given, and
 * gives up an earlier result once that object is destroyed or its scene is replaced.
 */
#include "game/base/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/testing/TestHarness.h"

namespace lh {
namespace {

class OnlyOne : public Singleton<OnlyOne> {};

TEST(SingletonTest, FindsTheActiveObjectAndFollowsSceneChanges) {
    TestHarness h;
    int withObject = 0;
    h.engine().scenes().Register("A", [&](Scene& s) {
        // The inactive object is created first, so a lookup that ignored the active state would
        // return this one instead of "one".
        s.CreateGameObject("inactive")->AddComponent<OnlyOne>()->gameObject().SetActive(false);
        s.CreateGameObject("one")->AddComponent<OnlyOne>();
        ++withObject;
    });
    h.engine().scenes().Register("Empty", [](Scene&) {});
    h.engine().scenes().LoadNow("A");
    OnlyOne* first = OnlyOne::instance(h.scene());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "one");
    EXPECT_EQ(OnlyOne::instance(h.scene()), first);

    h.engine().scenes().LoadNow("Empty");
    EXPECT_EQ(OnlyOne::instance(h.scene()), nullptr);

    // Loading A again builds new objects, so the result has to be alive and belong to the current
    // scene. The counter confirms that the builder ran twice.
    h.engine().scenes().LoadNow("A");
    OnlyOne* second = OnlyOne::instance(h.scene());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(&second->scene(), &h.scene());
    EXPECT_EQ(withObject, 2);
}

TEST(SingletonTest, DestroyedObjectReadsAsNoneAndTheNextOneIsFound) {
    TestHarness h;
    GameObject* a = h.scene().CreateGameObject("a");
    a->AddComponent<OnlyOne>();
    GameObject* b = h.scene().CreateGameObject("b");
    b->AddComponent<OnlyOne>();
    // This lookup has to come before the Destroy: it shows that a result already handed out is not
    // returned again afterwards.
    EXPECT_EQ(&OnlyOne::instance(h.scene())->gameObject(), a);
    h.scene().Destroy(a);
    EXPECT_EQ(&OnlyOne::instance(h.scene())->gameObject(), b);
}

}  // namespace
}  // namespace lh
