/*
 * Turns JSON values into typed fields, logging what doesn't fit and leaving the field as it was.
 * The header's Read templates fetch a value with Raw, then pass it to the Convert overload for the
 * field's type. Raw also records what was read, so that ReportUnknownFields, called after all
 * reads, can name leftover keys. References are only queued here, to be assigned once their
 * targets exist.
 */
#include "engine/resources/FieldReader.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace lh {

using nlohmann::json;

FieldReader::FieldReader(const json& object, std::string where, std::string owner,
                         std::vector<PendingReference>* references)
    : _object(object), _where(std::move(where)), _owner(std::move(owner)), _references(references) {}

// A nested reader shares the parent's message texts and reference queue but keeps its own list of
// read values, so unknown keys are reported per object. With the prefix "motor." its key "speed"
// is logged as 'motor.speed'.
FieldReader::FieldReader(const json& object, const FieldReader& parent, std::string prefix)
    : _object(object),
      _where(parent._where),
      _owner(parent._owner),
      _prefix(std::move(prefix)),
      _references(parent._references) {}

const json* FieldReader::Raw(std::string_view key) const {
    if (!_object.is_object()) return nullptr;
    auto it = _object.find(key);
    if (it == _object.end()) return nullptr;
    const json* value = &*it;
    // Each value is listed once because ReportUnknownFields compares counts: reading one key twice
    // in an object of two would otherwise hide the unread one. A value that later fails to convert
    // still counts as read, so it isn't reported twice.
    if (std::find(_read.begin(), _read.end(), value) == _read.end()) _read.push_back(value);
    return value;
}

void FieldReader::ReportUnknownFields() const {
    // Keys are unique, so when as many values were read as the object holds, all were.
    if (!_object.is_object() || _read.size() == _object.size()) return;
    for (auto it = _object.begin(); it != _object.end(); ++it) {
        if (std::find(_read.begin(), _read.end(), &*it) != _read.end()) continue;
        Log::Error(
            Cat(_where, ": unknown field '", _prefix, it.key(), "'", _owner.empty() ? "" : " on ", _owner));
    }
}

void FieldReader::Fail(const std::string& label, std::string_view problem) const {
    // The problem text continues the sentence, as in: Prefab Prefabs/Box: field 'size' on
    // BoxCollider2D must be [x, y].
    Log::Error(Cat(_where, ": field '", label, "'", _owner.empty() ? "" : " on ", _owner, " ", problem));
}

bool FieldReader::IsObject(const json& v, const std::string& label) const {
    if (v.is_object()) return true;
    Fail(label, "must be an object");
    return false;
}

int FieldReader::ArrayLength(const json& v, const std::string& label) const {
    if (v.is_array()) return static_cast<int>(v.size());
    Fail(label, "must be an array");
    return -1;
}

// The header only forward-declares json, so its templates reach elements through this function.
// The index must be below what ArrayLength returned.
const json& FieldReader::ElementAt(const json& v, int index) {
    return v[static_cast<size_t>(index)];
}

void FieldReader::DropReferencesFrom(size_t count) const {
    // The count was taken before the failed array was read, so this only shrinks the queue, and
    // entries queued earlier by other fields survive.
    if (_references) _references->resize(count);
}

bool FieldReader::Convert(const json& v, const std::string& label, float& out) const {
    // Whole numbers pass too, so 2 is as good as 2.0 for a float.
    if (!v.is_number()) {
        Fail(label, "must be a number");
        return false;
    }
    out = v.get<float>();
    return true;
}

bool FieldReader::Convert(const json& v, const std::string& label, int& out) const {
    // A number written with a fraction is refused even when it is whole, such as 2.0.
    if (!v.is_number_integer()) {
        Fail(label, "must be a whole number");
        return false;
    }
    // Unsigned values are compared as unsigned: one above the int64 range would turn negative if
    // read as signed and could slip through the check. 2147483648 is refused, 2147483647 passes.
    if (v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                               : (v.get<int64_t>() < std::numeric_limits<int>::min() ||
                                  v.get<int64_t>() > std::numeric_limits<int>::max())) {
        Fail(label, "is out of range");
        return false;
    }
    out = v.is_number_unsigned() ? static_cast<int>(v.get<uint64_t>()) : static_cast<int>(v.get<int64_t>());
    return true;
}

