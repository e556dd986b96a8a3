#pragma once
// The lobby's promotion of the studio's other game, Decay: its clip plays until the player has
// followed the promotion's button once (the stored flag "isNotClickedDecay"); from then on the
// promotion is gone and the "more games" entry shows in its place.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class GameObject;
class PromoReel;

class DecayPromo : public Component {
public:
    // Seconds the routine waits after starting the clip.
    float pause = 15;
    Ref<PromoReel> player;
    Ref<Button> decayButton;
    Ref<GameObject> moreGames;

    // The store page of the promoted game and how pages are opened (both from the scene).
    void Configure(std::string storeUrl, std::function<bool(const std::string&)> openUrl);
    // The promotion's button: opens the store page and never shows the promotion again.
    void OnDecay();

protected:
    void Start() override;

private:
    Routine PlayClip();

    std::string _storeUrl;
    std::function<bool(const std::string&)> _openUrl;
};

}  // namespace lh
