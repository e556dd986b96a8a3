/*
 * Shows a promotion until the player has clicked it once. A stored flag decides in Start: while it
 * is true the button is wired and the reel plays, and afterwards moreGames is shown and this
 * object destroys itself. Configure has to run before the click for a page to open.
 */
#include "game/ads/DecayPromo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/PlainStore.h"
#include "engine/ui/Button.h"
#include "game/ads/PromoReel.h"
#include "game/progress/legacy/PlayerData.h"

namespace lh {

void DecayPromo::Configure(std::string storeUrl, std::function<bool(const std::string&)> openUrl) {
    _storeUrl = std::move(storeUrl);
    _openUrl = std::move(openUrl);
}

void DecayPromo::Start() {
    if (PlayerData::isNotClickedDecay().val()) {
        if (GameObject* more = moreGames.Get()) more->SetActive(false);
        if (Button* button = decayButton.Get()) button->OnClick.Add(this, &DecayPromo::OnDecay);
        StartRoutine(PlayClip());
        return;
    }
    if (Button* button = decayButton.Get()) button->interactable = false;
    if (GameObject* more = moreGames.Get()) more->SetActive(true);
    scene().Destroy(&gameObject());
}

Routine DecayPromo::PlayClip() {
    if (PromoReel* reel = player.Get()) reel->Play();
    co_await WaitSeconds{pause};
}

void DecayPromo::OnDecay() {
    if (_openUrl) _openUrl(_storeUrl);
    // The click counts whatever _openUrl returned. The current screen stays as it is; the next
    // Start acts on the flag.
    PlayerData::isNotClickedDecay().val(false);
    // Flushed at once so the click does not wait for a later save.
    if (PlainStore* store = PlayerData::Store()) store->Flush();
}

}  // namespace lh
