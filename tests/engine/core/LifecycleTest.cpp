/*
 * Pins down the order of component and system callbacks within a frame and around activation,
 * destruction and scene loads. Recorder components and logging systems write each callback to a
 * journal, and the tests step frames through TestHarness and compare the journal with the expected
 * list. Within a frame Start comes first, then the fixed step, Update and LateUpdate; destroyed
 * objects are freed and requested scene loads happen at its end. Tests that compare whole frames
 * pass a 0.02 step to get exactly one fixed step per frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/testing/TestHarness.h"

using namespace lh;

namespace {

// Records every callback into a shared journal as "name:Callback".
class Recorder : public Component {
public:
    // The journal is held by reference and OnDisable and OnDestroy may still write to it, so tests
    // declare it before the harness.
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    // Lets a test act in the middle of the Update pass; it runs after the component's own Update
    // has been noted.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { _log.push_back(_name + ":" + what); }
    std::vector<std::string>& _log;
    std::string _name;
};

// Flags its own destruction so tests can see when memory is freed.
class Sentinel : public Component {
public:
    // The flag flips in the destructor, so it marks the release of memory and not the call to
    // Destroy.
    explicit Sentinel(bool& freed) : _freed(freed) {}
    ~Sentinel() override { _freed = true; }

private:
    bool& _freed;
};

}  // namespace

TEST(Lifecycle, FirstFrameRunsCallbacksInEngineOrder) {
    std::vector<std::string> log;
    TestHarness h(0.02f);  // one fixed step per frame
    h.scene().CreateGameObject("a")->AddComponent<Recorder>(log, "a");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first one.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    h.Advance();
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update",
                                             "a:LateUpdate"}));
}

TEST(Lifecycle, ActivationChangesCallEnableAndDisableOnTheSubtree) {
    std::vector<std::string> log;
    TestHarness h;
    GameObject* parent = h.scene().CreateGameObject("p");
    GameObject* child = h.scene().CreateGameObject("c", &parent->transform());
    child->AddComponent<Recorder>(log, "c");
    // Drops the Awake and OnEnable that came from adding the component.
    log.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    child->SetActive(false);  // no change in hierarchy state: no callback
    child->SetActive(true);
    // The child's own flag is on again by now, so this call alone brings it back and gives the
    // single OnEnable.
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnEnable"}));
}

TEST(Lifecycle, InactiveObjectAwakesOnFirstActivation) {
    std::vector<std::string> log;
    TestHarness h;
    GameObject* go = h.scene().CreateGameObject("a");
    go->SetActive(false);
    // On an inactive object even Awake is held back, and passing frames do not bring it on.
    go->AddComponent<Recorder>(log, "a");
    EXPECT_TRUE(log.empty());
    h.Advance();
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    h.Advance();
    EXPECT_EQ(log[0], "a:Awake");
    EXPECT_EQ(log[1], "a:OnEnable");
    EXPECT_EQ(log[2], "a:Start");
}

TEST(Lifecycle, BatchDefersAwakeUntilEveryComponentExists) {
    std::vector<std::string> log;
    TestHarness h;
    // Outside a batch, x would wake inside its AddComponent, before y exists.
    h.scene().BeginBatch();
    GameObject* go = h.scene().CreateGameObject("a");
    go->AddComponent<Recorder>(log, "x");
    go->AddComponent<Recorder>(log, "y");
    EXPECT_TRUE(log.empty());
    h.scene().EndBatch();
    // Each component gets its Awake and OnEnable as a pair before the next one wakes.
    EXPECT_EQ(log, (std::vector<std::string>{"x:Awake", "x:OnEnable", "y:Awake", "y:OnEnable"}));
}

TEST(Lifecycle, DestroyDuringUpdateSkipsTheVictimAndFreesAtEndOfFrame) {
    std::vector<std::string> log;
    TestHarness h(0.02f);
    bool freed = false;
    // Created before the victim, so its Update comes first and the victim's is still ahead when it
    // is destroyed.
    GameObject* killer = h.scene().CreateGameObject("killer");
    GameObject* victim = h.scene().CreateGameObject("victim");
    GameObject* victimChild = h.scene().CreateGameObject("child", &victim->transform());
    victimChild->AddComponent<Sentinel>(freed);
    auto* k = killer->AddComponent<Recorder>(log, "k");
    victim->AddComponent<Recorder>(log, "v");
    h.Advance();
    log.clear();

    // Refs to the victim and to its child show that Destroy takes the whole subtree: both read
    // empty at once, while the Sentinel's memory is still there.
    Ref<GameObject> victimRef(victim);
    Ref<GameObject> childRef(victimChild);
    k->onUpdate = [&](Recorder& self) {
        self.scene().Destroy(victimRef.Get());
        EXPECT_FALSE(victimRef);
        EXPECT_FALSE(childRef);
        EXPECT_FALSE(freed) << "memory lives until the end of the frame";
        self.onUpdate = nullptr;
    };
    h.Advance();
    EXPECT_TRUE(freed);
    // The victim still had its FixedUpdate, which came before the kill. Its OnDisable and
    // OnDestroy come before the next phase, and it gets no Update or LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"k:FixedUpdate", "v:FixedUpdate", "k:Update", "v:OnDisable",
                                             "v:OnDestroy", "k:LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesAndStartWaitsForEnable) {
    std::vector<std::string> log;
    TestHarness h;
    auto* r = h.scene().CreateGameObject("a")->AddComponent<Recorder>(log, "a");
    // Awake and OnEnable have already run at this point; only Start is still owed.
    r->SetEnabled(false);
    log.clear();
    h.Advance(2);
    EXPECT_TRUE(log.empty());
    r->SetEnabled(true);
    h.Advance();
    // Guards the indexing below; whatever follows the first two entries is not compared.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "a:OnEnable");
    EXPECT_EQ(log[1], "a:Start");
}

// Start goes by the order components were added, whatever order they were enabled in; a
// component disabled again before its turn starts once it is enabled for good.
TEST(Lifecycle, StartsComeInCreationOrderOnceEnabled) {
    std::vector<std::string> log;
    TestHarness h(0.02f);
    GameObject* a = h.scene().CreateGameObject("a");
    GameObject* b = h.scene().CreateGameObject("b");
    GameObject* c = h.scene().CreateGameObject("c");
    // Inactive from the beginning, so the components wake in the order of activation below: c, b,
    // a, the reverse of creation.
    for (GameObject* go : {a, b, c}) go->SetActive(false);
    a->AddComponent<Recorder>(log, "a");
    b->AddComponent<Recorder>(log, "b");
    auto* late = c->AddComponent<Recorder>(log, "c");
    h.Advance(2);
    EXPECT_TRUE(log.empty());
    c->SetActive(true);
    b->SetActive(true);
    a->SetActive(true);
    // Enabled and then disabled before any frame, so c has woken but must not start yet.
    late->SetEnabled(false);
    log.clear();
    h.Advance();
    // a starts before b although b was activated first, and both Starts come before the first
    // FixedUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "b:Start", "a:FixedUpdate", "b:FixedUpdate",
                                             "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
    late->SetEnabled(true);
    log.clear();
    h.Advance();
    // Only c starts here: a and b have had their one Start.
    EXPECT_EQ(log, (std::vector<std::string>{"c:Start", "a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate",
                                             "a:Update", "b:Update", "c:Update", "a:LateUpdate",
                                             "b:LateUpdate", "c:LateUpdate"}));
}

// Components that override no phase leave the frame's lists; the others keep their places
// around them, frame after frame, and one added during Update joins from the next frame on.
TEST(Lifecycle, PhasesKeepCreationOrderAroundPlainComponents) {
    std::vector<std::string> log;
    TestHarness h(0.02f);
    h.scene().CreateGameObject("plain1")->AddComponent<Component>();
    auto* a = h.scene().CreateGameObject("a")->AddComponent<Recorder>(log, "a");
    h.scene().CreateGameObject("plain2")->AddComponent<Component>();
    h.scene().CreateGameObject("b")->AddComponent<Recorder>(log, "b");
    // Gives the plain components time to leave the lists before the order is checked.
    h.Advance(3);
    bool added = false;
    a->onUpdate = [&](Recorder& self) {
        // The hook stays set for the second frame, where it must not create another c.
        if (added) return;
        added = true;
        self.scene().CreateGameObject("c")->AddComponent<Recorder>(log, "c");
    };
    log.clear();
    h.Advance();
    // c wakes inside a's Update but gets no Start, Update or LateUpdate in this frame, although
    // the LateUpdate pass is still to come.
    EXPECT_EQ(log, (std::vector<std::string>{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "c:Awake",
                                             "c:OnEnable", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
    log.clear();
    h.Advance();
    // c gets its Start ahead of all phases and then runs last in each, as the newest.
    EXPECT_EQ(log, (std::vector<std::string>{"c:Start", "a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate",
                                             "a:Update", "b:Update", "c:Update", "a:LateUpdate",
                                             "b:LateUpdate", "c:LateUpdate"}));
}

// A disabled component leaves the frame's lists and, enabled again (also in the middle of a
// pass, by another component), takes its old place among the others from the next phase on.
TEST(Lifecycle, AComponentEnabledAgainKeepsItsPlaceInTheFrame) {
    std::vector<std::string> log;
    TestHarness h(0.02f);
    auto* a = h.scene().CreateGameObject("a")->AddComponent<Recorder>(log, "a");
    auto* b = h.scene().CreateGameObject("b")->AddComponent<Recorder>(log, "b");
    h.scene().CreateGameObject("c")->AddComponent<Recorder>(log, "c");
    h.Advance(2);
    b->gameObject().SetActive(false);
    // Frames without b, so that it has left the lists and has to be put back in its place.
    h.Advance(2);
    a->onUpdate = [&](Recorder&) {
        a->onUpdate = nullptr;
        b->gameObject().SetActive(true);
    };
    log.clear();
    h.Advance();
    // b misses the Update pass in which it was enabled, even though its place between a and c had
    // not been reached, and is back for LateUpdate. There is no second Start.
    EXPECT_EQ(log, (std::vector<std::string>{"a:FixedUpdate", "c:FixedUpdate", "a:Update", "b:OnEnable",
                                             "c:Update", "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));
    // Off and on again between two frames: listed once, in its place.
    b->SetEnabled(false);
    b->SetEnabled(true);
    log.clear();
    h.Advance();
    EXPECT_EQ(log, (std::vector<std::string>{"a:FixedUpdate", "b:FixedUpdate", "c:FixedUpdate", "a:Update",
                                             "b:Update", "c:Update", "a:LateUpdate", "b:LateUpdate",
                                             "c:LateUpdate"}));
}

TEST(Lifecycle, SceneUnloadDestroysEverything) {
    std::vector<std::string> log;
    TestHarness h;
    // Registering only stores the builder; the object is made when the scene loads.
    h.engine().scenes().Register(
        "A", [&](Scene& s) { s.CreateGameObject("a")->AddComponent<Recorder>(log, "a"); });
    h.engine().scenes().Register("B", [](Scene&) {});
    std::vector<std::string> loaded;
    h.engine().scenes().SceneLoaded.Add([&](const std::string& n) { loaded.push_back(n); });
    // Switches at once, unlike LoadScene below, which waits for the end of the frame.
    h.engine().scenes().LoadNow("A");
    h.Advance();
    log.clear();
    h.engine().scenes().LoadScene("B");
    EXPECT_EQ(h.engine().scenes().ActiveName(), "A") << "the load waits for the end of the frame";
    h.Advance();
    EXPECT_EQ(h.engine().scenes().ActiveName(), "B");
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
    // Unloading A destroys its objects, and OnDestroy is the last callback they get.
    EXPECT_EQ(log.back(), "a:OnDestroy");
}

namespace {
class PauseWatcher : public Component {
public:
    // One list for both callbacks, so their order relative to each other is checked too.
    std::vector<std::string> seen;

protected:
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};
}  // namespace

TEST(Lifecycle, PauseAndFocusReachActiveComponentsOnly) {
    TestHarness h;
    auto* on = h.scene().CreateGameObject("on")->AddComponent<PauseWatcher>();
    auto* off = h.scene().CreateGameObject("off")->AddComponent<PauseWatcher>();
    off->gameObject().SetActive(false);
    // Held down before the focus is lost, so that the last check can see it released.
    h.input().FeedMouseButton(0, true);
    h.engine().NotifyFocus(false);
    h.engine().NotifyPause(true);
    h.engine().NotifyPause(false);
    EXPECT_EQ(on->seen, (std::vector<std::string>{"blur", "pause", "resume"}));
    EXPECT_TRUE(off->seen.empty());
    EXPECT_FALSE(h.input().GetMouseButton(0)) << "losing focus releases held input";
}

namespace {

// A system that writes its phases down and may make another system in one of them.
template <int N>
struct LoggingSystem : SceneSystem {
    LoggingSystem(Scene& s) : scene(s) {}
    // Static members exist once for each N. The pointer starts null and is used unchecked, so a
    // test sets it for every N it uses before a frame runs.
    static std::vector<std::string>* log;
    static std::function<void(Scene&)> afterUpdate;
    // N makes each instantiation a system type of its own and is also its place in the order.
    int Order() const override { return N; }
    void FixedStep(float) override { log->push_back(std::to_string(N) + ":FixedStep"); }
    void AfterUpdate() override {
        log->push_back(std::to_string(N) + ":AfterUpdate");
        // The hook is emptied before it is called, so it runs once, and the moved-out function
        // lives until the call returns.
        if (afterUpdate) std::exchange(afterUpdate, nullptr)(scene);
    }
    void Render() override { log->push_back(std::to_string(N) + ":Render"); }
    Scene& scene;
};
template <int N>
std::vector<std::string>* LoggingSystem<N>::log = nullptr;
template <int N>
std::function<void(Scene&)> LoggingSystem<N>::afterUpdate;

}  // namespace

// A system made in a phase joins from the next phase on, in its order among the others; the
// systems of a scene loaded in place of another are the new scene's alone.
TEST(Lifecycle, SystemsMadeDuringAFrameJoinFromTheNextPhase) {
    std::vector<std::string> log;
    LoggingSystem<1>::log = LoggingSystem<0>::log = &log;
    TestHarness h(0.02f);
    h.engine().scenes().Register("next", [](Scene& s) { s.System<LoggingSystem<1>>(); });
    h.scene().System<LoggingSystem<1>>();
    // System 1 makes system 0, which sorts before it, in the middle of the AfterUpdate pass.
    LoggingSystem<1>::afterUpdate = [](Scene& s) { s.System<LoggingSystem<0>>(); };
    h.Advance();
    // System 0 misses the AfterUpdate pass it was made in, then comes first in Render because of
    // its lower order.
    EXPECT_EQ(log, (std::vector<std::string>{"1:FixedStep", "1:AfterUpdate", "0:Render", "1:Render"}));
    log.clear();
    h.Advance();
    EXPECT_EQ(log, (std::vector<std::string>{"0:FixedStep", "1:FixedStep", "0:AfterUpdate", "1:AfterUpdate",
                                             "0:Render", "1:Render"}));
    h.engine().scenes().LoadNow("next");
    log.clear();
    h.Advance();
    // The new scene's builder asks only for system 1, so an entry from system 0 would mean that
    // the old scene's systems were still running.
    EXPECT_EQ(log, (std::vector<std::string>{"1:FixedStep", "1:AfterUpdate", "1:Render"}));
}

namespace {

// A system with its own work in the render phase only, counting its frames there.
struct RenderOnlySystem : SceneSystem {
    explicit RenderOnlySystem(Scene&) {}
    void Render() override { ++renders; }
    int renders = 0;
};

}  // namespace

// A system leaves the phases it has no work in after their first pass and keeps those it has.
TEST(Lifecycle, ASystemLeavesThePhasesItDoesNotOverride) {
    TestHarness h(0.02f);
    RenderOnlySystem& sys = h.scene().System<RenderOnlySystem>();
    // A new system starts out listed in every phase, whether it overrides it or not.
    EXPECT_EQ(sys.Phases(), SceneSystem::kFixedStepPhase | SceneSystem::kAfterUpdatePhase |
                                SceneSystem::kRenderPhase);
    // The 0.02 step matters here: the frame has to include a fixed step for the system to be
    // dropped from that phase.
    h.Advance();
    EXPECT_EQ(sys.Phases(), SceneSystem::kRenderPhase);
    for (int i = 0; i < 3; ++i) h.Advance();
    // One frame before the loop and three in it: the first Render pass counts as well.
    EXPECT_EQ(sys.renders, 4);
}
