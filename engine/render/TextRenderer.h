#pragma once
// Text placed in the world at the transform's position (the anchor), its height in world units.
#include <string>

#include "engine/render/Renderable.h"
#include "engine/render/Renderer2D.h"

namespace lh {

class TextRenderer : public Renderable {
public:
    std::string text;
    // Font size in world units.
    float size = 0.5f;
    Color color = Color::White();
    TextAlign alignment = TextAlign::Center;
    TextVAlign verticalAlignment = TextVAlign::Middle;
    bool bold = false;
    // Wrap width in world units; 0 wraps only at '\n'.
    float maxWidth = 0;

    void Draw(const RenderView& view) override;
};

}  // namespace lh
