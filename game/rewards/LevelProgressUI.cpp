/*
 * Builds the progress strip in code: a row of discs with level numbers, each with a hidden ring
 * for the reached mark and a hidden prize picture at its right. Every cell's parts are handed to a
 * LevelProgressIconUI on the disc's object, and the finished list goes to the LevelProgressUI on
 * the strip itself. The order of that list is the left to right order of the levels.
 */
#include "game/rewards/LevelProgressUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/LevelProgressIconUI.h"
#include "game/rewards/LevelStateActivateEffect.h"
#include "game/widgets/Widgets.h"

namespace lh {

LevelProgressUI* LevelProgressUI::Create(Scene& scene, Transform& parent, Vec2 offset) {
    const Widgets kit(scene);
    // A cell per level: the level's disc and, at its right, the gift's picture.
    constexpr float spacing = 150, size = 64, prizeSize = 48;
    // The width covers the discs plus room for a prize and its margin on both sides, which keeps
    // the discs centred. Five icons would take 150 * 4 + 64 + 2 * 56 = 776.
    RectTransform* strip = kit.AddRect("LevelProgress", parent, {0.5f, 1}, offset,
                                       {spacing * (IconCount - 1) + size + 2 * (prizeSize + 8), size});
    std::vector<Ref<LevelProgressIconUI>> icons;
    for (int i = 0; i < IconCount; ++i) {
        // Centres the row on the strip: five icons would stand at -300, -150, 0, 150 and 300.
        const float x = (i - (IconCount - 1) / 2.0f) * spacing;
        RectTransform* icon = kit.AddRect("Level", strip->transform(), {0.5f, 0.5f}, {x, 0}, {size, size});
        Image* back = kit.AddImage(icon, kit.style.muted, ImageShape::Circle);
        back->outlineWidth = 4;
        back->outlineColor = kit.style.ink;
        back->raycastTarget = false;
        RectTransform* number = kit.AddStretched("Number", icon->transform(), 6);
        Text* text = kit.AddLabel(number->transform(), "", 34, Color::White());
        text->bestFit = true;
        // The reached mark: a ring that grows within the disc and fades, turning the disc green.
        // It starts at half the disc, so that grown to twice its size it meets the disc's edge.
        RectTransform* ring =
            kit.AddRect("State", icon->transform(), {0.5f, 0.5f}, {0, 0}, {size / 2, size / 2});
        // The fill is transparent and only the outline is drawn, so the ring does not cover the
        // number.
        Image* ringImage = kit.AddImage(ring, kit.style.gold.WithAlpha(0), ImageShape::Circle);
        ringImage->outlineWidth = 6;
        ringImage->outlineColor = kit.style.gold;
        ringImage->raycastTarget = false;
        auto* effect = ring->gameObject().AddComponent<LevelStateActivateEffect>();
        // The effect recolours the disc, not the ring, which is why it is given the back image
        // here.
        effect->stateImage = back;
        effect->fromColor = kit.style.gold;
        effect->toColor = kit.style.accent;
        effect->effectImage = ringImage;
        ring->gameObject().SetActive(false);
        // The centre lies (64 + 48) / 2 + 4 = 60 from the disc's, leaving a gap of 4 between them.
        // The picture is a child of the strip, so hiding the icon does not hide it; it stays off
        // until AddGift.
        RectTransform* prize = kit.AddRect("Prize", strip->transform(), {0.5f, 0.5f},
                                           {x + (size + prizeSize) / 2 + 4, 0}, {prizeSize, prizeSize});
        Image* prizeImage = kit.AddImage(prize, Color::White(), ImageShape::Rect);
        prizeImage->preserveAspect = true;
        prizeImage->raycastTarget = false;
        prize->gameObject().SetActive(false);
        auto* ui = icon->gameObject().AddComponent<LevelProgressIconUI>();
        // The order must follow the fields of Parts: prize picture, number, reached mark.
        ui->SetParts({prizeImage, text, effect});
        icons.emplace_back(ui);
    }
    auto* ui = strip->gameObject().AddComponent<LevelProgressUI>();
    ui->SetIcons(std::move(icons));
    return ui;
}

}  // namespace lh
