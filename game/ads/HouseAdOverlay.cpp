/*
 * Builds the ad layer, runs its countdown and reports reward, click and closing through the
 * callbacks in Options. Open creates the widgets first, then attaches the component and wires the
 * buttons to it. Update counts down until _over is set, when the close button replaces the timer
 * and Skip. The layer ends through Close, Dismiss or the loss of its scene, and _closed keeps
 * onClosed from running twice.
 */
#include "game/ads/HouseAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/HouseAdCards.h"
#include "game/services/GameText.h"
#include "game/widgets/Widgets.h"

namespace lh {

HouseAdOverlay* HouseAdOverlay::Open(Scene& scene, Options options) {
    const Widgets kit(scene);
    GameObject* root = scene.CreateGameObject("HouseAd");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = SortingOrder;
    Transform& canvas = root->transform();
    // Blocks every touch to the screen below.
    kit.AddImage(kit.AddStretched("Shade", canvas), kit.style.ink.WithAlpha(0.94f), ImageShape::Rect);

    RectTransform* tag = kit.AddRect("Tag", canvas, {0, 1}, {40, -40}, {400, 90});
    kit.AddImage(tag, kit.style.gold, ImageShape::RoundedRect, 45)->raycastTarget = false;
    RectTransform* tagText = kit.AddStretched("Text", tag->transform(), 24);
    kit.AddLabel(tagText->transform(), GameText::Get("ads.tag", "AD · Linehaul"), 40, kit.style.ink)
        ->bestFit = true;

    RectTransform* cardRect = kit.AddRect("CardFrame", canvas, {0.5f, 0.5f}, {0, -10}, {1300, 640});
    HouseAdCards::Build(kit, cardRect->transform(), options.card);
    auto* card = cardRect->gameObject().AddComponent<Button>();

    RectTransform* countdown = kit.AddRect("Countdown", canvas, {1, 1}, {-40, -40}, {150, 150});
    Image* ring = kit.AddImage(countdown, kit.style.paper, ImageShape::Circle);
    ring->outlineWidth = 8;
    ring->outlineColor = kit.style.gold;
    ring->raycastTarget = false;
    Text* seconds = kit.AddLabel(countdown->transform(), "", 80, kit.style.ink);

    RectTransform* status = kit.AddRect("Status", canvas, {0.5f, 0}, {0, 60}, {1300, 90});
    Text* statusText = kit.AddLabel(status->transform(), "", 50, Color::White());

    Button* close = kit.AddButton("Close", canvas, {1, 1}, {-40, -40}, {150, 150}, "✕", kit.style.paper,
                                  kit.style.ink, 80);
    // It has the same place and size as the countdown, so just one of the two may be visible at a
    // time.
    close->gameObject().SetActive(false);
    // Stays null for an interstitial, which therefore offers no way out before the countdown ends.
    Button* skip = nullptr;
    if (options.rewarded)
        skip =
            kit.AddButton("Skip", canvas, {1, 0}, {-40, 40}, {420, 110},
                          GameText::Get("ads.skip", "Skip (no reward)"), kit.style.muted, Color::White(), 42);

    auto* overlay = root->AddComponent<HouseAdOverlay>();
    // The options are moved away here, so the card index and the rewarded flag have to be read
    // from the parameter before this point.
    overlay->_options = std::move(options);
    // Zero or negative seconds start at 0, and the first Update then ends the countdown.
    overlay->_remaining = overlay->_options.seconds > 0 ? overlay->_options.seconds : 0;
    overlay->_countdownText = seconds;
    overlay->_statusText = statusText;
    overlay->_countdown = &countdown->gameObject();
    overlay->_close = close;
    overlay->_skip = skip;
    overlay->_card = card;
    // The handlers keep a bare pointer to the overlay; the buttons are children of the same root
    // object and go away with it.
    close->OnClick.Add([overlay] { overlay->Close(); });
    if (skip) skip->OnClick.Add([overlay] { overlay->Close(); });
    card->OnClick.Add([overlay] {
        if (overlay->_options.onClicked) overlay->_options.onClicked();
    });
    overlay->ShowCountdown();
    return overlay;
}

void HouseAdOverlay::ShowCountdown() {
    if (_over) return;
    // Rounding up shows 5 for 4.2 seconds left and 1 for 0.3, so 0 does not appear while time
    // remains.
    const std::string left = std::to_string(static_cast<int>(std::ceil(_remaining)));
    if (Text* t = _countdownText.Get()) t->text = left;
    if (Text* t = _statusText.Get())
        t->text = _options.rewarded ? GameText::Format("ads.reward_in", {left})
                                    : GameText::Format("ads.close_in", {left});
}

void HouseAdOverlay::Update() {
    if (_over || _closed) return;
    _remaining -= engine().time().UnscaledDeltaTime();
    if (_remaining > 0) {
        ShowCountdown();
        return;
    }
    _remaining = 0;
    // From here on Update returns at its first line, so the reward is paid once.
    _over = true;
    if (GameObject* c = _countdown.Get()) c->SetActive(false);
    if (Button* s = _skip.Get()) s->gameObject().SetActive(false);
    if (Button* c = _close.Get()) c->gameObject().SetActive(true);
    if (Text* t = _statusText.Get())
        t->text = _options.rewarded ? GameText::Get("ads.reward_earned", "Reward earned!") : "";
    if (_options.rewarded && _options.onReward) _options.onReward();
}

// Serves both Skip and the close button. Whether a reward was earned is not passed on: onReward
// has either run by now or never will.
void HouseAdOverlay::Close() {
    if (_closed) return;
    _closed = true;
    if (_options.onClosed) _options.onClosed();
    _options = {};
    scene().Destroy(&gameObject());
}

void HouseAdOverlay::Dismiss() {
    // The callbacks are dropped and _closed is set before Destroy, because OnDestroy would
    // otherwise report a closing to an ad that may be going away.
    _options = {};
    _closed = true;
    scene().Destroy(&gameObject());
}

void HouseAdOverlay::OnDestroy() {
    // Reached with _closed still false when the scene takes the layer down by itself.
    if (!_closed && _options.onClosed) _options.onClosed();
    _closed = true;
}

}  // namespace lh
