#pragma once
// Building blocks of the menu and level screens in one style: rounded shapes with dark
// outlines, big bold labels, buttons, the coin and star badges and a padlock. Sizes are
// reference pixels (1920x1080 canvas). A kit builds into one scene, which must outlive it.
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"
#include "game/widgets/WidgetStyle.h"

namespace lh {

class RectTransform;
class Scene;
class Text;
class Transform;

class Widgets {
public:
    explicit Widgets(Scene& scene, const WidgetStyle& style = {}) : style(style), _scene(&scene) {}

    // The look of everything the kit builds.
    WidgetStyle style;

    // A screen-space canvas (with the scene's camera clearing to `background`); its transform.
    Transform& CreateCanvas(Color background) const;
    // A UI child anchored at `anchor` of its parent (fractions), its pivot there too, placed at
    // `offset` from that point.
    RectTransform* AddRect(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset,
                           Vec2 size) const;
    // A UI child filling its parent, inset by the margin.
    RectTransform* AddStretched(const std::string& name, Transform& parent, float margin = 0) const;
    // An image on the rectangle; rounded ones take the style's corner radius unless given one.
    Image* AddImage(RectTransform* rect, Color color, ImageShape shape = ImageShape::RoundedRect) const;
    Image* AddImage(RectTransform* rect, Color color, ImageShape shape, float cornerRadius) const;
    // A bold label filling its parent.
    Text* AddLabel(Transform& parent, const std::string& text, float size, Color color,
                   TextAnchor alignment = TextAnchor::MiddleCenter) const;
    // A rounded, outlined button with a label (its Text is the button's only Text child); the
    // fill, label colour and label size default to the style's. B is Button or a kind of it.
    template <class B = Button>
    B* AddButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset, Vec2 size,
                 const std::string& label, std::optional<Color> fill = {},
                 std::optional<Color> labelColor = {}, float labelSize = 0) const {
        Image* face = AddButtonFace(name, parent, anchor, offset, size, label, fill, labelColor, labelSize);
        auto* button = face->gameObject().AddComponent<B>();
        button->targetGraphic = face;
        return button;
    }
    // The player's coins and stars, the same on every screen: two pills side by side, the coins
    // first, each with its icon and count. anchor is a top corner of parent ({0, 1} or {1, 1});
    // offset places the pair's outer top corner from it. The counts' texts.
    struct Counters {
        Text* coins = nullptr;
        Text* stars = nullptr;
    };
    Counters AddCounters(Transform& parent, Vec2 anchor, Vec2 offset) const;
    // The coins pill alone (a screen where only coins matter, such as the garage); its count's text.
    Text* AddCoinsBadge(Transform& parent, Vec2 anchor, Vec2 offset) const;
    // A padlock drawn from shapes, filling its parent; its root object.
    RectTransform* AddLock(Transform& parent, Vec2 anchor, Vec2 offset, float size) const;

private:
    // A button's rectangle with its outlined face and label; the face.
    Image* AddButtonFace(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset, Vec2 size,
                         const std::string& label, std::optional<Color> fill, std::optional<Color> labelColor,
                         float labelSize) const;
    Text* AddBadge(Transform& parent, Vec2 anchor, Vec2 offset, const char* name, bool coin) const;

    Scene* _scene;
};

}  // namespace lh
