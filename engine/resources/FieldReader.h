#pragma once
// Reads typed fields from one JSON object of a prefab or a settings file. A missing key keeps
// the field's value (its default); a value of the wrong kind is logged and keeps it too.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Math.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lh {

class FieldReader;

// One spelling of an enum value in JSON.
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

// A reference read from a prefab, stored into its field once the whole object tree exists.
struct PendingReference {
    std::string field;      // the field's key, for messages ("target", "wheels[1]")
    std::string owner;      // what holds the field ("WheelJoint2D")
    std::string path;       // object path from the prefab's root; empty is the root itself
    std::string component;  // registered component type name; empty picks by the field's type
    // Stores the target; false when it does not fit the field.
    std::function<bool(GameObject&, Component*)> assign;
};

// A struct read as a nested JSON object through `void ReadFields(const FieldReader&, T&)`,
// found by argument-dependent lookup next to the struct (like nlohmann's from_json).
template <class T>
concept ReadableFields = requires(const FieldReader& f, T& v) {
    ReadFields(f, v);
};

class FieldReader {
public:
    // Reads from `object`, which must outlive the reader. `where` starts every message
    // ("Prefab Prefabs/Box"), `owner` names what the fields belong to ("BoxCollider2D", may be
    // empty). References are collected into `references`; without it they are refused.
    FieldReader(const nlohmann::json& object, std::string where, std::string owner,
                std::vector<PendingReference>* references = nullptr);

    // Reads one field: float, int, bool, std::string, Vec2 ([x, y]), Vec3 ([x, y] or [x, y, z]),
    // Color ("#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] in 0..1), std::vector of any of
    // these, a ReadableFields struct, or a reference inside the same prefab: Ref<T> or T* to a
    // GameObject or component, or Transform*, written as "Body/Wheel" or
    // {"ref": "Body/Wheel", "component": "Rigidbody2D"}. True when present and valid.
    template <class T>
    bool Read(std::string_view key, T& out) const;
    // Reads an enum written by one of its names or by its number.
    template <class E>
    bool Read(std::string_view key, E& out, std::initializer_list<EnumName<E>> names) const;

    // The raw value of a key, or null; marks the key as read (for engine code walking JSON).
    const nlohmann::json* Raw(std::string_view key) const;
    // Logs every key of the object that nothing read.
    void ReportUnknownFields() const;

private:
    FieldReader(const nlohmann::json& object, const FieldReader& parent, std::string prefix);

    bool Convert(const nlohmann::json& v, const std::string& label, float& out) const;
    bool Convert(const nlohmann::json& v, const std::string& label, int& out) const;
    bool Convert(const nlohmann::json& v, const std::string& label, bool& out) const;
    bool Convert(const nlohmann::json& v, const std::string& label, std::string& out) const;
    bool Convert(const nlohmann::json& v, const std::string& label, Vec2& out) const;
    bool Convert(const nlohmann::json& v, const std::string& label, Vec3& out) const;
    bool Convert(const nlohmann::json& v, const std::string& label, Color& out) const;
    template <class T>
    bool Convert(const nlohmann::json& v, const std::string& label, std::vector<T>& out) const;
    template <class T>
    bool Convert(const nlohmann::json& v, const std::string& label, Ref<T>& out) const;
    template <class T>
    requires std::is_same_v<T, GameObject> || std::is_same_v<T, Transform> || std::is_base_of_v<Component, T>
    bool Convert(const nlohmann::json& v, const std::string& label, T*& out) const;
    template <ReadableFields T>
    bool Convert(const nlohmann::json& v, const std::string& label, T& out) const;

    bool ConvertEnum(const nlohmann::json& v, const std::string& label, int& out,
                     const std::vector<EnumName<int>>& names) const;
    bool Reference(const nlohmann::json& v, const std::string& label,
                   std::function<bool(GameObject&, Component*)> assign) const;
    bool IsObject(const nlohmann::json& v, const std::string& label) const;
    // Element count, or -1 (logged) when the value is not an array.
    int ArrayLength(const nlohmann::json& v, const std::string& label) const;
    static const nlohmann::json& ElementAt(const nlohmann::json& v, int index);
    size_t ReferenceCount() const { return _references ? _references->size() : 0; }
    void DropReferencesFrom(size_t count) const;
    void Fail(const std::string& label, std::string_view problem) const;

    template <class T>
    static T* Pick(GameObject& go, Component* component);

    const nlohmann::json& _object;
    std::string _where;
    std::string _owner;
    std::string _prefix;
    std::vector<PendingReference>* _references;
    // The values read so far (pointers into the object, which outlives the reader): a reader
    // sees a handful of keys, so a short list is cheaper than a set of their names.
    mutable std::vector<const nlohmann::json*> _read;
};

template <class T>
bool FieldReader::Read(std::string_view key, T& out) const {
    const nlohmann::json* v = Raw(key);
    return v && Convert(*v, _prefix + std::string(key), out);
}

template <class E>
bool FieldReader::Read(std::string_view key, E& out, std::initializer_list<EnumName<E>> names) const {
    const nlohmann::json* v = Raw(key);
    if (!v) return false;
    std::vector<EnumName<int>> table;
    for (const auto& n : names) table.push_back({n.name, static_cast<int>(n.value)});
    int value = 0;
    if (!ConvertEnum(*v, _prefix + std::string(key), value, table)) return false;
    out = static_cast<E>(value);
    return true;
}

template <class T>
bool FieldReader::Convert(const nlohmann::json& v, const std::string& label, std::vector<T>& out) const {
    int n = ArrayLength(v, label);
    if (n < 0) return false;
    size_t mark = ReferenceCount();
    std::vector<T> items(n);
    for (int i = 0; i < n; ++i) {
        if (!Convert(ElementAt(v, i), Cat(label, "[", i, "]"), items[i])) {
            DropReferencesFrom(mark);  // they point into `items`
            return false;
        }
    }
    // A moved vector keeps its buffer, so pending references into `items` stay valid.
    out = std::move(items);
    return true;
}

template <class T>
T* FieldReader::Pick(GameObject& go, Component* component) {
    if constexpr (std::is_same_v<T, GameObject>)
        return component ? nullptr : &go;
    else if constexpr (std::is_same_v<T, Transform>)
        return component ? nullptr : &go.transform();
    else
        return component ? dynamic_cast<T*>(component) : go.GetComponent<T>();
}

template <class T>
bool FieldReader::Convert(const nlohmann::json& v, const std::string& label, Ref<T>& out) const {
    return Reference(v, label, [&out](GameObject& go, Component* c) {
        out = Ref<T>(Pick<T>(go, c));
        return static_cast<bool>(out);
    });
}

template <class T>
requires std::is_same_v<T, GameObject> || std::is_same_v<T, Transform> || std::is_base_of_v<Component, T>
bool FieldReader::Convert(const nlohmann::json& v, const std::string& label, T*& out) const {
    return Reference(v, label, [&out](GameObject& go, Component* c) {
        out = Pick<T>(go, c);
        return out != nullptr;
    });
}

template <ReadableFields T>
bool FieldReader::Convert(const nlohmann::json& v, const std::string& label, T& out) const {
    if (!IsObject(v, label)) return false;
    FieldReader nested(v, *this, label + ".");
    ReadFields(nested, out);
    nested.ReportUnknownFields();
    return true;
}

}  // namespace lh
