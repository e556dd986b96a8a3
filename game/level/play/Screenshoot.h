#pragma once
// Takes a picture of the screen after its camera has drawn, once asked (grab), and shows it.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "game/base/Singleton.h"

namespace lh {

class Camera;
class Graphic;
class Image;

class Screenshoot : public Singleton<Screenshoot> {
public:
    // The next render of the camera is pictured.
    bool grab = false;
    // Shows the picture; doneIco appears with it.
    Ref<Image> img;
    Ref<Graphic> doneIco;
    // The last picture (screen-sized), empty until one was taken.
    Texture tex;

    // Fades the picture and its icon in over 0.5 s.
    void ShowScreenshoot();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPostRender(Camera& camera);

    Ref<Camera> _camera;
};

}  // namespace lh
