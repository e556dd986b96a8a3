/*
 * Builds menu elements as scene objects in code. AddRect, AddStretched, AddImage and AddLabel are
 * the basic steps, and the button, badges and padlock are put together from them. Each helper adds
 * its object under the given parent and returns the part a caller is likely to change later, such
 * as a badge's count text. Sizes of inner parts are fixed or derived from the size passed in.
 */
#include "game/navigation/MenuWidgets.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace lh {
namespace {

Text* AddBadge(Scene& scene, Transform& parent, Vec2 anchor, Vec2 offset, const char* name, bool coin) {
    RectTransform* pill = MenuWidgets::AddRect(scene, name, parent, anchor, offset, {300, 104});
    // The corner radius of 52 is half the height of 104, which makes the ends full half circles.
    Image* back = MenuWidgets::AddImage(pill, MenuWidgets::Paper, ImageShape::RoundedRect, 52);
    back->outlineWidth = 4;
    back->outlineColor = MenuWidgets::Ink;
    // The badge is only for show, so its images do not catch pointer hits.
    back->raycastTarget = false;
    RectTransform* icon =
        MenuWidgets::AddRect(scene, "Icon", pill->transform(), {0, 0.5f}, {14, 0}, {80, 80});
    if (coin) {
        Image* disc = MenuWidgets::AddImage(icon, MenuWidgets::Gold, ImageShape::Circle);
        disc->outlineWidth = 5;
        disc->outlineColor = Color::Hex(0xC7901A);
        disc->raycastTarget = false;
    } else {
        MenuWidgets::AddLabel(scene, icon->transform(), "★", 84, MenuWidgets::Gold);
    }
    // Measured from the pill's left edge, the icon covers 14 to 94 and this box 88 to 278 of 300
    // pixels. Aligning the number to the right keeps short counts clear of the icon.
    RectTransform* count =
        MenuWidgets::AddRect(scene, "Count", pill->transform(), {1, 0.5f}, {-22, 0}, {190, 90});
    return MenuWidgets::AddLabel(scene, count->transform(), "0", 58, MenuWidgets::Ink,
                                 TextAnchor::MiddleRight);
}

}  // namespace

Transform& MenuWidgets::CreateCanvas(Scene& scene, Color background) {
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    // The camera stands back from the plane at z = 0, where the scene's objects are placed by
    // default.
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->backgroundColor = background;
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    return canvas->transform();
}

RectTransform* MenuWidgets::AddRect(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                                    Vec2 offset, Vec2 size) {
    GameObject* go = scene.CreateGameObject(name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    // With both anchors on one point, sizeDelta is the plain size and does not follow the
    // parent's.
    rt->SetAnchors(anchor, anchor);
    // Sharing the point with the pivot makes offsets count from the matching edge: anchor {1, 0.5}
    // with offset {-22, 0} leaves a gap of 22 pixels inside the right edge.
    rt->pivot = anchor;
    rt->anchoredPosition = offset;
    rt->sizeDelta = size;
    return rt;
}

RectTransform* MenuWidgets::AddStretched(Scene& scene, const std::string& name, Transform& parent,
                                         float margin) {
    GameObject* go = scene.CreateGameObject(name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->Stretch(margin);
    return rt;
}

// Leaves the image's raycastTarget untouched, so callers switch it off for decoration. The rect
// must not be null.
Image* MenuWidgets::AddImage(RectTransform* rect, Color color, ImageShape shape, float cornerRadius) {
    auto* image = rect->gameObject().AddComponent<Image>();
    image->color = color;
    image->shape = shape;
    image->cornerRadius = cornerRadius;
    return image;
}

Text* MenuWidgets::AddLabel(Scene& scene, Transform& parent, const std::string& text, float size, Color color,
                            TextAnchor alignment) {
    GameObject* go = scene.CreateGameObject("Text", &parent);
    go->AddComponent<RectTransform>()->Stretch();
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->alignment = alignment;
    label->color = color;
    // The text stays on one line and shrinks to fit instead of wrapping, down to half the
    // requested size: 58 may drop to 29.
    label->wrap = false;
    label->bestFit = true;
    label->minFontSize = size * 0.5f;
    return label;
}

Button* MenuWidgets::AddButton(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                               Vec2 offset, Vec2 size, const std::string& label, Color fill, Color labelColor,
                               float labelSize) {
    RectTransform* rt = AddRect(scene, name, parent, anchor, offset, size);
    // The radius follows the shorter side, so wide and tall buttons look alike: 400 by 120 gives
    // 36.
    Image* image = AddImage(rt, fill, ImageShape::RoundedRect, std::min(size.x, size.y) * 0.3f);
    image->outlineWidth = 5;
    image->outlineColor = Ink;
    auto* button = rt->gameObject().AddComponent<Button>();
    // The background image serves as the button's graphic, so it keeps its raycastTarget setting,
    // unlike the images of badges and locks.
    button->targetGraphic = image;
    RectTransform* area = AddStretched(scene, "Label", rt->transform(), 12);
    // A label size of 0 or less means one derived from the height: a button 120 high gets 50.4.
    AddLabel(scene, area->transform(), label, labelSize > 0 ? labelSize : size.y * 0.42f, labelColor);
    return button;
}

Text* MenuWidgets::AddCoinsBadge(Scene& scene, Transform& parent, Vec2 anchor, Vec2 offset) {
    return AddBadge(scene, parent, anchor, offset, "Coins", true);
}

Text* MenuWidgets::AddStarsBadge(Scene& scene, Transform& parent, Vec2 anchor, Vec2 offset) {
    return AddBadge(scene, parent, anchor, offset, "Stars", false);
}

RectTransform* MenuWidgets::AddLock(Scene& scene, Transform& parent, Vec2 anchor, Vec2 offset, float size) {
    RectTransform* lock = AddRect(scene, "Lock", parent, anchor, offset, {size, size});
    // For a lock of size 100 the shackle is 56 by 62, hung from the top, and the body 80 by 56,
    // set on the bottom. Together they are 118 high, so they overlap by 18 and leave no gap
    // between them.
    RectTransform* shackle =
        AddRect(scene, "Shackle", lock->transform(), {0.5f, 1}, {0, 0}, {size * 0.56f, size * 0.62f});
    // A clear fill with a thick outline leaves just the bow; the radius is half the width, which
    // rounds its top fully.
    Image* ring = AddImage(shackle, Color::Clear(), ImageShape::RoundedRect, size * 0.28f);
    ring->outlineWidth = size * 0.11f;
    ring->outlineColor = Ink;
    ring->raycastTarget = false;
    RectTransform* body =
        AddRect(scene, "Body", lock->transform(), {0.5f, 0}, {0, 0}, {size * 0.8f, size * 0.56f});
    Image* bodyImage = AddImage(body, Ink, ImageShape::RoundedRect, size * 0.1f);
    bodyImage->raycastTarget = false;
    RectTransform* hole =
        AddRect(scene, "Hole", body->transform(), {0.5f, 0.5f}, {0, 0}, {size * 0.14f, size * 0.22f});
    AddImage(hole, Gold, ImageShape::RoundedRect, size * 0.07f)->raycastTarget = false;
    return lock;
}

}  // namespace lh
