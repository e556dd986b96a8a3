/*
 * Pins down the dispatch rules of the static EventManager: exact names, calls in subscription
 * order, one entry per callback and name, and a fixed list of listeners for the length of one
 * raise. Listener objects append to one common log, so its contents show who was called and in
 * what order. Their hook changes or raises the bus from inside a callback, which is how the tests
 * reach the cases in the middle of a dispatch.
 */
#include "game/base/EventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestHarness.h"

namespace lh {
namespace {

// Writes what it hears into a shared log and can change the bus from inside its callback.
struct Listener {
    std::string id;
    std::vector<std::string>* log = nullptr;
    // Empty by default, and then skipped. A test sets it to run bus calls in the middle of a
    // dispatch.
    std::function<void()> during;

    void OnEvent(const std::any& arg) {
        std::string entry = id;
        // The pointer form of any_cast gives null for an empty or differently typed argument
        // instead of throwing, so an event without an int logs the bare id.
        if (const int* v = std::any_cast<int>(&arg)) entry += ":" + std::to_string(*v);
        log->push_back(entry);
        // The entry is written before the hook runs, so a nested raise appears in the log after
        // the listener that caused it.
        if (during) during();
    }
    void OnOther(const std::any&) { log->push_back(id + "-other"); }
};

// Builds a new callback object on every call. Unsubscribing with it works only because callbacks
// compare equal by target and member, not by identity.
EventManager::dfnObj Cb(Listener& l) {
    return {&l, &Listener::OnEvent};
}

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EventManager::Clear(); }
    // The bus outlives the fixture, while the listeners are its members. Without this call their
    // callbacks would point at destroyed objects.
    void TearDown() override { EventManager::Clear(); }
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log}, c{"c", &log};
};

TEST_F(EventManagerTest, CallsListenersOfTheNameInSubscriptionOrderWithTheArgument) {
    EventManager::Subscribe("E", Cb(a));
    EventManager::Subscribe("F", Cb(b));
    EventManager::Subscribe("E", Cb(c));
    EventManager::SetEvent("E", std::any(7));
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "c:7"}));
}

TEST_F(EventManagerTest, NamesAreComparedExactly) {
    EventManager::Subscribe("OnTarget", Cb(a));
    // One name differs in case and the other by a trailing space; neither may reach the listener.
    EventManager::SetEvent("ontarget");
    EventManager::SetEvent("OnTarget ");
    EXPECT_TRUE(log.empty());
}

TEST_F(EventManagerTest, SamePairTwiceIsCalledOnceAndAFreshCallbackIsEqual) {
    EventManager::Subscribe("E", Cb(a));
    EventManager::Subscribe("E", Cb(a));
    EventManager::SetEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // The second subscription left a single entry, so one removal with a separately built callback
    // is enough to silence it.
    EventManager::Unsubscribe("E", EventManager::dfnObj(&a, &Listener::OnEvent));
    EventManager::SetEvent("E");
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EventManagerTest, OtherMemberOfTheSameTargetIsADifferentCallback) {
    EventManager::Subscribe("E", Cb(a));
    EventManager::Subscribe("E", {&a, &Listener::OnOther});
    EventManager::Unsubscribe("E", Cb(a));
    EventManager::SetEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a-other"}));
}

TEST_F(EventManagerTest, OneMemberUnderTwoNamesIsCalledByEach) {
    EventManager::Subscribe("E", Cb(a));
    EventManager::Subscribe("F", Cb(a));
    EventManager::SetEvent("E");
    EventManager::SetEvent("F");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
}

TEST_F(EventManagerTest, ResubscribingMovesThePairBehindLaterListeners) {
    EventManager::Subscribe("E", Cb(a));
    EventManager::Subscribe("E", Cb(b));
    // Subscribing an existing pair again gives up its old place and adds it at the end, so the
    // order a, b becomes b, a.
    EventManager::Subscribe("E", Cb(a));
    EventManager::SetEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

TEST_F(EventManagerTest, ListenerRemovingItselfDuringDispatchLetsTheOthersRun) {
    a.during = [&] { EventManager::Unsubscribe("E", Cb(a)); };
    EventManager::Subscribe("E", Cb(a));
    EventManager::Subscribe("E", Cb(b));
    EventManager::SetEvent("E");
    // During the first raise a removes itself, yet b is still reached. The second raise finds only
    // b.
    EventManager::SetEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(EventManagerTest, EntryRemovedDuringDispatchIsStillCalledIfNotYetReached) {
    // The running dispatch keeps the listeners it started with, so b hears the first raise
    // although it is already removed. A listener must therefore expect one late call when another
    // one unsubscribes it.
    a.during = [&] { EventManager::Unsubscribe("E", Cb(b)); };
    EventManager::Subscribe("E", Cb(a));
    EventManager::Subscribe("E", Cb(b));
    EventManager::SetEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EventManager::SetEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(EventManagerTest, SubscriptionMadeDuringDispatchWaitsForTheNextOne) {
    a.during = [&] { EventManager::Subscribe("E", Cb(b)); };
    EventManager::Subscribe("E", Cb(a));
    EventManager::SetEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // Now b is on the list from the start. The hook subscribes it once more, but that adds no
    // second entry, so b is called once.
    EventManager::SetEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(EventManagerTest, NestedRaiseRunsItsWholeDispatchFirst) {
    a.during = [&] { EventManager::SetEvent("F"); };
    EventManager::Subscribe("E", Cb(a));
    EventManager::Subscribe("E", Cb(b));
    EventManager::Subscribe("F", Cb(c));
    // The raise of F happens inside a's callback and finishes, calling c, before the outer
    // dispatch goes on to b.
    EventManager::SetEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(EventManagerTest, ClearThenRaiseCallsNobodyAndCreatesTheList) {
    EventManager::Subscribe("E", Cb(a));
    EventManager::Clear();
    // Raising also creates the list when there is none, so it can be dereferenced below even
    // though nobody is subscribed.
    EventManager::SetEvent("E");
    EXPECT_TRUE(log.empty());
    ASSERT_NE(EventManager::Subscribers(), nullptr);
    EXPECT_TRUE(EventManager::Subscribers()->empty());
}

TEST_F(EventManagerTest, RaisingWithoutListenersDoesNothing) {
    EventManager::SetEvent("Nobody", std::any(3));
    EXPECT_TRUE(log.empty());
}

struct ListeningComponent : Component {
    int heard = 0;
    void OnEvent(const std::any&) { ++heard; }
};

TEST_F(EventManagerTest, DestroyedSceneObjectIsNotCalled) {
    TestHarness h;
    GameObject* go = h.scene().CreateGameObject("L");
    auto* l = go->AddComponent<ListeningComponent>();
    EventManager::Subscribe("E", {l, &ListeningComponent::OnEvent});
    EventManager::SetEvent("E");
    EXPECT_EQ(l->heard, 1);
    // The component never unsubscribes, so the bus itself has to notice that its target is
    // destroyed and skip it.
    h.scene().Destroy(go);
    EventManager::SetEvent("E");  // the memory still exists until the end of the frame
    EXPECT_EQ(l->heard, 1);
}

}  // namespace
}  // namespace lh
