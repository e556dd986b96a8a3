/*
 * Turns a JSON document into an immutable object tree, then copies that tree into scenes. Parsing
 * and building are separate passes: FromJson runs TreeReader, which checks shapes and keeps
 * component objects as raw JSON, while Instantiate runs TreeBuilder, which looks component types
 * up in the registry and reads their fields. A nested prefab is fetched through the loader
 * callback and its tree is copied into the parent's, so building never loads anything. References
 * are collected per scope while objects are created and are set afterwards, when every path can be
 * looked up.
 */
#include "engine/resources/Prefab.h"

#include <deque>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Str.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"

namespace lh {

using nlohmann::json;

// One object of the parsed tree. The initial values stand for keys absent from the JSON; a nested
// instance starts from the inner prefab's root values instead, because ReadNode overwrites the
// whole node before applying overrides.
struct Prefab::Node {
    // One component as written: its type name and its whole JSON object.
    struct ComponentData {
        std::string type;
        // Kept whole, since parsing has no registry: the fields are read anew by each Instantiate,
        // and an unknown type is noticed only then.
        json fields;
    };

    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position;
    float rotation = 0;
    Vec3 scale = Vec3::One();
    std::vector<ComponentData> components;
    std::vector<Node> children;
    // Set on the root of a prefab (and of each nested instance): "Prefab <its name>", the start of
    // the messages about the objects below. References of the components below resolve from
    // this node.
    std::string scope;
};

namespace {

// Reads the object tree of one prefab document.
class TreeReader {
public:
    TreeReader(const std::string& name, const Prefab::NestedLoader& loadNested)
        : _where(Cat("Prefab ", name)), _loadNested(loadNested) {}

    // False when the node is unusable: its parent skips it. Sets `failed` when a nested prefab
    // cannot be loaded, which refuses the whole prefab.
    bool ReadNode(const json& j, Prefab::Node& node);
    // Once set it stays set, so each enclosing ReadChildren stops early and FromJson refuses the
    // document.
    bool failed = false;

private:
    void ReadComponents(const json& list, Prefab::Node& node);
    void ReadChildren(const json& list, Prefab::Node& node);

