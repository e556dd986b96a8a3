/*
 * Checks that JSON prefabs load, nest and turn into object trees with components and references.
 * The fixture registers two component types with functions that read their fields, and hands the
 * registry and the resources to an engine as services. Tests then load a prefab by name or parse
 * one inline, and Instantiate builds it in the engine's scene. Probe records what it finds in
 * Awake, which shows whether fields and references were set before it ran. Invalid documents,
 * missing files and cycles give no prefab at all, while a bad field, component or reference costs
 * that part and the rest is still built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

using namespace lh;

namespace {

// LINEHAUL_SOURCE_DIR has to be defined by the build.
const std::filesystem::path kFixtures =
    std::filesystem::path(LINEHAUL_SOURCE_DIR) / "tests/engine/resources/fixtures";

class Spinner : public Component {
public:
    // Starts at 0, so the rates 1, 2 and 7 that tests expect must come from prefab data.
    float rate = 0;
    Ref<GameObject> hub;
};

// Holds one field of every reference kind and notes what it saw when it woke.
class Probe : public Component {
public:
    float speed = 0;
    int count = 0;
    Ref<GameObject> target;
    // A plain pointer beside the Ref fields, to cover both ways of holding a reference.
    Transform* pivot = nullptr;
    Ref<Probe> buddy;
    Ref<Component> any;
    Ref<GameObject> self;
    std::vector<Ref<Spinner>> wheels;

    int awakeCount = 0;
    int enableCount = 0;
    // No test expects -1, so an Awake that never ran cannot pass for one that saw the right speed.
    float speedAtAwake = -1;
    bool buddyAtAwake = false;
    bool lastExistedAtAwake = false;

protected:
    // Copies the state instead of leaving it to be checked later, because fields filled in after
    // Awake would look the same by then. "Last" is the truck's fourth child, so finding it shows
    // that objects later in the tree exist already.
    void Awake() override {
        ++awakeCount;
        speedAtAwake = speed;
        buddyAtAwake = static_cast<bool>(buddy);
        lastExistedAtAwake = transform().Root()->Find("Last") != nullptr;
    }
    // Counted apart from Awake, since a disabled component gets one call and not the other.
    void OnEnable() override { ++enableCount; }
};

class PrefabTest : public ::testing::Test {
protected:
    PrefabTest() : resources(kFixtures) {
        // The registered name is the "type" written in prefabs and shown in messages. The function
        // defines the known keys too: a new field must be read here, or its key is reported as
        // unknown.
        registry.Register<Spinner>("Spinner", [](Spinner& c, const FieldReader& f) {
            f.Read("rate", c.rate);
            f.Read("hub", c.hub);
        });
        registry.Register<Probe>("Probe", [](Probe& c, const FieldReader& f) {
            f.Read("speed", c.speed);
            f.Read("count", c.count);
            f.Read("target", c.target);
            f.Read("pivot", c.pivot);
            f.Read("buddy", c.buddy);
            f.Read("any", c.any);
            f.Read("self", c.self);
            f.Read("wheels", c.wheels);
        });
        // The engine gets pointers to members of this fixture. Instantiate needs the registry and
        // builds nothing without it.
        engine.SetService<ComponentRegistry>(&registry);
        engine.SetService<Resources>(&resources);
    }

    // A prefab from inline JSON whose nested prefabs come from the fixtures.
    std::shared_ptr<const Prefab> Parse(const char* text) {
        // The name "Inline" is what the expected messages begin with. Nested prefabs are fetched
        // while parsing, so one that cannot be loaded already makes this return null.
        return Prefab::FromJson("Inline", nlohmann::json::parse(text),
                                [this](const std::string& name) { return resources.LoadPrefab(name); });
    }

    Scene& scene() { return engine.scene(); }

    // GoogleTest makes a new fixture for each test, so scene objects and cached prefabs do not
    // carry over.
    Engine engine;
    ComponentRegistry registry;
    Resources resources;
};

// The path is relative to the object, with '/' between levels. Gives null when nothing is found,
// so callers that use the result directly rely on the child being there.
GameObject* Child(GameObject* go, const char* path) {
    Transform* t = go->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

TEST_F(PrefabTest, BuildsTheObjectTreeWithItsValuesInOrder) {
    // Started before loading, so errors from parsing count as well as those from building.
    LogCapture log;
    auto prefab = resources.LoadPrefab("Prefabs/Truck");
    ASSERT_TRUE(prefab);
    GameObject* parent = scene().CreateGameObject("Parent");
    // Moved off the origin so that world and local positions differ: a truck at world (5, 6) sits
    // at (4, 5) under this parent.
    parent->transform().SetPosition({1, 1, 0});
    GameObject* truck = Instantiate(*prefab, scene(), &parent->transform(), {5, 6, 0}, 30);
    ASSERT_TRUE(truck);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    EXPECT_EQ(truck->Name(), "Truck");
    EXPECT_EQ(truck->Tag(), "Player");
    EXPECT_EQ(truck->Layer(), 3);
    EXPECT_EQ(truck->transform().Parent(), &parent->transform());
    // The arguments place the root in the world; its scale stays the prefab's.
    EXPECT_NEAR(truck->transform().Position().x, 5, 1e-5);
    EXPECT_NEAR(truck->transform().Position().y, 6, 1e-5);
    EXPECT_NEAR(truck->transform().Rotation(), 30, 1e-4);
    EXPECT_EQ(truck->transform().LocalScale(), Vec3(2, 2, 1));

    // Collected by index because the order of the children matters here, not just their presence.
    std::vector<std::string> names;
    for (int i = 0; i < truck->transform().ChildCount(); ++i)
        names.push_back(truck->transform().GetChild(i)->gameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Body", "FrontWheel", "RearWheel", "Last"}));
    GameObject* body = Child(truck, "Body");
    EXPECT_EQ(body->transform().LocalPosition(), Vec3(0, 1, -1));
    EXPECT_EQ(body->transform().LocalRotation(), 10);
    // A tag is not inherited: the truck above it is "Player".
    EXPECT_EQ(body->Tag(), "Untagged");

    GameObject* wheel = Child(truck, "Body/Wheel");
    ASSERT_TRUE(wheel);
    // A Spinner and a Probe; the transform is not counted among the components.
    ASSERT_EQ(wheel->Components().size(), 2u);
    EXPECT_EQ(wheel->GetComponent<Spinner>()->rate, 2);
    EXPECT_EQ(wheel->GetComponent<Probe>()->speed, 1);
}

TEST_F(PrefabTest, ReferencesResolveToTheRightObjectAndComponent) {
    // The returned pointer lives until the end of this statement, which is as long as Instantiate
    // needs it.
    GameObject* truck = Instantiate(*resources.LoadPrefab("Prefabs/Truck"), scene());
    ASSERT_TRUE(truck);
    Probe* probe = truck->GetComponent<Probe>();
    GameObject* wheel = Child(truck, "Body/Wheel");
    EXPECT_EQ(probe->target.Get(), wheel);
    EXPECT_EQ(probe->pivot, &Child(truck, "Body")->transform());
    // The wheel has both a Spinner and a Probe, and the type of the field decides which one is
    // taken.
    EXPECT_EQ(probe->buddy.Get(), wheel->GetComponent<Probe>());
    // The component's type name picks the Spinner although the field takes any component.
    EXPECT_EQ(probe->any.Get(), wheel->GetComponent<Spinner>());
    // A reference may also lead back to the root of the prefab.
    EXPECT_EQ(probe->self.Get(), truck);
    // The list keeps its order, and its references reach components inside nested prefabs.
    ASSERT_EQ(probe->wheels.size(), 2u);
    EXPECT_EQ(probe->wheels[0].Get(), Child(truck, "FrontWheel")->GetComponent<Spinner>());
    EXPECT_EQ(probe->wheels[1].Get(), Child(truck, "RearWheel")->GetComponent<Spinner>());
}

TEST_F(PrefabTest, AwakeRunsOnceTheWholeTreeAndItsFieldsAreSet) {
    GameObject* truck = Instantiate(*resources.LoadPrefab("Prefabs/Truck"), scene());
    Probe* probe = truck->GetComponent<Probe>();
    EXPECT_EQ(probe->awakeCount, 1);
    EXPECT_EQ(probe->enableCount, 1);
    // These were recorded during Awake, so they prove the order: values, references and the whole
    // tree first, then Awake.
    EXPECT_EQ(probe->speedAtAwake, 4.5f);
    EXPECT_TRUE(probe->buddyAtAwake);
    EXPECT_TRUE(probe->lastExistedAtAwake);

    // "enabled": false wakes the component but does not enable it.
    Probe* last = Child(truck, "Last")->GetComponent<Probe>();
    EXPECT_FALSE(last->Enabled());
    EXPECT_EQ(last->awakeCount, 1);
    EXPECT_EQ(last->enableCount, 0);
    // A disabled component still gets its fields before it wakes.
    EXPECT_EQ(last->speedAtAwake, 8);
}

TEST_F(PrefabTest, NestedPrefabsTakeOverridesAndResolveTheirOwnReferences) {
    GameObject* truck = Instantiate(*resources.LoadPrefab("Prefabs/Truck"), scene());
    GameObject* front = Child(truck, "FrontWheel");
    GameObject* rear = Child(truck, "RearWheel");
    ASSERT_TRUE(front && rear);
    // Exact comparison works because halves have an exact float value.
    EXPECT_EQ(front->transform().LocalPosition(), Vec3(1, -0.5f, 0));
    EXPECT_EQ(front->transform().LocalScale(), Vec3(0.5f, 0.5f, 1));  // from the wheel prefab
    EXPECT_EQ(front->Tag(), "Wheel");
    EXPECT_EQ(front->Layer(), 5);
    EXPECT_TRUE(front->ActiveSelf());
    // An override stays with its instance: the rear wheel is "Spare" and inactive while the front
    // one is "Wheel" and active.
    EXPECT_EQ(rear->Tag(), "Spare");
    EXPECT_FALSE(rear->ActiveSelf());
    EXPECT_EQ(front->GetComponent<Spinner>()->rate, 7);
    // Each instance's "Hub" is its own.
    EXPECT_EQ(front->GetComponent<Spinner>()->hub.Get(), Child(front, "Hub"));
    EXPECT_EQ(rear->GetComponent<Spinner>()->hub.Get(), Child(rear, "Hub"));
}

TEST_F(PrefabTest, PrefabsAreCachedUntilClearCache) {
    auto a = resources.LoadPrefab("Prefabs/Wheel");
    // Both spellings lead to the same file and so to the same cached prefab.
    EXPECT_EQ(resources.LoadPrefab("Prefabs/Wheel.json"), a);
    resources.ClearCache();
    // Holding the old prefab in a keeps its address in use, so a different pointer really means a
    // new load.
    EXPECT_NE(resources.LoadPrefab("Prefabs/Wheel"), a);
}

TEST_F(PrefabTest, NestingCyclesAreRefused) {
    // Nested prefabs are loaded as part of loading the outer one, so a cycle that was not refused
    // would recurse without end.
    for (const char* name : {"Prefabs/CycleA", "Prefabs/Self"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(resources.LoadPrefab(name));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nested prefab cycle refused"));
    }
    // Nothing of the cycle was cached half-built.
    EXPECT_FALSE(resources.LoadPrefab("Prefabs/CycleB"));
}

TEST_F(PrefabTest, MalformedDocumentsAreLoggedNotBuilt) {
    struct Case {
        const char* name;
        const char* message;
    };
    // The three fail at different stages: text that does not parse, valid JSON of the wrong kind,
    // and no file to read.
    const Case cases[] = {
        {"Prefabs/Broken", "Resource Prefabs/Broken is not valid JSON"},
        {"Prefabs/List", "Prefab Prefabs/List: the document must be a JSON object, not array"},
        {"Prefabs/Missing", "Resource not found: Prefabs/Missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(resources.LoadPrefab(c.name));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
    }
    LogCapture log;
    // A nested prefab that cannot be loaded fails the outer one too, rather than leaving a gap
    // among the children.
    EXPECT_FALSE(Parse(R"({"children": [{"prefab": "Prefabs/Missing"}]})"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Prefab Inline: nested prefab 'Prefabs/Missing' could not be loaded"));
}

TEST_F(PrefabTest, UnknownTypesAndFieldsAreLoggedWhileTheRestBuilds) {
    LogCapture log;
    // Eight mistakes among valid entries. The 5 and the 7 stand where objects belong, and a nested
    // prefab takes no "components" of its own. That entry gives no name, so its message says
    // 'GameObject'.
    auto prefab = Parse(R"({"name": "U", "colour": "red", "layer": 40,
        "components": [{"type": "Nope"}, {"type": "Probe", "speeed": 3, "speed": 2, "count": "many"},
                       {"type": "Spinner", "rate": 1}, 5],
        "children": [{"name": "Kid"}, 7, {"prefab": "Prefabs/Wheel", "components": []}]})");
    ASSERT_TRUE(prefab);
    GameObject* root = Instantiate(*prefab, scene());
    ASSERT_TRUE(root);
    const char* messages[] = {
        "Prefab Inline: unknown component type 'Nope'",
        "Prefab Inline: unknown field 'speeed' on Probe",
        "Prefab Inline: field 'count' on Probe must be a whole number",
        "Prefab Inline: unknown field 'colour' on object 'U'",
        "Prefab Inline: layer 40 of object 'U' is outside 0..31",
        "Prefab Inline: a component of object 'U' has no \"type\"",
        "Prefab Inline: an object must be a JSON object, not number",
        "Prefab Inline: unknown field 'components' on object 'GameObject'",
    };
    for (const char* m : messages) EXPECT_TRUE(log.Contains(LogLevel::Error, m)) << m;
    // With every message found, an equal count means that each was logged once and nothing else
    // was.
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(std::size(messages)));

    // The refused layer 40 leaves the default.
    EXPECT_EQ(root->Layer(), 0);
    // Of the four entries the Probe and the Spinner remain. The Probe keeps its good speed
    // although two of its other keys are bad.
    ASSERT_EQ(root->Components().size(), 2u);
    EXPECT_EQ(root->GetComponent<Probe>()->speed, 2);
    EXPECT_EQ(root->GetComponent<Probe>()->count, 0);
    EXPECT_EQ(root->GetComponent<Spinner>()->rate, 1);
    // "Kid" and the nested wheel; the 7 between them adds no child.
    EXPECT_EQ(root->transform().ChildCount(), 2);
    EXPECT_TRUE(Child(root, "Kid"));
    EXPECT_TRUE(Child(root, "Wheel/Hub"));
}

TEST_F(PrefabTest, BrokenReferencesAreLoggedAndLeftEmpty) {
    LogCapture log;
    // Each field breaks in its own way. "Kid" exists but has no components, so it fits neither
    // "buddy" nor a request for a Spinner.
    auto prefab = Parse(R"({"components": [{"type": "Probe", "target": "Nowhere", "buddy": "Kid",
        "any": {"ref": "Kid", "component": "Ghost"}, "pivot": {"ref": "Kid", "component": "Spinner"},
        "self": {"ref": "Kid", "extra": 1}, "wheels": ["Kid", 3]}],
        "children": [{"name": "Kid"}]})");
    ASSERT_TRUE(prefab);
    Probe* probe = Instantiate(*prefab, scene())->GetComponent<Probe>();
    const char* messages[] = {
        "Prefab Inline: reference 'target' on Probe: no object 'Nowhere' in the prefab",
        "Prefab Inline: reference 'buddy' on Probe: object 'Kid' has nothing that fits the field",
        "Prefab Inline: unknown component type 'Ghost'",
        "Prefab Inline: reference 'pivot' on Probe: object 'Kid' has no Spinner",
        "Prefab Inline: field 'self' on Probe must be {\"ref\": path, \"component\": type}",
        "Prefab Inline: field 'wheels[1]' on Probe must be an object path",
    };
    for (const char* m : messages) EXPECT_TRUE(log.Contains(LogLevel::Error, m)) << m;
    // "Kid" has no Spinner for "wheels" either, yet that adds no seventh error: the 3 already
    // refuses the whole list.
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(std::size(messages)));
    EXPECT_FALSE(probe->target);
    EXPECT_FALSE(probe->buddy);
    EXPECT_FALSE(probe->any);
    EXPECT_EQ(probe->pivot, nullptr);
    EXPECT_FALSE(probe->self);
    EXPECT_TRUE(probe->wheels.empty());
    // Broken references do not keep the component from waking.
    EXPECT_EQ(probe->awakeCount, 1);
}

TEST_F(PrefabTest, WithoutARegistryServiceNothingIsBuilt) {
    // An engine with no services set; the prefab itself still loads, through the fixture's
    // resources.
    Engine bare;
    LogCapture log;
    auto prefab = resources.LoadPrefab("Prefabs/Wheel");
    EXPECT_EQ(Instantiate(*prefab, bare.scene()), nullptr);
    // The check comes before any object is made, or at least leaves none behind in the scene.
    EXPECT_TRUE(bare.scene().Objects().empty());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Prefab Prefabs/Wheel: the engine has no ComponentRegistry service"));
}
