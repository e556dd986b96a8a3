#pragma once
// Keeps the drawing controller's magnifier, the level UI's magnifier toggle and the player's
// saved switch in agreement: the saved value is shown at start, a toggle change is saved.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class IMagnifierSwitch;
class Scene;
class Toggle;

class DrawMagnifierController : public IInitializable, public IDisposable {
public:
    DrawMagnifierController(Scene& scene, Ref<Toggle> toggle, IMagnifierSwitch& player);

    void Initialize() override;
    void Dispose() override;

private:
    void OnToggleChanged(bool on);
    void ApplyToManager(bool on) const;

    Scene& _scene;
    Ref<Toggle> _toggle;
    IMagnifierSwitch& _player;
    Event<bool>::Id _listener = 0;
};

}  // namespace lh
