/*
 * Reads a settings asset into rows of garage and physical templates and looks templates up by kind
 * and name. Load stores the paths in row items, and the lookups ask those items for their
 * templates in order, so the cost of loading prefabs falls on the first searches and not on Load.
 */
#include "game/constructor/VehiclePartsFactorySettings.h"

#include "engine/resources/FieldReader.h"
#include "engine/resources/Settings.h"

namespace lh {
namespace {

// A row as written: the templates' resource paths.
struct ItemPaths {
    std::string GarageTemplate;
    std::string PhysicsTemplate;
};

void ReadFields(const FieldReader& f, ItemPaths& s) {
    f.Read("GarageTemplate", s.GarageTemplate);
    f.Read("PhysicsTemplate", s.PhysicsTemplate);
}

// Linear search in row order, where `pick` chooses which of the row's two templates is compared. A
// null template is skipped, and the first match wins over later duplicates. With three rows and a
// match in the second, the third row's template is not asked for.
template <class Pick>
const VehiclePartTemplate* Find(const std::vector<VehiclePartItem>& rows, PartType type,
                                const std::string& name, Pick pick) {
    for (const VehiclePartItem& row : rows) {
        const VehiclePartTemplate* t = pick(row);
        if (t && t->Type() == type && t->Name() == name) return t;
    }
    return nullptr;
}

}  // namespace

const VehiclePartTemplate* VehiclePartsFactorySettings::GetGarageTemplate(PartType type,
                                                                          const std::string& name) const {
    return Find(VehicleParts, type, name, [](const VehiclePartItem& r) { return r.GarageTemplate(); });
}

const VehiclePartTemplate* VehiclePartsFactorySettings::GetPhysicsTemplate(PartType type,
                                                                           const std::string& name) const {
    return Find(VehicleParts, type, name, [](const VehiclePartItem& r) { return r.PhysicsTemplate(); });
}

bool VehiclePartsFactorySettings::Load(Resources& resources, const ComponentRegistry& registry,
                                       std::string_view path, VehiclePartsFactorySettings& out) {
    // Rows are read into a local list first, so a failed read returns with `out` untouched.
    std::vector<ItemPaths> rows;
    if (!ReadSettingsFile(resources, path, [&rows](const FieldReader& f) { f.Read("VehicleParts", rows); }))
        return false;
    // Earlier rows are dropped, so loading into used settings replaces them instead of appending.
    out.VehicleParts.clear();
    for (ItemPaths& row : rows)
        out.VehicleParts.emplace_back(resources, registry, std::move(row.GarageTemplate),
                                      std::move(row.PhysicsTemplate));
    return true;
}

}  // namespace lh
