/*
 * Checks the container on its own, without a scene: binding, lazy creation, lookup through a
 * parent container, and the run from InitializeAll through Tick and LateTick to DisposeAll. Probes
 * write what is called on them into a shared Journal, and the tests compare its lines to pin down
 * the order. Mistakes such as a missing, duplicate, null or circular binding are expected to be
 * logged, not to stop the program, so those tests read the messages through a LogCapture.
 */
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

namespace lh {
namespace {

// What the probes did, in order.
struct Journal {
    std::vector<std::string> lines;
};

// Keeps a reference to the journal, so the journal has to be declared before the container that
// disposes the probe.
class Probe : public IInitializable, public ITickable, public ILateTickable, public IDisposable {
public:
    Probe(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void Initialize() override { _journal.lines.push_back(_name + ".init"); }
    void Tick() override { _journal.lines.push_back(_name + ".tick"); }
    void LateTick() override { _journal.lines.push_back(_name + ".late"); }
    void Dispose() override { _journal.lines.push_back(_name + ".dispose"); }

private:
    Journal& _journal;
    std::string _name;
};

// Distinct types so one container can hold several probes.
template <int N>
struct NamedProbe : Probe {
    using Probe::Probe;
};

// Keeps the lines with the given ending, in journal order, and cuts the ending off: "A.init" and
// "B.init" give A, B for ".init".
std::vector<std::string> Only(const Journal& j, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& l : j.lines)
        if (l.ends_with(suffix)) out.push_back(l.substr(0, l.size() - suffix.size()));
    return out;
}

struct OrderCase {
    std::string label;
    // Execution orders for the three probes; an empty one means that the binding is given no order
    // at all.
    std::optional<int> a, b, c;
    std::vector<std::string> initOrder;
};

class InitializeOrder : public testing::TestWithParam<OrderCase> {};

// The probe number gives each binding its own type, as a second binding of the same type would be
// refused. Leaving WithExecutionOrder uncalled for an empty order tests the container's default.
template <int N>
void BindProbe(DiContainer& c, Journal& j, const char* name, std::optional<int> order) {
    auto binder = c.BindSingle<NamedProbe<N>>(
        [&j, name](DiContainer&) { return std::make_shared<NamedProbe<N>>(j, name); });
    if (order) binder.WithExecutionOrder(*order);
}

TEST_P(InitializeOrder, FollowsBindingThenExecutionOrderAndDisposesInReverse) {
    const OrderCase& tc = GetParam();
    Journal j;
    DiContainer c;
    BindProbe<0>(c, j, "A", tc.a);
    BindProbe<1>(c, j, "B", tc.b);
    BindProbe<2>(c, j, "C", tc.c);
    c.InitializeAll();
    EXPECT_EQ(Only(j, ".init"), tc.initOrder);
    c.DisposeAll();
    // Disposal must mirror initialization, so that something set up later is torn down before what
    // came earlier.
    std::vector<std::string> reversed(tc.initOrder.rbegin(), tc.initOrder.rend());
    EXPECT_EQ(Only(j, ".dispose"), reversed);
}

// A binding without an order ranks as 0: in EqualOrdersStable C comes before the two 5s, which
// keep their binding order. In AllGiven the orders 3, -1, 2 sort to B, C, A.
INSTANTIATE_TEST_SUITE_P(Cases, InitializeOrder,
                         testing::Values(OrderCase{"BindingOrder", {}, {}, {}, {"A", "B", "C"}},
                                         OrderCase{"NegativeFirst", {}, {}, -100, {"C", "A", "B"}},
                                         OrderCase{"EqualOrdersStable", 5, 5, {}, {"C", "A", "B"}},
                                         OrderCase{"AllGiven", 3, -1, 2, {"B", "C", "A"}}),
                         [](const auto& info) { return info.param.label; });

TEST(DiContainer, TicksInInitializeOrderOnlyBetweenInitializeAndDispose) {
    Journal j;
    DiContainer c;
    BindProbe<0>(c, j, "A", 1);
    BindProbe<1>(c, j, "B", 0);
    // Ticks before InitializeAll reach nobody, so no probe runs before it is set up.
    c.Tick();
    c.LateTick();
    EXPECT_TRUE(j.lines.empty());
    c.InitializeAll();
    j.lines.clear();
    c.Tick();
    c.LateTick();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"B.tick", "A.tick", "B.late", "A.late"}));
    c.DisposeAll();
    // Disposing twice is allowed. After that neither a tick nor another InitializeAll brings the
    // probes back.
    c.DisposeAll();
    j.lines.clear();
    c.Tick();
    c.InitializeAll();
    EXPECT_TRUE(j.lines.empty());
}

TEST(DiContainer, DestructorDisposesWhatWasInitialized) {
    Journal j;
    {
        // The inner scope ends the container's life while the journal still stands, so the
        // destructor's work can be checked.
        DiContainer c;
        BindProbe<0>(c, j, "A", {});
        c.InitializeAll();
    }
    EXPECT_EQ(j.lines, (std::vector<std::string>{"A.init", "A.dispose"}));
}

struct IService {
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};
struct Service : IService {
    explicit Service(std::string n) : name(std::move(n)) {}
    std::string Name() const override { return name; }
    std::string name;
};

