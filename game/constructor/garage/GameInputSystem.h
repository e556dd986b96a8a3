#pragma once
// The garage's world-space pointer: the primary pointer's press, drag (every frame while held,
// with the world delta since the previous frame) and release, as world points of the scene's
// main camera. It reacts wherever the pointer is pressed, over the panels as well.
#include "engine/base/Math.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

namespace lh {

class Camera;
class Scene;

class GameInputSystem : public IInitializable, public ITickable {
public:
    // The scene must outlive the input system.
    explicit GameInputSystem(Scene& scene) : _scene(scene) {}

    Event<Vec2>& OnInputDown() { return _onInputDown; }
    Event<Vec2, Vec2>& OnInputDrag() { return _onInputDrag; }
    Event<Vec2>& OnInputUp() { return _onInputUp; }

    // Takes the scene's main camera.
    void Initialize() override;
    // Once a frame: raises the press, the drag or the release of the primary pointer.
    void Tick() override;
    // The primary pointer's world point (z = 0) under the main camera.
    Vec2 PointerPoint() const;

private:
    Event<Vec2> _onInputDown;
    Event<Vec2, Vec2> _onInputDrag;
    Event<Vec2> _onInputUp;
    bool _isDragMode = false;
    Vec2 _startPosition;
    Vec2 _lastPosition;
    Scene& _scene;
    Ref<Camera> _camera;
};

}  // namespace lh
