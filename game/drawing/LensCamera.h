#pragma once
// On the magnifier camera: shows the magnifier's picture while the camera object is enabled
// and hides it when disabled, unless the level locks the magnifier.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lh {

class LensCamera : public Component {
public:
    // The one lock of the lens picture (GameController::lockMagnifier names it for the level,
    // which sets it when it starts); while true the picture is left as it is.
    static inline bool lockMagnifier = false;

    // The object showing the camera's picture.
    Ref<GameObject> vewImage;

protected:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    void Show(bool on) {
        if (vewImage && !lockMagnifier) vewImage->SetActive(on);
    }
};

}  // namespace lh
