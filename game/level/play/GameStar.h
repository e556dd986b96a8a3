#pragma once
// One star picture of the win dialog; it starts hidden and small and is revealed by the dialog.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Graphic;

class GameStar : public Component {
public:
    // The picture (an image or a star glyph).
    Ref<Graphic> image;

    // Fades the picture in over 0.2 s and grows its rectangle to scale 1 over 0.5 s.
    void EnableStar();
};

}  // namespace lh