TEST(DiContainer, ChildFallsThroughToParentAndShadowsIt) {
    DiContainer app;
    app.BindInstance<IService>(std::make_shared<Service>("app"));
    DiContainer scene(&app);
    ASSERT_NE(scene.Resolve<IService>(), nullptr);
    EXPECT_EQ(scene.Resolve<IService>()->Name(), "app");

    DiContainer shadowing(&app);
    // The child's own binding wins for lookups that start at the child, while the parent still
    // answers with its own.
    shadowing.BindInstance<IService>(std::make_shared<Service>("scene"));
    EXPECT_EQ(shadowing.Resolve<IService>()->Name(), "scene");
    EXPECT_EQ(app.Resolve<IService>()->Name(), "app");
    // Bound as the interface only.
    EXPECT_EQ(app.TryResolve<Service>(), nullptr);
}

struct Counted {
    Counted() { ++made; }
    // Shared by the whole program, so a test that counts has to set it back to 0 first.
    static inline int made = 0;
};

TEST(DiContainer, SingleIsCreatedOnceOnFirstResolve) {
    Counted::made = 0;
    DiContainer c;
    c.BindSingle<Counted>();
    EXPECT_EQ(Counted::made, 0);
    Counted* first = c.Resolve<Counted>();
    // InitializeAll must reuse the instance that Resolve has already made.
    c.InitializeAll();
    EXPECT_EQ(c.Resolve<Counted>(), first);
    EXPECT_EQ(Counted::made, 1);

    DiContainer eager;
    eager.BindSingle<Counted>();
    // Nothing resolved this binding before, so InitializeAll itself creates the object and the
    // count goes from 1 to 2.
    eager.InitializeAll();
    EXPECT_EQ(Counted::made, 2);
}

struct IFirst {
    virtual ~IFirst() = default;
    int first = 1;
};
struct ISecond {
    virtual ~ISecond() = default;
    int second = 2;
};
// Two bases with data of their own put at least one of them at a different address from the whole
// object, so each interface pointer needs its proper cast.
struct Both : IFirst, ISecond, IInitializable {
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

TEST(DiContainer, InterfacesResolveTheSameInstanceInitializedOnce) {
    DiContainer c;
    c.BindSingle<Both>().As<IFirst>().As<ISecond>().As<IInitializable>();
    IFirst* a = c.Resolve<IFirst>();
    ISecond* b = c.Resolve<ISecond>();
    Both* self = c.Resolve<Both>();
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(a, static_cast<IFirst*>(self));
    EXPECT_EQ(b, static_cast<ISecond*>(self));
    // Reads 2 only if the pointer was adjusted to the ISecond part; an unadjusted one could land
    // on the data of IFirst.
    EXPECT_EQ(b->second, 2);
    // The object can be reached under four types, yet it is one instance and must be initialized
    // once.
    c.InitializeAll();
    EXPECT_EQ(self->initialized, 1);
}

struct Missing {};

TEST(DiContainer, MissingBindingReadsNullAndResolveLogs) {
    LogCapture log;
    DiContainer app;
    DiContainer c(&app);
    // TryResolve asks quietly, Resolve treats the absence as an error. Neither the child nor its
    // parent has the binding here.
    EXPECT_EQ(c.TryResolve<Missing>(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(c.Resolve<Missing>(), nullptr);
    // The text holds the type's full name with its namespaces, so moving or renaming Missing
    // changes what is expected.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DI: no binding for lh::(anonymous namespace)::Missing"));
}

struct Engine2 {};
struct Car {
    Car(Engine2* e, IService* s) : engine(e), service(s) {}
    Engine2* engine;
    IService* service;
};

TEST(DiContainer, FactoryResolvesItsDependencies) {
    DiContainer app;
    app.BindInstance<IService>(std::make_shared<Service>("app"));
    DiContainer c(&app);
    // The factory runs at the first resolve, not here, so Engine2 may be bound after Car. The
    // container passed in looks up the parent too, which is where IService comes from.
    c.BindSingle<Car>(
        [](DiContainer& k) { return std::make_shared<Car>(k.Resolve<Engine2>(), k.Resolve<IService>()); });
    c.BindSingle<Engine2>();
    Car* car = c.Resolve<Car>();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->engine, c.Resolve<Engine2>());
    EXPECT_EQ(car->service, app.Resolve<IService>());
}

struct Loop {};

TEST(DiContainer, CircularFactoryIsLoggedNotRecursedForever) {
    LogCapture log;
    DiContainer c;
    c.BindSingle<Loop>([](DiContainer& k) {
        // Asks for the type while it is still being made. The inner call logs and returns, the
        // factory carries on, and the outer Resolve still gets its object.
        k.Resolve<Loop>();
        return std::make_shared<Loop>();
    });
    EXPECT_NE(c.Resolve<Loop>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "DI: circular dependency"));
}

TEST(DiContainer, DuplicateAndNullBindingsAreLoggedAndIgnored) {
    LogCapture log;
    DiContainer c;
    c.BindInstance<IService>(std::make_shared<Service>("first"));
    // The first binding stays in force; the later one is logged and dropped.
    c.BindInstance<IService>(std::make_shared<Service>("second"));
    EXPECT_EQ(c.Resolve<IService>()->Name(), "first");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is already bound"));
    c.BindInstance(static_cast<Missing*>(nullptr));
    EXPECT_EQ(c.TryResolve<Missing>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "null instance"));
}

TEST(DiContainer, InstancesTakePartInTheLifecycle) {
    Journal j;
    // Lives on the stack and is bound by plain pointer, so it is declared before the container and
    // outlives it.
    Probe probe(j, "P");
    DiContainer c;
    c.BindInstance(&probe);
    c.InitializeAll();
    c.DisposeAll();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"P.init", "P.dispose"}));
}

}  // namespace
}  // namespace lh
