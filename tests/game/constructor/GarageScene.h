/*
 * Builds the constructor stack over a test scene, so a test can create parts from fixture prefabs
 * and act as the player's hand. The factory makes a part and announces it to its listeners, then
 * Create hands the part the socket registry. Touch and Drop on its sensor drive selection and
 * mounting from there. The registry and the controller are initialised in the constructor, before
 * a test can create its first part.
 */
#pragma once
// A headless garage for tests: the fixture catalogue, its factory, the socket registry, the
// parts controller and the builder, plus a drag sensor the fixture parts carry.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHarness.h"
#include "game/constructor/Builder.h"
#include "game/constructor/ConstructorComponents.h"
#include "game/constructor/IPartDropEvent.h"
#include "game/constructor/IPartTouchEvent.h"
#include "game/constructor/PartSocketsSystem.h"
#include "game/constructor/PartsController.h"
#include "game/constructor/VehiclePart.h"
#include "game/constructor/VehiclePartConnector.h"
#include "game/constructor/VehiclePartFactory.h"
#include "game/constructor/VehiclePartSocket.h"
#include "game/constructor/VehiclePartsFactorySettings.h"

namespace lh::test {

// Stands in for the garage's move sensor: the test picks a part up and releases it.
class TestPartSensor : public Component, public IPartDropEvent, public IPartTouchEvent {
public:
    Event<>& OnPartDropped() override { return _dropped; }
    Event<IInputSensor*>& OnPartTouch() override { return _touched; }
    // The sensor argument is null, so a listener gets no input sensor to read.
    void Touch() { _touched(nullptr); }
    void Drop() { _dropped(); }

private:
    Event<> _dropped;
    Event<IInputSensor*> _touched;
};

inline std::filesystem::path ConstructorFixtures() {
    return std::filesystem::path(LINEHAUL_SOURCE_DIR) / "tests/game/constructor/fixtures";
}

struct GarageScene {
    explicit GarageScene(const std::filesystem::path& root = ConstructorFixtures(),
                         const char* settingsPath = "settings/VehiclePartsFactorySettings")
        : resources(root),
          factory(settings, harness.scene()),
          sockets(factory),
          controller(factory, &toInventoryClicked),
          builder(factory, sockets) {
        // Component types are registered before Load receives the registry, and both services are
        // set before any prefab is read.
        RegisterConstructorComponents(registry);
        registry.Register<TestPartSensor>("TestPartSensor");
        harness.engine().SetService<ComponentRegistry>(&registry);
        harness.engine().SetService<Resources>(&resources);
        loaded = VehiclePartsFactorySettings::Load(resources, registry, settingsPath, settings);
        sockets.Initialize();
        controller.Initialize();
    }

    // A garage part given the registry, as the garage's drag does.
    VehiclePart* Create(PartType type, const std::string& name) {
        // False asks for the garage template, not the physical one.
        IVehiclePart* part = factory.CreateVehiclePart(type, name, false);
        if (!part) return nullptr;
        part->Initialize(&sockets);
        return dynamic_cast<VehiclePart*>(part);
    }
    static TestPartSensor& Sensor(VehiclePart* part) { return *part->GetComponent<TestPartSensor>(); }
    static VehiclePartSocket* Socket(VehiclePart* part, int index) {
        // at() throws on an index past the end. For Frame2wSoft, 0 is RearWheel and 1 is
        // FrontWheel.
        return part->PartSockets().at(index).Get();
    }

    // Declaration order is construction order: the factory takes the settings and the harness
    // scene, so both stand above it. The harness is destroyed last.
    TestHarness harness;
    ComponentRegistry registry;
    Resources resources;
    VehiclePartsFactorySettings settings;
    bool loaded = false;
    Event<> toInventoryClicked;
    VehiclePartFactory factory;
    PartSocketsSystem sockets;
    PartsController controller;
    Builder builder;
};

}  // namespace lh::test