bool FieldReader::Convert(const json& v, const std::string& label, bool& out) const {
    if (!v.is_boolean()) {
        Fail(label, "must be true or false");
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool FieldReader::Convert(const json& v, const std::string& label, std::string& out) const {
    if (!v.is_string()) {
        Fail(label, "must be a string");
        return false;
    }
    out = v.get<std::string>();
    return true;
}

namespace {
// Up to `max` numbers of an array of `min`..`max` numbers; false when it is anything else.
bool Numbers(const json& v, size_t min, size_t max, float* out) {
    // The size is checked before anything is written, so out needs room for max floats. Slots past
    // a shorter array keep the caller's defaults, and a bad element can leave out half filled,
    // which is why callers pass a local array.
    if (!v.is_array() || v.size() < min || v.size() > max) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

bool ParseHexColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // Parsing stops at the first character that isn't a hex digit, so "#12x456" ends early and is
    // refused. At most eight digits get here, which fit 32 bits.
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    out = Color::Hex(value, text.size() == 9);
    return true;
}
}  // namespace

bool FieldReader::Convert(const json& v, const std::string& label, Vec2& out) const {
    float n[2];
    if (!Numbers(v, 2, 2, n)) {
        Fail(label, "must be [x, y]");
        return false;
    }
    out = {n[0], n[1]};
    return true;
}

bool FieldReader::Convert(const json& v, const std::string& label, Vec3& out) const {
    // z stays as it was when left out: [2, 2] as a scale keeps z at 1.
    float n[3] = {0, 0, out.z};
    if (!Numbers(v, 2, 3, n)) {
        Fail(label, "must be [x, y] or [x, y, z]");
        return false;
    }
    out = {n[0], n[1], n[2]};
    return true;
}

bool FieldReader::Convert(const json& v, const std::string& label, Color& out) const {
    if (v.is_string()) {
        if (ParseHexColor(v.get_ref<const std::string&>(), out)) return true;
        Fail(label, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
        return false;
    }
    // Alpha starts at 1, so [1, 0, 0] is opaque red.
    float n[4] = {0, 0, 0, 1};
    if (!Numbers(v, 3, 4, n)) {
        Fail(label, "must be a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
        return false;
    }
    // Array components are fractions, so a colour written as [255, 0, 0] is refused rather than
    // clamped.
    for (float c : n) {
        if (c < 0 || c > 1) {
            Fail(label, "must have colour components within 0..1");
            return false;
        }
    }
    out = {n[0], n[1], n[2], n[3]};
    return true;
}

bool FieldReader::ConvertEnum(const json& v, const std::string& label, int& out,
                              const std::vector<EnumName<int>>& names) const {
    for (const auto& n : names) {
        // Names must match exactly, including case. A number counts only if it is listed in the
        // table, so out never receives a value without a name.
        if ((v.is_string() && v.get_ref<const std::string&>() == n.name) ||
            (v.is_number_integer() && v.get<int64_t>() == n.value)) {
            out = n.value;
            return true;
        }
    }
    std::string known;
    for (const auto& n : names) known += Cat(known.empty() ? "" : ", ", n.name, " (", n.value, ")");
    Fail(label, Cat("must be one of ", known));
    return false;
}

bool FieldReader::Reference(const json& v, const std::string& label,
                            std::function<bool(GameObject&, Component*)> assign) const {
    // This comes before the null check, so without a queue even null is refused.
    if (!_references) {
        Fail(label, "is a reference, which only prefabs can hold");
        return false;
    }
    // Nothing is queued for null, so the field keeps the value it already has.
    if (v.is_null()) return true;  // explicitly none
    // The assign callbacks made in the header hold the field by reference, so the field must stay
    // at its address until the queue is worked through. Returning true means the reference is well
    // formed, not that its target exists.
    PendingReference ref{label, _owner, "", "", std::move(assign)};
    if (v.is_string()) {
        ref.path = v.get<std::string>();
    } else if (v.is_object() && v.contains("ref") && v["ref"].is_string()) {
        ref.path = v["ref"].get<std::string>();
        // No nested reader sees this object, so stray keys have to be caught here; a misspelt
        // "component" would otherwise be silently ignored.
        for (const auto& item : v.items()) {
            if (item.key() == "ref") continue;
            if (item.key() != "component" || !item.value().is_string()) {
                Fail(label, "must be {\"ref\": path, \"component\": type}");
                return false;
            }
            ref.component = item.value().get<std::string>();
        }
    } else {
        Fail(label, "must be an object path or {\"ref\": path, \"component\": type}");
        return false;
    }
    // "." and an empty string both name the prefab's root, which is stored as the empty path.
    if (ref.path == ".") ref.path.clear();
    _references->push_back(std::move(ref));
    return true;
}

}  // namespace lh
