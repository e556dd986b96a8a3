/*
 * Polls the primary button once a frame and turns it into a press, then drags, then one release,
 * using a single flag for the held state.
 */
#include "game/constructor/garage/GameInputSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace lh {

void GameInputSystem::Initialize() {
    _camera = Camera::Main(_scene);
}

Vec2 GameInputSystem::PointerPoint() const {
    const Vec2 screen = _scene.engine().input().MousePosition();
    Camera* camera = _camera.Get();
    // Covers a camera that is gone or not yet taken; with none at all the screen point is returned
    // unchanged.
    if (!camera) camera = Camera::Main(_scene);
    return camera ? camera->ScreenToWorld(screen) : screen;
}

void GameInputSystem::Tick() {
    const Input& input = _scene.engine().input();
    if (!_isDragMode) {
        if (!input.GetMouseButtonDown(0)) return;
        _isDragMode = true;
        _startPosition = _lastPosition = PointerPoint();
        _onInputDown(_startPosition);
        return;
    }
    const Vec2 point = PointerPoint();
    // The held state is checked too, so a press whose release frame was missed still ends.
    if (input.GetMouseButtonUp(0) || !input.GetMouseButton(0)) {
        _isDragMode = false;
        _onInputUp(point);
        return;
    }
    const Vec2 delta = point - _lastPosition;
    _lastPosition = point;
    _onInputDrag(point, delta);
}

}  // namespace lh
