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
    auto* screenshot = scene.CreateGameObject("CameraScreenshot")->AddComponent<CameraScreenshot>();
    screenshot->SetCamera(camera);
    return screenshot;
}

Task<std::shared_ptr<IconModel>> CameraScreenshot::TakeScreenshot() {
    if (!_takeScreenShot) _completion = {};
    _takeScreenShot = true;
    if (Camera* camera = _camera.Get()) camera->gameObject().SetActive(true);
    return _completion.GetTask();
}

void CameraScreenshot::LateUpdate() {
    if (!_takeScreenShot) return;
    _screenshotData = std::make_shared<IconModel>();
    Camera* camera = _camera.Get();
    if (camera && camera->targetTexture) {
        RenderTexture& target = *camera->targetTexture;
        scene().System<RenderSystem>().RenderCamera(*camera);
        std::vector<uint8_t> pixels = target.ReadPixels();
        if (!pixels.empty()) _screenshotData->Data = EncodePng(pixels, target.Width(), target.Height());
        _screenshotData->Width = target.Width();
        _screenshotData->Height = target.Height();
        camera->gameObject().SetActive(false);
    }
    _takeScreenShot = false;
    _completion.SetResult(_screenshotData);
}

}  // namespace lh
