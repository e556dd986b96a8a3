#pragma once
// The component types a prefab can name: each registers once with its type name, and the
// registry creates it and reads its fields from the prefab's JSON.
//
// An explicit object rather than a static table: the program builds one, hands it to the
// engine as a service (engine.SetService<ComponentRegistry>(&registry)), and every module adds
// its own types through a hook it owns, such as `void RegisterPhysicsComponents(ComponentRegistry&)`;
// tests build their own with test-only types and nothing leaks between them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/resources/FieldReader.h"

namespace lh {

class ComponentRegistry {
public:
    // What the registry knows about one component type.
    struct Entry {
        // A default-constructed component.
        std::function<std::unique_ptr<Component>()> create;
        // Reads the component's fields; empty when the type has none.
        std::function<void(Component&, const FieldReader&)> read;
        // True when a component is of this type or derives from it.
        std::function<bool(const Component&)> is;
    };

    // Registers T under a type name, e.g.
    //   registry.Register<SpriteRenderer>("SpriteRenderer",
    //       [](SpriteRenderer& c, const FieldReader& f) { f.Read("color", c.color); });
    // A name registered twice is a programmer's mistake.
    template <class T>
    void Register(std::string name, std::function<void(T&, const FieldReader&)> read = {});
    // Registers T, whose fields are read by its own `void ReadTemplate(const FieldReader&)`.
    template <class T>
    void RegisterWithTemplate(std::string name) {
        Register<T>(std::move(name), [](T& c, const FieldReader& f) { c.ReadTemplate(f); });
    }
    // The entry of a type name, or null.
    const Entry* Find(std::string_view name) const;

private:
    void Add(std::string name, Entry entry);

    std::map<std::string, Entry, std::less<>> _entries;
};

template <class T>
void ComponentRegistry::Register(std::string name, std::function<void(T&, const FieldReader&)> read) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    Entry e;
    e.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    if (read)
        e.read = [read = std::move(read)](Component& c, const FieldReader& f) {
            read(static_cast<T&>(c), f);
        };
    e.is = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    Add(std::move(name), std::move(e));
}

}  // namespace lh
