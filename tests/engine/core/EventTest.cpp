/*
 * Checks that Event removes a handler by its object and method, and that handlers may change the
 * list or raise again while a raise is running.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

using namespace lh;

namespace {
struct Listener {
    int hits = 0;
    void OnHit(int v) { hits += v; }
    void OnOther(int) { hits += 1000; }
};
}  // namespace

TEST(EventTest, RemoveByTargetAndMethodLeavesOtherMethods) {
    Event<int> e;
    Listener a, b;
    e.Add(&a, &Listener::OnHit);
    e.Add(&a, &Listener::OnOther);
    e.Add(&b, &Listener::OnHit);
    e.Remove(&a, &Listener::OnHit);
    e(1);
    // OnOther adds 1000 whatever the argument, so the sum tells which handler ran.
    EXPECT_EQ(a.hits, 1000);
    EXPECT_EQ(b.hits, 1);
}

TEST(EventTest, HandlersMayReenterAddAndRemoveDuringARaise) {
    Event<int> e;
    std::vector<int> seen;
    Event<int>::Id self = 0;
    self = e.Add([&](int v) {
        seen.push_back(v);
        e.Remove(self);
        e.Add([&](int w) { seen.push_back(100 + w); });
        // The nested raise reaches only the handler just added, which pushes 102; a 101 would mean
        // the outer raise had picked it up too.
        if (v == 1) e(2);
    });
    e(1);
    // The nested raise sees the list after the changes; the outer raise keeps its snapshot.
    EXPECT_EQ(seen, (std::vector<int>{1, 102}));
    EXPECT_EQ(e.Count(), 1u);
}
