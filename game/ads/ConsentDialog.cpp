/*
 * Builds the whole consent dialog in code, from the canvas down to the two answer buttons, and
 * returns it ready to be shown. Both forms share the layout; the privacy options form differs in
 * its title and an added line with the current answer. Objects are created inside a scene batch,
 * and the dialog component is added and configured last, before the batch ends and it wakes. Each
 * call builds a new dialog.
 */
#include "game/ads/ConsentDialog.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/GameText.h"
#include "game/widgets/Widgets.h"

namespace lh {

ConsentDialog* ConsentDialog::Create(Scene& scene, Form form, bool accepted) {
    const Widgets kit(scene);
    // The base wires the close button when it wakes, so the dialog wakes once it is complete.
    scene.BeginBatch();
    GameObject* root = scene.CreateGameObject("ConsentDialog");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = SortingOrder;
    Transform& canvas = root->transform();
    // The shade carries the dimming image, the CanvasGroup and later the dialog component; the
    // panel and its contents sit beneath it, while the canvas stays on the root above.
    RectTransform* shade = kit.AddStretched("Shade", canvas);
    kit.AddImage(shade, Color::Black().WithAlpha(0.6f), ImageShape::Rect);
    shade->gameObject().AddComponent<CanvasGroup>();

    RectTransform* panel = kit.AddRect("Panel", shade->transform(), {0.5f, 0.5f}, {0, 0}, {1180, 760});
    Image* back = kit.AddImage(panel, kit.style.panel, ImageShape::RoundedRect, 40);
    back->outlineWidth = 6;
    back->outlineColor = kit.style.ink;
    Transform& p = panel->transform();

    RectTransform* icon = kit.AddRect("Shield", p, {0.5f, 1}, {0, -40}, {120, 120});
    Image* shield = kit.AddImage(icon, kit.style.gold, ImageShape::Circle);
    shield->outlineWidth = 6;
    shield->outlineColor = kit.style.ink;
    kit.AddLabel(icon->transform(), "✔", 80, kit.style.ink);

    const bool options = form == Form::PrivacyOptions;
    RectTransform* title = kit.AddRect("Title", p, {0.5f, 1}, {0, -170}, {1050, 100});
    // bestFit lets a longer title shrink from 72 instead of spilling out of its rectangle.
    kit.AddLabel(title->transform(),
                 options ? GameText::Get("privacy.title", "Privacy options")
                         : GameText::Get("consent.title", "Your privacy"),
                 72, kit.style.gold)
        ->bestFit = true;
    RectTransform* message = kit.AddRect("Message", p, {0.5f, 1}, {0, -285}, {1040, 230});
    std::string text =
        GameText::Get("consent.text",
                      "Linehaul shows ads to stay free. May the ads use data about how you play "
                      "to pick what they show? You can change your answer any time in the "
                      "settings.");
    // The accepted argument matters just here; the plain consent form ignores it.
    if (options)
        text += "\n" + (accepted ? GameText::Get("privacy.current_accepted", "Your answer now: accepted.")
                                 : GameText::Get("privacy.current_rejected", "Your answer now: rejected."));
    Text* body = kit.AddLabel(message->transform(), text, 44, Color::White());
    // The message wraps at 1040 units and shrinks from 44 when it is too tall for 230, which
    // leaves room for longer wording and for the extra line of the options form.
    body->wrap = true;
    body->bestFit = true;

    // The two buttons are 420 wide and their positions 500 apart, so 80 units stay free between
    // them.
    Button* reject =
        kit.AddButton("Reject", p, {0.5f, 0}, {-250, 50}, {420, 130},
                      GameText::Get("consent.reject", "Reject"), kit.style.paper, kit.style.ink, 56);
    Button* accept =
        kit.AddButton("Accept", p, {0.5f, 0}, {250, 50}, {420, 130},
                      GameText::Get("consent.accept", "Accept"), kit.style.accent, Color::White(), 56);

    auto* dialog = shade->gameObject().AddComponent<ConsentDialog>();
    dialog->SetDialogName(std::string(Name));
    dialog->SetShowHideDuration(0.25f);
    // Reject doubles as the close button, so the base wires it and it needs no listener here. This
    // has to be set before EndBatch, when the dialog wakes.
    dialog->SetCloseButton(reject);
    dialog->_accept = accept;
    dialog->_reject = reject;
    // Passing false closes the dialog as accepted, not as cancelled.
    accept->OnClick.Add([dialog] { dialog->Close(false); });
    scene.EndBatch();
    return dialog;
}

}  // namespace lh
