#pragma once
// A camera's picture in the UI: draws a render texture over its rectangle (the magnifier lens).
#include <memory>

#include "engine/ui/Graphic.h"

namespace lh {

class RenderTexture;

class RawImage : public Graphic {
public:
    std::shared_ptr<RenderTexture> texture;

    void Draw(Renderer2D& renderer, const DrawArgs& args) override;
};

}  // namespace lh
