/*
 * Turns the list of socket entries into compact JSON and back. Reading is lenient: the small
 * readers change a field only when its key holds a usable value, so an incomplete entry keeps the
 * defaults of VehicleConnectionModel for the rest. Part kinds travel as their PartType numbers,
 * which ties stored texts to the enum's values.
 */
#include "game/constructor/VehicleAssemblyModel.h"

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/serialization/Json.h"

namespace lh {
namespace {

// Integers that fit an int; anything else keeps the field.
void ReadInt(const Json& entry, const char* key, int& out) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return;
    const int64_t value = it->get<int64_t>();
    // The range is checked in 64 bits, before the cast could change the number: 3000000000 is
    // above 2147483647 and leaves the field untouched.
    if (value >= INT32_MIN && value <= INT32_MAX) out = static_cast<int>(value);
}

void ReadString(const Json& entry, const char* key, std::string& out) {
    auto it = entry.find(key);
    if (it != entry.end() && it->is_string()) out = it->get<std::string>();
}

void ReadPartType(const Json& entry, const char* key, PartType& out) {
    // Starts from the current kind, so a missing or unusable number writes the same kind back.
    int value = static_cast<int>(out);
    ReadInt(entry, key, value);
    out = static_cast<PartType>(value);
}

}  // namespace

std::string VehicleAssemblyModel::Serialize() const {
    Json list = Json::array();
    for (const VehicleConnectionModel& c : ConnectionModels) {
        Json entry = Json::object();
        entry["OwnerPartType"] = static_cast<int>(c.OwnerPartType);
        entry["OwnerPartName"] = c.OwnerPartName;
        entry["ConnectedPartType"] = static_cast<int>(c.ConnectedPartType);
        entry["ConnectedPartName"] = c.ConnectedPartName;
        list.push_back(std::move(entry));
    }
    Json root = Json::object();
    root["ConnectionModels"] = std::move(list);
    return WriteJsonCompact(root);
}

void VehicleAssemblyModel::Deserialize(std::string_view json) {
    // Cleared first, so that the early returns below leave an empty list rather than the former
    // vehicle.
    ConnectionModels.clear();
    Json root;
    std::string error;
    bool parsed = false;
    try {
        parsed = ParseJson(json, root, &error);
    } catch (const Json::exception& e) {  // numbers out of range are not parse errors
        error = e.what();
    }
    if (!parsed || !root.is_object()) {
        Log::Error(
            Cat("Vehicle assembly text cannot be read: ", error.empty() ? "not a JSON object" : error));
        return;
    }
    auto list = root.find("ConnectionModels");
    if (list == root.end() || !list->is_array()) return;
    for (const Json& entry : *list) {
        if (!entry.is_object()) continue;
        // An entry with only ConnectedPartType 3 and ConnectedPartName "A" becomes a Wheel socket
        // holding A, its owner left as Body without a name.
        VehicleConnectionModel c;
        ReadPartType(entry, "OwnerPartType", c.OwnerPartType);
        ReadString(entry, "OwnerPartName", c.OwnerPartName);
        ReadPartType(entry, "ConnectedPartType", c.ConnectedPartType);
        ReadString(entry, "ConnectedPartName", c.ConnectedPartName);
        ConnectionModels.push_back(std::move(c));
    }
}

}  // namespace lh
