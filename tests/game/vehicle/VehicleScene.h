#pragma once
// A headless level for vehicle tests: the shipped catalogue with its physical templates, the
// physical builder and helpers for ground and ramps.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHarness.h"
#include "game/constructor/ConstructorComponents.h"
#include "game/constructor/GarageModel.h"
#include "game/constructor/VehiclePartFactory.h"
#include "game/constructor/VehiclePartsFactorySettings.h"
#include "game/vehicle/LevelVehicle.h"
#include "game/vehicle/LevelVehicleAssembly.h"
#include "game/vehicle/PhysicsVehicleBuilder.h"
#include "game/vehicle/PhysicsVehicleSpeedControl.h"
#include "game/vehicle/PlayLevelVehicle.h"
#include "game/vehicle/VehicleComponents.h"
#include "engine/registry/EngineComponents.h"

namespace lh::test {

inline const std::string& BaseText() {
    return GarageModel::BaseVehicleAssembler;
}

// A text of entries (owner kind, connected kind, connected name), owners named "X".
inline std::string AssemblyText(std::initializer_list<std::pair<PartType, const char*>> entries) {
    std::string text = R"({"ConnectionModels":[)";
    bool first = true;
    for (const auto& [type, name] : entries) {
        text += Cat(first ? "" : ",", R"({"OwnerPartType":0,"OwnerPartName":"X","ConnectedPartType":)",
                    static_cast<int>(type), R"(,"ConnectedPartName":")", name, R"("})");
        first = false;
    }
    return text + "]}";
}

struct VehicleScene {
    explicit VehicleScene(float frameTime = 1.0f / 60.0f)
        : harness(frameTime),
          resources(LINEHAUL_ASSETS_DIR),
          factory(settings, harness.scene()),
          builder(factory) {
        RegisterConstructorComponents(registry);
        RegisterVehicleComponents(registry);
        RegisterEngineComponents(registry);
        harness.engine().SetService<ComponentRegistry>(&registry);
        harness.engine().SetService<Resources>(&resources);
        loaded = VehiclePartsFactorySettings::Load(resources, registry,
                                                   "settings/VehiclePartsFactorySettings", settings);
    }

    Scene& scene() { return harness.scene(); }
    PhysicsWorld& world() { return scene().System<PhysicsWorld>(); }

    // A static box whose top edge is centred at `top`, tilted by `degrees`.
    GameObject* Ground(Vec2 top, float length, float degrees = 0, float friction = 0.4f) {
        GameObject* go = scene().CreateGameObject("Ground");
        go->transform().SetRotation(degrees);
        go->transform().SetPosition(Vec3(top - go->transform().Up() * 0.5f));
        BoxCollider2DDef def;
        def.size = {length, 1};
        def.material.friction = friction;
        go->AddComponent<BoxCollider2D>(def);
        return go;
    }

    // The level's handle with a vehicle built from the text and placed at `at`.
    LevelVehicle* Spawn(const std::string& text, Vec3 at, float degrees = 0) {
        GameObject* target = scene().CreateGameObject("Start");
        target->transform().SetPositionAndRotation(at, degrees);
        auto* level = scene().CreateGameObject("LevelVehicle")->AddComponent<LevelVehicle>();
        level->Construct(&builder, nullptr);
        level->Initialize(text, target->transform());
        return level;
    }

    static LevelVehicleAssembly& Assembly(LevelVehicle& level) {
        return *level.Vehicle()->GetComponent<LevelVehicleAssembly>();
    }
    static PhysicsVehicleSpeedControl& Control(LevelVehicle& level) {
        return *level.Vehicle()->GetComponent<PhysicsVehicleSpeedControl>();
    }
    static Rigidbody2D& Body(LevelVehicle& level) { return *level.Vehicle()->GetComponent<Rigidbody2D>(); }

    TestHarness harness;
    ComponentRegistry registry;
    Resources resources;
    VehiclePartsFactorySettings settings;
    bool loaded = false;
    VehiclePartFactory factory;
    PhysicsVehicleBuilder builder;
};

// Root height that puts the base vehicle's wheels on a ground whose top is at 0.
constexpr float kBaseRideHeight = 2.07f;

}  // namespace lh::test
