/*
 * Holds a reference to the screen's background Image, so that other code, such as
 * LevelsSceneController, can reach and tint it.
 */
#pragma once
// A screen's background picture.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace lh {

class Background : public Component {
public:
    void SetBackgroundImage(Image* image) { _background = image; }
    Image* BackgroundImage() const { return _background.Get(); }

private:
    Ref<Image> _background;
};

}  // namespace lh
