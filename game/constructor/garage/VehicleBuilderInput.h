#pragma once
// Picks up the part under the pointer: a press on a part's collider starts its move sensor.
// Presses over the garage's panels pick nothing up (they belong to the panels).
#include "engine/base/Math.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class GameInputSystem;
class Scene;

class VehicleBuilderInput : public IInitializable, public IDisposable {
public:
    // Both must outlive it.
    VehicleBuilderInput(GameInputSystem& gameInputSystem, Scene& scene);
    ~VehicleBuilderInput() override;

    void Initialize() override;
    void Dispose() override;
    // A press at a world point.
    void InputDown(Vec2 point);

private:
    GameInputSystem& _gameInputSystem;
    Scene& _scene;
    bool _following = false;
};

}  // namespace lh
