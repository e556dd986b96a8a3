#pragma once
// The mark of a reached level on the progress strip: when shown, its state image turns from one
// colour to another while the object grows and its effect image fades out.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Image;

class LevelStateActivateEffect : public Component {
public:
    Color fromColor = Color::White();
    Color toColor = Color::White();
    Ref<Image> stateImage;
    // Defaults to the image on the same object.
    Ref<Image> effectImage;
    float effectDuration = 1;
    float scaleFactor = 2;

protected:
    void OnEnable() override;
};

}  // namespace lh
