/*
 * Listens to the camera on the same object and, when grab is set, turns the rendered output into a
 * texture for img. ShowScreenshoot is a separate step that fades in whatever picture is there.
 */
#include "game/level/play/Screenshoot.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

namespace lh {

void Screenshoot::Start() {
    _camera = GetComponent<Camera>();
    if (_camera) _camera->PostRender.Add(this, &Screenshoot::OnPostRender);
}

void Screenshoot::OnDestroy() {
    if (_camera) _camera->PostRender.RemoveTarget(this);
}

void Screenshoot::OnPostRender(Camera&) {
    if (!grab) return;
    Renderer2D* renderer = engine().GetService<Renderer2D>();
    // Without a renderer grab stays set, so the next render tries again.
    if (!renderer) return;
    const Vec2 size = renderer->OutputSize();
    tex = Texture::FromPixels(static_cast<int>(size.x), static_cast<int>(size.y), renderer->ReadPixels());
    if (img) img->sprite = tex;
    grab = false;
}

void Screenshoot::ShowScreenshoot() {
    for (Graphic* image : {static_cast<Graphic*>(img.Get()), doneIco.Get()}) {
        if (!image) continue;
        // The fade starts from the current alpha, so an image already opaque shows no change.
        To(
            *image, [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 1, 0.5f);
    }
}

}  // namespace lh
