#pragma once
// Builds the test drive "VehicleDriveScene": the test track with its ramps and bumps and the
// placeholder where the vehicle starts, the camera that follows the vehicle, the drive screen
// (the two drive buttons, Back to the garage, Restart, the title) and the scene container with
// the test drive's installer. The garage's current blueprint is built when the scene starts.
#include "game/base/SceneNames.h"

namespace lh {

class DiContainer;
class Scene;

class VehicleDriveScene {
public:
    static constexpr const char* Name = SceneNames::VehicleDriveScene;
    // The track's prefab.
    static constexpr const char* TrackPrefab = "Prefabs/Vehicle/TestTrack";
    // Half the visible height, world units (as in a level).
    static constexpr float CameraSize = 7.5f;
    // The camera's x stays between these, so the view never leaves the track.
    static constexpr float CameraMinX = -26;
    static constexpr float CameraMaxX = 52;

    // Builds the scene; `app` is the application-wide container (it must outlive the scene).
    static void Build(Scene& scene, DiContainer* app);
};

}  // namespace lh
