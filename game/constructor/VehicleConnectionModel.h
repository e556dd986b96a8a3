#pragma once
// One socket of a vehicle in its assembly text: who carries it and what is mounted on it.
#include <string>

#include "game/constructor/PartType.h"

namespace lh {

struct VehicleConnectionModel {
    // Kind and name of the part that carries the socket (written for information only).
    PartType OwnerPartType = PartType::Body;
    std::string OwnerPartName;
    // The socket's kind, i.e. the kind of part it takes.
    PartType ConnectedPartType = PartType::Body;
    // The mounted part's name; empty when the socket is empty.
    std::string ConnectedPartName;
};

}  // namespace lh
