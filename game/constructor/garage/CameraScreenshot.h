#pragma once
// Takes a blueprint's picture: its camera (inactive between captures) renders the vehicle once
// into its own target after the frame's updates, and the pixels are kept as a PNG.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Camera.h"
#include "game/constructor/IconModel.h"

namespace lh {

class CameraScreenshot : public Component {
public:
    // The camera must have a target texture.
    void SetCamera(Camera* camera) { _camera = camera; }
    // The picture, taken after this frame's updates. Without a renderer (headless) the picture
    // keeps its size and holds no PNG.
    Task<std::shared_ptr<IconModel>> TakeScreenshot();

protected:
    void LateUpdate() override;

private:
    Ref<Camera> _camera;
    std::shared_ptr<IconModel> _screenshotData;
    bool _takeScreenShot = false;
    TaskCompletion<std::shared_ptr<IconModel>> _completion;
};

}  // namespace lh
