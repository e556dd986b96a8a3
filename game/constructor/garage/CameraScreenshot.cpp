/*
 * Renders a camera into its own target on request and hands the result back through tasks. A
 * request marks what is wanted and switches the camera on; the next LateUpdate renders once,
 * switches it off and completes the waiting tasks. An icon and a plain picture asked for in the
 * same frame share that one render.
 */
#include "game/constructor/garage/CameraScreenshot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace lh {

CameraScreenshot* CameraScreenshot::Create(Scene& scene, Vec3 position, float orthographicSize,
                                           Color background, int width, int height) {
    GameObject* shotObject = scene.CreateGameObject("ScreenshotCamera");
    shotObject->transform().SetPosition(position);
    auto* camera = shotObject->AddComponent<Camera>();
    camera->orthographicSize = orthographicSize;
    camera->backgroundColor = background;
    camera->targetTexture = std::make_shared<RenderTexture>(width, height);
    camera->depth = -50;
    shotObject->SetActive(false);
    // The component sits on its own object, so switching the camera's object off does not switch
    // it off too.
    auto* screenshot = scene.CreateGameObject("CameraScreenshot")->AddComponent<CameraScreenshot>();
    screenshot->SetCamera(camera);
    return screenshot;
}

Task<std::shared_ptr<IconModel>> CameraScreenshot::TakeScreenshot() {
    // Callers asking before the capture share one task; a new completion is made when none is
    // waiting, as the old one is already settled.
    if (!_iconWanted) _iconCompletion = {};
    _iconWanted = true;
    if (Camera* camera = _camera.Get()) camera->gameObject().SetActive(true);
    return _iconCompletion.GetTask();
}

Task<Texture> CameraScreenshot::TakePicture() {
    if (!_pictureWanted) _pictureCompletion = {};
    _pictureWanted = true;
    if (Camera* camera = _camera.Get()) camera->gameObject().SetActive(true);
    return _pictureCompletion.GetTask();
}

void CameraScreenshot::LateUpdate() {
    if (!_iconWanted && !_pictureWanted) return;
    // Without a camera or target these stay empty and zero, and the tasks are still completed so
    // that no caller waits forever.
    Texture picture;
    int width = 0, height = 0;
    Camera* camera = _camera.Get();
    if (camera && camera->targetTexture) {
        RenderTexture& target = *camera->targetTexture;
        scene().System<RenderSystem>().RenderCamera(*camera);
        std::vector<uint8_t> pixels = target.ReadPixels();
        width = target.Width();
        height = target.Height();
        if (!pixels.empty()) picture = Texture::FromPixels(width, height, std::move(pixels));
        // Done before the results are set: a continuation that asks for another picture switches
        // the camera on again, and that must not be undone.
        camera->gameObject().SetActive(false);
    }
    // What waits is settled from copies: a continuation may ask for the next picture at once.
    const bool icon = _iconWanted, shown = _pictureWanted;
    TaskCompletion<std::shared_ptr<IconModel>> iconDone = _iconCompletion;
    TaskCompletion<Texture> pictureDone = _pictureCompletion;
    _iconWanted = _pictureWanted = false;
    if (icon) {
        auto data = std::make_shared<IconModel>();
        // PNG encoding is done for icon requests alone, so a picture merely shown skips its cost.
        data->Data = picture.ToPng();
        data->Width = width;
        data->Height = height;
        iconDone.SetResult(data);
    }
    if (shown) pictureDone.SetResult(picture);
}

}  // namespace lh
