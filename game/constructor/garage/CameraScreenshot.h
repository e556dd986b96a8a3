#pragma once
// Takes a blueprint's picture: its camera (inactive between captures) renders the vehicle once
// into its own target after the frame's updates, and the pixels are kept as a PNG (or handed
// over as they are, for a picture only shown).
#include <memory>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/constructor/IconModel.h"

namespace lh {

class Scene;

class CameraScreenshot : public Component {
public:
    // A camera at `position` seeing `orthographicSize` world units above and below its middle,
    // drawing on `background` into a target of that size in pixels (inactive until a picture is
    // taken), and the component taking its pictures.
    static CameraScreenshot* Create(Scene& scene, Vec3 position, float orthographicSize, Color background,
                                    int width, int height);
    // The camera must have a target texture.
    void SetCamera(Camera* camera) { _camera = camera; }
    // The picture, taken after this frame's updates. Without a renderer (headless) the picture
    // keeps its size and holds no PNG.
    Task<std::shared_ptr<IconModel>> TakeScreenshot();
    // The same picture as pixels, with no PNG made; empty without a renderer.
    Task<Texture> TakePicture();

protected:
    void LateUpdate() override;

private:
    Ref<Camera> _camera;
    bool _iconWanted = false, _pictureWanted = false;
    TaskCompletion<std::shared_ptr<IconModel>> _iconCompletion;
    TaskCompletion<Texture> _pictureCompletion;
};

}  // namespace lh
