/*
 * Carries out the level panel's buttons. Saving a picture only sets a flag on the scene's
 * Screenshoot and starts a routine that waits for the capture, then shows it over the camera's
 * view for a while. Export and import hand levelFile to EditorLevelFile and put the outcome into
 * the message text.
 */
#include "game/editor/EditorSystemPanel.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/base/ISceneLoader.h"
#include "game/base/SceneNames.h"
#include "game/editor/EditorLevelFile.h"
#include "game/level/play/Screenshoot.h"
#include "game/services/GameText.h"

namespace lh {

void EditorSystemPanel::OnButtonSave() {
    Screenshoot* grabber = Screenshoot::instance(scene());
    if (!grabber) return;
    grabber->grab = true;
    StartRoutine(ShowCapture());
}

Routine EditorSystemPanel::ShowCapture() {
    Screenshoot* grabber = Screenshoot::instance(scene());
    // Waits a frame at a time until grab is cleared, the sign that the capture is done. The
    // grabber is looked up again after each frame, so one that has gone ends the wait instead of
    // leaving an old pointer in use.
    while (grabber && grabber->grab) {
        co_await NextFrame{};
        grabber = Screenshoot::instance(scene());
    }
    SpriteRenderer* picture = sr.Get();
    const Camera* camera = Camera::Main(scene());
    if (!grabber || !picture || !camera || grabber->tex.Empty()) co_return;
    const int w = grabber->tex.Width(), h = grabber->tex.Height();
    std::vector<uint8_t> pixels = grabber->tex.Pixels();
    if (MarkedRow < h)
        for (int x = 0; x < w; ++x) {
            // Four bytes per pixel, rows stored one after another: with w = 1280 the marked row
            // 200 starts at byte 200 * 1280 * 4 = 1024000.
            uint8_t* p = &pixels[(static_cast<size_t>(MarkedRow) * w + x) * 4];
            p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
        }
    picture->texture = Texture::FromPixels(w, h, std::move(pixels));
    // Twice the orthographic size is the height of the view, and the width follows the picture's
    // proportions: size 5 with a 1920 x 1080 capture gives about 17.8 x 10. The float comes first,
    // so w / h is not cut to a whole number.
    picture->size = {camera->orthographicSize * 2 * w / h, camera->orthographicSize * 2};
    const Vec3 c = camera->transform().Position();
    picture->transform().SetPosition({c.x, c.y, 0});
    picture->gameObject().SetActive(true);
    co_await WaitSeconds(PictureSeconds);
    // Fetched again because the picture may have been destroyed during the wait.
    if (SpriteRenderer* shown = sr.Get()) shown->gameObject().SetActive(false);
}

void EditorSystemPanel::Report(const char* key, const char* fallback, bool ok) {
    const std::string text = GameText::FormatText(
        ok ? GameText::Get(key, fallback) : GameText::Get("editor.failed", "Cannot use {0}"),
        {levelFile.string()});
    if (Text* t = message.Get()) t->text = text;
}

bool EditorSystemPanel::OnButtonExport() {
    const bool ok = EditorLevelFile::Export(scene(), levelFile);
    Report("editor.exported", "Level written to {0}", ok);
    return ok;
}

bool EditorSystemPanel::OnButtonImport() {
    Resources* resources = engine().GetService<Resources>();
    const bool ok = resources && EditorLevelFile::Import(scene(), *resources, levelFile);
    Report("editor.imported", "Level read from {0}", ok);
    return ok;
}

void EditorSystemPanel::OnButtonExit() {
    if (sceneLoader) sceneLoader->LoadScene(SceneNames::StartScene);
}

}  // namespace lh
