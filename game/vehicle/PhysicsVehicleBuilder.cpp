/*
 * Builds a vehicle in fixed stages: read the text, create the root, create the listed parts, mount
 * them, then let the mounted parts finish their setup. All sockets are registered before any
 * mounting starts, so a part can hang on another part's socket as well as on the root's. Matching
 * goes by part type alone, not by any position stored in the text.
 */
#include "game/vehicle/PhysicsVehicleBuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "game/constructor/IPartSocketsSystem.h"
#include "game/constructor/IVehiclePart.h"
#include "game/constructor/IVehiclePartFactory.h"
#include "game/constructor/VehicleAssemblyModel.h"
#include "game/constructor/VehiclePartFactory.h"
#include "game/constructor/VehiclePartConnector.h"
#include "game/constructor/VehiclePartSocket.h"
#include "game/vehicle/PlayLevelVehicle.h"

namespace lh {
namespace {

const std::string kPhysicalRootName = "PlayLevelVehicle";

void RegisterSockets(IPartSocketsSystem& registry, const IVehiclePart& part) {
    for (const Ref<VehiclePartSocket>& socket : part.PartSockets())
        if (socket) registry.RegisterPartSocket(socket.Get());
}

}  // namespace

void PhysicsVehicleBuilder::Bind(DiContainer& c, const VehiclePartsFactorySettings& settings, Scene& scene) {
    c.BindSingle<VehiclePartFactory>([&settings, &scene](DiContainer&) {
         return std::make_shared<VehiclePartFactory>(settings, scene);
     }).As<IVehiclePartFactory>();
    // The builder asks for the factory by its interface, which the As call above makes available.
    c.BindSingle<PhysicsVehicleBuilder>([](DiContainer& d) {
        return std::make_shared<PhysicsVehicleBuilder>(*d.Resolve<IVehiclePartFactory>());
    });
}

PhysicsVehicleBuilder::PhysicsVehicleBuilder(IVehiclePartFactory& partsFactory)
    : _partsFactory(partsFactory) {}

PlayLevelVehicle* PhysicsVehicleBuilder::BuildVehicle(const std::string& vehicleAssemblyJson) {
    VehicleAssemblyModel model;
    model.Deserialize(vehicleAssemblyJson);
    std::vector<IVehiclePart*> pending, built;
    IVehiclePart* root = _partsFactory.CreateVehiclePart(PartType::Body, kPhysicalRootName, true);
    if (!root) {
        Log::Error("Physical vehicle: the catalogue has no physical template 'PlayLevelVehicle'");
        return nullptr;
    }
    GameObject& rootObject = root->Node().gameObject();
    // The root is never mounted, so it is added here by hand to get its PostAssemblyInitialize
    // call with the others.
    built.push_back(root);
    auto* registry = rootObject.GetComponent<IPartSocketsSystem>();
    // With no registry nothing can be mounted, so the bare root is returned before any listed part
    // is created.
    if (!registry) {
        Log::Error("Physical vehicle: the root template carries no socket registry");
        return rootObject.GetComponent<PlayLevelVehicle>();
    }
    RegisterSockets(*registry, *root);
    pending.push_back(root);

    for (const VehicleConnectionModel& entry : model.ConnectionModels) {
        IVehiclePart* part =
            _partsFactory.CreateVehiclePart(entry.ConnectedPartType, entry.ConnectedPartName, true);
        if (!part) continue;
        RegisterSockets(*registry, *part);
        pending.push_back(part);
    }

    // Sockets choose in registry order, and each takes the first waiting part of its type in text
    // order. With two wheel sockets and one wheel in the text, the first socket gets it and the
    // second stays empty.
    for (VehiclePartSocket* socket : registry->GetAllPartSockets()) {
        // A part hangs by its connector; one without (the root) cannot be mounted.
        auto it = std::find_if(pending.begin(), pending.end(), [&](IVehiclePart* p) {
            return p->Type() == socket->SocketType() && p->PartConnector();
        });
        if (it == pending.end()) continue;
        IVehiclePart* part = *it;
        VehiclePartConnector* connector = part->PartConnector();
        socket->Connect(connector);
        Transform& node = part->Node();
        // Shifts the whole part so that its connector lands on the socket; its rotation is left
        // alone. With the part at x 1, its connector at 1.5 and the socket at 4, the shift is 2.5
        // and the part ends at 3.5.
        node.SetPosition(node.Position() + (socket->Position() - connector->Position()));
        node.SetParent(&socket->transform(), true);
        built.push_back(part);
        // A mounted part leaves the waiting list, so no later socket can take it again.
        pending.erase(it);
    }

    // Runs only after all the mounting, because the root finds its engine and wheels through the
    // connected sockets and would miss any part mounted later. Parts left loose do not get this
    // call.
    for (IVehiclePart* part : built) part->PostAssemblyInitialize();
    return rootObject.GetComponent<PlayLevelVehicle>();
}

}  // namespace lh
