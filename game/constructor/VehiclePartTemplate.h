#pragma once
// A part's prefab with the kind and name its part component declares.
#include <memory>
#include <string>
#include <string_view>

#include "game/constructor/PartType.h"

namespace lh {

class ComponentRegistry;
class Prefab;
class Resources;

class VehiclePartTemplate {
public:
    // Which part component the template's root must carry.
    enum class Variant { Garage, Physics };

    // Loads the prefab and reads the kind and name of the part component on its root with the
    // registered reader; null (logged) when the prefab cannot be loaded or its root carries no
    // part component of the variant.
    static std::shared_ptr<const VehiclePartTemplate> Load(Resources& resources,
                                                           const ComponentRegistry& registry,
                                                           std::string_view path, Variant variant);

    VehiclePartTemplate(std::shared_ptr<const lh::Prefab> prefab, PartType type, std::string name);

    const lh::Prefab& Prefab() const { return *_prefab; }
    PartType Type() const { return _type; }
    const std::string& Name() const { return _name; }

private:
    std::shared_ptr<const lh::Prefab> _prefab;
    PartType _type;
    std::string _name;
};

}  // namespace lh