    std::string _where;
    // Only a reference, so a reader must not outlive the FromJson call that was handed the loader.
    const Prefab::NestedLoader& _loadNested;
};

// Fills the node in a fixed order: a nested prefab's tree first, then the keys written here on top
// of it, then components and children for plain objects.
bool TreeReader::ReadNode(const json& j, Prefab::Node& node) {
    if (!j.is_object()) {
        Log::Error(Cat(_where, ": an object must be a JSON object, not ", j.type_name()));
        return false;
    }
    // The name is looked up before the regular reads so that the field reader's messages can
    // identify the object; without a string name they use the node's current one.
    auto name = j.find("name");
    FieldReader f(
        j, _where,
        Cat("object '", name != j.end() && name->is_string() ? name->get<std::string>() : node.name, "'"));
    const json* nested = f.Raw("prefab");
    if (nested) {
        if (!nested->is_string()) {
            Log::Error(Cat(_where, ": \"prefab\" must be a resource name"));
            return false;
        }
        std::shared_ptr<const Prefab> inner = _loadNested(nested->get<std::string>());
        if (!inner) {
            Log::Error(Cat(_where, ": nested prefab '", nested->get<std::string>(), "' could not be loaded"));
            failed = true;
            return false;
        }
        // A deep copy, which includes the inner root's scope, so the builder later opens a
        // separate reference scope for this instance. The shared inner prefab is not altered by
        // the overrides below.
        node = inner->Root();
    }
    f.Read("name", node.name);
    f.Read("tag", node.tag);
    // Read into a local so that a bad value never reaches the node: an instance of a prefab on
    // layer 5 that writes 40 logs the error and stays on layer 5.
    int layer = node.layer;
    if (f.Read("layer", layer)) {
        if (layer >= 0 && layer <= 31)
            node.layer = layer;
        else
            Log::Error(Cat(_where, ": layer ", layer, " of object '", node.name, "' is outside 0..31"));
    }
    f.Read("active", node.active);
    f.Read("position", node.position);
    f.Read("rotation", node.rotation);
    f.Read("scale", node.scale);
    // A nested instance takes its components and children from its own prefab; the keys are
    // left unread so that writing them is reported.
    if (!nested) {
        if (const json* list = f.Raw("components")) ReadComponents(*list, node);
        if (const json* list = f.Raw("children")) ReadChildren(*list, node);
    }
    f.ReportUnknownFields();
    // True even if a descendant set the failed flag, which is why callers look at both.
    return true;
}

void TreeReader::ReadComponents(const json& list, Prefab::Node& node) {
    if (!list.is_array()) {
        Log::Error(Cat(_where, ": \"components\" of object '", node.name, "' must be an array"));
        return;
    }
    for (const json& c : list) {
        // For a non-object the iterator is only a placeholder; the first test of the condition
        // below short-circuits before it is compared or dereferenced.
        auto type = c.is_object() ? c.find("type") : c.end();
        if (!c.is_object() || type == c.end() || !type->is_string()) {
            Log::Error(Cat(_where, ": a component of object '", node.name, "' has no \"type\""));
            continue;
        }
        node.components.push_back({type->get<std::string>(), c});
    }
}

void TreeReader::ReadChildren(const json& list, Prefab::Node& node) {
    if (!list.is_array()) {
        Log::Error(Cat(_where, ": \"children\" of object '", node.name, "' must be an array"));
        return;
    }
    for (const json& c : list) {
        Prefab::Node child;
        // An unusable child is dropped and its siblings are still read, unless the flag says that
        // a nested prefab failed, in which case the remaining siblings are pointless.
        if (ReadNode(c, child)) node.children.push_back(std::move(child));
        if (failed) return;
    }
}

// One prefab (or nested instance) being built: its root and the references waiting for the tree.
struct Scope {
    GameObject* root;
    std::string where;
    // Handed to the field reader in AddComponent and walked by ResolveReferences once the tree
    // stands.
    std::vector<PendingReference> references;
};

// Builds the objects of a prefab tree, then sets the references.
class TreeBuilder {
public:
    TreeBuilder(const ComponentRegistry& registry, Scene& scene) : _registry(registry), _scene(scene) {}

    GameObject* Build(const Prefab::Node& node, Transform* parent, Scope* scope);
    void ResolveReferences();

private:
    void AddComponent(GameObject& go, const Prefab::Node::ComponentData& data, Scope& scope);
    void Resolve(const Scope& scope, const PendingReference& ref);

