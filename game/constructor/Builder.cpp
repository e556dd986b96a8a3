/*
 * Converts between an assembly text and live garage parts. The factory makes the parts and the
 * registry, following its announcements, collects their sockets, so a build reads back from the
 * registry the sockets its own parts brought. Parts are matched to sockets by kind and order
 * alone; the owner fields of the text are written but not consulted when building.
 */
#include "game/constructor/Builder.h"

#include <algorithm>
#include <vector>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/constructor/IPartSocketsSystem.h"
#include "game/constructor/IVehiclePart.h"
#include "game/constructor/IVehiclePartFactory.h"
#include "game/constructor/VehicleAssemblyModel.h"
#include "game/constructor/VehiclePartConnector.h"
#include "game/constructor/VehiclePartSocket.h"

namespace lh {
namespace {

const std::string kRootBodyName = "MainBody";

}  // namespace

Builder::Builder(IVehiclePartFactory& partsFactory, IPartSocketsSystem& partSocketsSystem)
    : _partsFactory(partsFactory), _partSocketsSystem(partSocketsSystem) {}

IVehiclePart* Builder::BuildRootBody(Vec3 position) {
    IVehiclePart* root = _partsFactory.CreateVehiclePart(PartType::Body, kRootBodyName, false);
    if (!root) {
        Log::Error(Cat("Vehicle builder: the catalogue has no garage template '", kRootBodyName, "'"));
        return nullptr;
    }
    root->Node().SetPosition(position);
    root->Initialize(&_partSocketsSystem);
    return root;
}

void Builder::BuildEmptyFrame(Vec3 position) {
    BuildRootBody(position);
}

void Builder::BuildFromAssembly(const std::string& blueprintJson, Vec3 position) {
    VehicleAssemblyModel model;
    model.Deserialize(blueprintJson);
    BuildRootBody(position);
    std::vector<IVehiclePart*> pending;
    // All parts are made before any is mounted, because a part of the text may belong on a socket
    // of another one, as the wheels do on the frame.
    for (const VehicleConnectionModel& entry : model.ConnectionModels) {
        IVehiclePart* part =
            _partsFactory.CreateVehiclePart(entry.ConnectedPartType, entry.ConnectedPartName, false);
        // A skipped entry reserves no socket: the next pending part of that kind takes the place
        // it would have had.
        if (!part) continue;
        part->Initialize(&_partSocketsSystem);
        pending.push_back(part);
    }
    for (VehiclePartSocket* socket : _partSocketsSystem.GetAllPartSockets()) {
        // The earliest pending part of the kind wins, so two wheel entries go to the first two
        // wheel sockets in registration order.
        auto it = std::find_if(pending.begin(), pending.end(),
                               [&](IVehiclePart* p) { return p->Type() == socket->SocketType(); });
        if (it == pending.end()) continue;
        (*it)->ForceConnectToSocket(socket, (*it)->PartConnector());
        // Each part may be mounted once; without the erase the next socket of the kind would get
        // the same part again.
        pending.erase(it);
    }
}

std::string Builder::GenerateAssemblyData() const {
    VehicleAssemblyModel model;
    for (VehiclePartSocket* socket : _partSocketsSystem.GetAllPartSockets()) {
        VehiclePartConnector* connector = socket->Connector();
        // Empty sockets are written too, with an empty part name; GarageModel::IsAssembled relies
        // on that to recognise an unfinished vehicle.
        model.ConnectionModels.push_back({socket->OwnerPartType(), socket->OwnerPartName(),
                                          socket->SocketType(),
                                          connector ? connector->PartName : std::string()});
    }
    std::string text = model.Serialize();
    Log::Debug(text);
    return text;
}

void Builder::Clear() {
    if (const std::vector<IVehiclePart*>* parts = _partSocketsSystem.GetAllParts()) {
        // This is the registry's live list, which shrinks as the factory announces each
        // destruction, so the loop takes the front instead of iterating.
        while (!parts->empty()) {
            IVehiclePart* first = parts->front();
            _partsFactory.DestroyVehiclePart(first);
            // Only the pointer is compared, as the part is already destroyed. If it is still in
            // front, the loop would never end.
            if (!parts->empty() && parts->front() == first) {
                Log::Error("Vehicle builder: the registry kept a destroyed part; clearing stopped");
                break;
            }
        }
    }
    _partSocketsSystem.Reset();
}

}  // namespace lh
