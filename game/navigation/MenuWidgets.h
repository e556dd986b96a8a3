#pragma once
// Building blocks of the menu screens and panels: a flat style of rounded shapes with dark
// outlines, big bold labels, and the coin and star badges. Sizes are reference pixels
// (1920x1080 canvas).
#include <string>

#include "engine/base/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"

namespace lh {

class Button;
class Scene;
class Text;
class Transform;
class RectTransform;

class MenuWidgets {
public:
    // The palette.
    static constexpr Color Ink = Color::Hex(0x1E2A36);
    static constexpr Color Paper = Color::Hex(0xFFFFFF);
    static constexpr Color Accent = Color::Hex(0x2E9E5B);
    static constexpr Color Gold = Color::Hex(0xFFC83D);
    static constexpr Color Panel = Color::Hex(0x16324A);
    static constexpr Color Sky = Color::Hex(0x8FD3F4);
    static constexpr Color Muted = Color::Hex(0x8A96A3);

    // A screen-space canvas (with the scene's camera clearing to `background`); its transform.
    static Transform& CreateCanvas(Scene& scene, Color background);
    // A UI child anchored at `anchor` of its parent (fractions), its pivot there too, placed at
    // `offset` from that point.
    static RectTransform* AddRect(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                                  Vec2 offset, Vec2 size);
    // A UI child filling its parent, inset by the margin.
    static RectTransform* AddStretched(Scene& scene, const std::string& name, Transform& parent,
                                       float margin = 0);
    static Image* AddImage(RectTransform* rect, Color color, ImageShape shape = ImageShape::RoundedRect,
                           float cornerRadius = 24);
    // A bold label filling its parent.
    static Text* AddLabel(Scene& scene, Transform& parent, const std::string& text, float size, Color color,
                          TextAnchor alignment = TextAnchor::MiddleCenter);
    // A rounded, outlined button with a label (its Text is the button's only Text child).
    static Button* AddButton(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                             Vec2 offset, Vec2 size, const std::string& label, Color fill = Paper,
                             Color labelColor = Ink, float labelSize = 0);
    // A pill with a coin (or a star) and a count; the count's text.
    static Text* AddCoinsBadge(Scene& scene, Transform& parent, Vec2 anchor, Vec2 offset);
    static Text* AddStarsBadge(Scene& scene, Transform& parent, Vec2 anchor, Vec2 offset);
    // A padlock drawn from shapes, filling its parent; its root object.
    static RectTransform* AddLock(Scene& scene, Transform& parent, Vec2 anchor, Vec2 offset, float size);
};

}  // namespace lh
