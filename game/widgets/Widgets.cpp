/*
 * Builds the UI kit's pieces as new objects in the kit's scene, bigger ones out of smaller ones.
 * AddRect and AddStretched create the rectangles, AddImage and AddLabel give them content, and the
 * buttons, badges and padlock are assembled from these. Colours, outlines and label sizes mostly
 * come from the shared style, which is read at the moment of building, so a later change to it
 * leaves existing widgets as they are.
 */
#include "game/widgets/Widgets.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace lh {

// Every call creates a new camera and a new canvas, so it belongs once at the start of a screen;
// the returned transform is the parent for the rest.
Transform& Widgets::CreateCanvas(Color background) const {
    GameObject* cameraObject = _scene->CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->backgroundColor = background;
    GameObject* canvas = _scene->CreateGameObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    return canvas->transform();
}

RectTransform* Widgets::AddRect(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset,
                                Vec2 size) const {
    GameObject* go = _scene->CreateGameObject(name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    // With the pivot on the anchor, the offset measures between matching points: anchor {1, 1} and
    // offset {-40, -30} put the top right corner 40 left of and 30 below the parent's.
    rt->pivot = anchor;
    rt->anchoredPosition = offset;
    rt->sizeDelta = size;
    return rt;
}

RectTransform* Widgets::AddStretched(const std::string& name, Transform& parent, float margin) const {
    GameObject* go = _scene->CreateGameObject(name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->Stretch(margin);
    return rt;
}

Image* Widgets::AddImage(RectTransform* rect, Color color, ImageShape shape) const {
    return AddImage(rect, color, shape, style.cornerRadius);
}

Image* Widgets::AddImage(RectTransform* rect, Color color, ImageShape shape, float cornerRadius) const {
    auto* image = rect->gameObject().AddComponent<Image>();
    image->color = color;
    image->shape = shape;
    image->cornerRadius = cornerRadius;
    return image;
}

Text* Widgets::AddLabel(Transform& parent, const std::string& text, float size, Color color,
                        TextAnchor alignment) const {
    GameObject* go = _scene->CreateGameObject("Text", &parent);
    go->AddComponent<RectTransform>()->Stretch();
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->alignment = alignment;
    label->color = color;
    label->wrap = false;
    label->bestFit = style.fitLabels;
    // The lower bound for bestFit: a label of size 50 may go down to 25.
    label->minFontSize = size * 0.5f;
    return label;
}

Image* Widgets::AddButtonFace(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset, Vec2 size,
                              const std::string& label, std::optional<Color> fill,
                              std::optional<Color> labelColor, float labelSize) const {
    RectTransform* rt = AddRect(name, parent, anchor, offset, size);
    // A fixed radius wins over the share. By default a 400x120 button gets 120 * 0.3 = 36, while
    // the Level() style gives 28 whatever the size.
    const float radius =
        style.buttonRadius > 0 ? style.buttonRadius : std::min(size.x, size.y) * style.buttonRadiusShare;
    Image* image = AddImage(rt, fill.value_or(style.buttonFill), ImageShape::RoundedRect, radius);
    image->outlineWidth = style.outlineWidth;
    image->outlineColor = style.ink;
    RectTransform* area = AddStretched("Label", rt->transform(), style.labelInset);
    // A label size of 0 or less means the style's share of the height: 120 * 0.42 = 50.4.
    AddLabel(area->transform(), label, labelSize > 0 ? labelSize : size.y * style.labelShare,
             labelColor.value_or(style.ink));
    // AddButton puts the button component on this image's object and makes the image its target
    // graphic.
    return image;
}

Widgets::Counters Widgets::AddCounters(Transform& parent, Vec2 anchor, Vec2 offset) const {
    // Pills are 300 wide with 30 between them; the pair is laid out from its outer corner.
    const float step = anchor.x > 0.5f ? -330.0f : 330.0f;
    // On the right, the pivot is each pill's right edge, so the coins move one step inwards and
    // the stars land on the offset itself: offset x -40 gives coins at -370 and stars at -40. On
    // the left, the coins take the offset and the stars follow at +330.
    const Vec2 first = offset + Vec2{anchor.x > 0.5f ? step : 0.0f, 0};
    Counters c;
    c.coins = AddCoinsBadge(parent, anchor, first);
    c.stars = AddBadge(parent, anchor, first + Vec2{330, 0}, "Stars", false);
    return c;
}

Text* Widgets::AddCoinsBadge(Transform& parent, Vec2 anchor, Vec2 offset) const {
    return AddBadge(parent, anchor, offset, "Coins", true);
}

Text* Widgets::AddBadge(Transform& parent, Vec2 anchor, Vec2 offset, const char* name, bool coin) const {
    RectTransform* pill = AddRect(name, parent, anchor, offset, {300, 104});
    // A radius of 52 is half the height of 104, which makes the ends full half circles.
    Image* back = AddImage(pill, style.paper, ImageShape::RoundedRect, 52);
    back->outlineWidth = 4;
    back->outlineColor = style.ink;
    back->raycastTarget = false;
    // The icon covers 14 to 94 from the left edge and the count 102 to 278, so the two stay 8
    // apart.
    RectTransform* icon = AddRect("Icon", pill->transform(), {0, 0.5f}, {14, 0}, {80, 80});
    if (coin) {
        Image* disc = AddImage(icon, style.gold, ImageShape::Circle);
        disc->outlineWidth = 5;
        disc->outlineColor = Color::Hex(0xC7901A);
        disc->raycastTarget = false;
    } else {
        AddLabel(icon->transform(), "★", 84, style.gold);
    }
    RectTransform* count = AddRect("Count", pill->transform(), {1, 0.5f}, {-22, 0}, {176, 90});
    return AddLabel(count->transform(), "0", 58, style.ink, TextAnchor::MiddleRight);
}

RectTransform* Widgets::AddLock(Transform& parent, Vec2 anchor, Vec2 offset, float size) const {
    RectTransform* lock = AddRect("Lock", parent, anchor, offset, {size, size});
    RectTransform* shackle =
        AddRect("Shackle", lock->transform(), {0.5f, 1}, {0, 0}, {size * 0.56f, size * 0.62f});
    // The clear fill leaves only the outline visible, and a radius of half the width rounds the
    // top into an arch. For size 100 the shackle spans heights 38 to 100 and the body 0 to 56, so
    // they overlap by 18 and show no gap.
    Image* ring = AddImage(shackle, Color::Clear(), ImageShape::RoundedRect, size * 0.28f);
    ring->outlineWidth = size * 0.11f;
    ring->outlineColor = style.ink;
    ring->raycastTarget = false;
    RectTransform* body = AddRect("Body", lock->transform(), {0.5f, 0}, {0, 0}, {size * 0.8f, size * 0.56f});
    Image* bodyImage = AddImage(body, style.ink, ImageShape::RoundedRect, size * 0.1f);
    bodyImage->raycastTarget = false;
    RectTransform* hole =
        AddRect("Hole", body->transform(), {0.5f, 0.5f}, {0, 0}, {size * 0.14f, size * 0.22f});
    AddImage(hole, style.gold, ImageShape::RoundedRect, size * 0.07f)->raycastTarget = false;
    return lock;
}

}  // namespace lh
