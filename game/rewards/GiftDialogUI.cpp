/*
 * Builds the gift dialog in two steps: BuildFrame makes the panel, title and claim button, which
 * FortunaWheelUI::Create uses as well, and Create adds the picture and the value label. The parts
 * are gathered in a Parts record and handed to the component with SetParts once they exist.
 */
#include "game/rewards/GiftDialogUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/GameText.h"
#include "game/widgets/Widgets.h"

namespace lh {

// Fills only titleText and claimButton of parts; the caller supplies the others and adds the
// component, so a derived dialog can put its own class on the returned root.
RectTransform* GiftDialogUI::BuildFrame(Scene& scene, RectTransform& parent, Parts& parts, float titleX,
                                        float titleWidth) {
    const Widgets kit(scene);
    RectTransform* root = kit.AddStretched("GiftDialog", parent.transform());
    Image* back = kit.AddImage(root, kit.style.panel, ImageShape::RoundedRect, 36);
    back->outlineWidth = 6;
    back->outlineColor = kit.style.gold;
    back->raycastTarget = false;
    Transform& t = root->transform();
    RectTransform* title = kit.AddRect("Title", t, {0, 1}, {titleX, -22}, {titleWidth, 70});
    parts.titleText = kit.AddLabel(title->transform(), GameText::Get("gift.title", "A GIFT!"), 54,
                                   kit.style.gold, TextAnchor::MiddleLeft);
    parts.titleText->bestFit = true;
    parts.claimButton =
        kit.AddButton("Claim", t, {1, 0.5f}, {-36, 0}, {240, 122}, GameText::Get("gift.claim", "Claim"),
                      kit.style.accent, Color::White(), 52);
    return root;
}

GiftDialogUI* GiftDialogUI::Create(Scene& scene, RectTransform& parent) {
    const Widgets kit(scene);
    scene.BeginBatch();
    Parts parts;
    RectTransform* root = BuildFrame(scene, parent, parts, 280, 380);
    Transform& t = root->transform();
    RectTransform* picture = kit.AddRect("BigImage", t, {0, 0.5f}, {30, 0}, {220, 220});
    Image* big = kit.AddImage(picture, Color::White(), ImageShape::Rect);
    big->preserveAspect = true;
    big->raycastTarget = false;
    parts.bigImage = big;
    RectTransform* value = kit.AddRect("Value", t, {0, 0}, {280, 40}, {380, 120});
    // Left empty here, since the amount is not known while the dialog is built.
    parts.valueText = kit.AddLabel(value->transform(), "", 96, Color::White(), TextAnchor::MiddleLeft);
    parts.valueText->bestFit = true;
    // The dialog is handed back hidden, so it has to be activated before it shows.
    root->gameObject().SetActive(false);
    auto* dialog = root->gameObject().AddComponent<GiftDialogUI>();
    dialog->SetParts(parts);
    scene.EndBatch();
    return dialog;
}

}  // namespace lh
