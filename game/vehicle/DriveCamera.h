#pragma once
// The test drive's camera: starts over the driven vehicle, then glides after it, a little ahead of
// it in the direction it travels, and stays over the track between minX and maxX.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class PlayLevelManager;

class DriveCamera : public Component {
public:
    // The manager whose vehicle is followed.
    Ref<PlayLevelManager> manager;
    // The camera's x stays inside [minX, maxX].
    float minX = -1e9f;
    float maxX = 1e9f;
    // Height of the camera above the vehicle's root.
    float heightAbove = 0.5f;
    // How far ahead of the vehicle, per unit of its speed.
    float lookAhead = 0.6f;
    // Fraction of the distance to the goal closed per second (capped at the whole).
    float speed = 3;

protected:
    void LateUpdate() override;

private:
    // Set once the camera has been put over the vehicle.
    bool _placed = false;
};

}  // namespace lh