    const ComponentRegistry& _registry;
    Scene& _scene;
    std::deque<Scope> _scopes;  // a deque keeps the scopes in place while nested ones are added
};

// Creates the object, then its components, then its children, depth first. A node with a scope
// opens a new one for itself and its descendants; others pass on the scope they were given. The
// top call may pass null because FromJson always gives the root a scope, and AddComponent
// dereferences the pointer.
GameObject* TreeBuilder::Build(const Prefab::Node& node, Transform* parent, Scope* scope) {
    GameObject* go = _scene.CreateGameObject(node.name, parent);
    if (!node.scope.empty()) scope = &_scopes.emplace_back(Scope{go, node.scope, {}});
    go->SetTag(node.tag);
    go->SetLayer(node.layer);
    go->SetActive(node.active);
    Transform& t = go->transform();
    t.SetLocalPosition(node.position);
    t.SetLocalRotation(node.rotation);
    t.SetLocalScale(node.scale);
    for (const auto& c : node.components) AddComponent(*go, c, *scope);
    for (const auto& child : node.children) Build(child, &t, scope);
    return go;
}

void TreeBuilder::AddComponent(GameObject& go, const Prefab::Node::ComponentData& data, Scope& scope) {
    const ComponentRegistry::Entry* entry = _registry.Find(data.type);
    if (!entry) {
        Log::Error(Cat(scope.where, ": unknown component type '", data.type, "'"));
        return;
    }
    Component* c = go.Attach(entry->create());
    FieldReader f(data.fields, scope.where, data.type, &scope.references);
    // Touching the key marks it as read; otherwise ReportUnknownFields would report "type" on
    // every component.
    f.Raw("type");
    bool enabled = true;
    if (f.Read("enabled", enabled) && !enabled) c->SetEnabled(false);
    // A type registered without a reader accepts just "type" and "enabled"; other keys are
    // reported as unknown.
    if (entry->read) entry->read(*c, f);
    f.ReportUnknownFields();
}

// Must follow the complete Build, as a component may refer to an object that comes later in the
// tree, such as a sibling's child.
void TreeBuilder::ResolveReferences() {
    for (const Scope& scope : _scopes)
        for (const PendingReference& ref : scope.references) Resolve(scope, ref);
}

void TreeBuilder::Resolve(const Scope& scope, const PendingReference& ref) {
    std::string what = Cat(scope.where, ": reference '", ref.field, "' on ", ref.owner, ": ");
    // The path starts at the scope's root, so a reference inside a nested prefab finds the same
    // object wherever that prefab is placed.
    Transform* target = scope.root->transform().Find(ref.path);
    if (!target) {
        Log::Error(Cat(what, "no object '", ref.path, "' in the prefab"));
        return;
    }
    GameObject& go = target->gameObject();
    Component* component = nullptr;
    if (!ref.component.empty()) {
        const ComponentRegistry::Entry* entry = _registry.Find(ref.component);
        if (!entry) {
            Log::Error(Cat(scope.where, ": unknown component type '", ref.component, "'"));
            return;
        }
        // With several matching components on the object, the first live one in component order
        // wins.
        for (const auto& c : go.Components()) {
            if (c->IsAlive() && entry->is(*c)) {
                component = c.get();
                break;
            }
        }
        if (!component) {
            Log::Error(Cat(what, "object '", ref.path, "' has no ", ref.component));
            return;
        }
    }
    // The component is null when the reference names just an object; the assign callback then
    // picks what suits the field and returns false if nothing does.
    if (!ref.assign(go, component))
        Log::Error(Cat(what, "object '", ref.path, "' has nothing that fits the field"));
}

}  // namespace

Prefab::Prefab(std::string name, std::unique_ptr<Node> root)
    : _name(std::move(name)), _root(std::move(root)) {}

// Defined here because destroying the unique_ptr needs the complete Node, which the header only
// declares.
Prefab::~Prefab() = default;

void Prefab::VisitRootComponents(
    const std::function<bool(const std::string& type, const nlohmann::json& fields)>& visit) const {
    for (const Node::ComponentData& c : _root->components)
        if (!visit(c.type, c.fields)) return;
}

std::shared_ptr<const Prefab> Prefab::FromJson(std::string name, const json& doc,
                                               const NestedLoader& loadNested) {
    if (!doc.is_object()) {
        Log::Error(Cat("Prefab ", name, ": the document must be a JSON object, not ", doc.type_name()));
        return nullptr;
    }
    auto root = std::make_unique<Node>();
    TreeReader reader(name, loadNested);
    // Both checks are needed: a failure deep in the tree sets the flag while the root itself still
    // reads as usable.
    if (!reader.ReadNode(doc, *root) || reader.failed) return nullptr;
    // Set after reading, so it also replaces a scope copied from an inner prefab when the document
    // itself has a "prefab" key.
    root->scope = Cat("Prefab ", name);
    // The constructor is private, which rules out make_shared.
    return std::shared_ptr<const Prefab>(new Prefab(std::move(name), std::move(root)));
}

GameObject* Instantiate(const Prefab& prefab, Scene& scene, Transform* parent, Vec3 position,
                        float rotationDeg) {
    const ComponentRegistry* registry = scene.engine().GetService<ComponentRegistry>();
    if (!registry) {
        Log::Error(Cat("Prefab ", prefab.Name(), ": the engine has no ComponentRegistry service"));
        return nullptr;
    }
    // The batch holds back Awake/OnEnable until every field and reference is set.
    scene.BeginBatch();
    TreeBuilder builder(*registry, scene);
    GameObject* root = builder.Build(prefab.Root(), parent, nullptr);
    // Runs after Build so that the caller's placement replaces the root position and rotation
    // stored in the prefab.
    root->transform().SetPositionAndRotation(position, rotationDeg);
    builder.ResolveReferences();
    scene.EndBatch();
    return root;
}

}  // namespace lh
