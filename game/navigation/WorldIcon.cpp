/*
 * Switches the card between open, closed and coming soon by toggling its parts, skipping those
 * that are absent. Open and closed pass their numbers to the inherited Initialize; coming soon has
 * none to pass.
 */
#include "game/navigation/WorldIcon.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace lh {

void WorldIcon::Awake() {
    if (Button* button = OpenButton()) button->OnClick.Add([this] { OnSelect(this); });
}

void WorldIcon::ShowOpen(int worldStars) {
    // The stars serve as their own threshold, for example 12 of 12, so the goal counts as met
    // whatever the world really requires.
    Initialize(worldStars, worldStars);
    if (GameObject* soon = ComingSoon()) soon->SetActive(false);
    if (GameObject* stars = StarsParent()) stars->SetActive(true);
    if (Text* text = StarsText()) text->text = std::to_string(worldStars);
}

void WorldIcon::ShowClosed(int stars, int threshold) {
    if (GameObject* soon = ComingSoon()) soon->SetActive(false);
    if (GameObject* won = StarsParent()) won->SetActive(false);
    Initialize(stars, threshold);
}

void WorldIcon::ShowComingSoon() {
    if (GameObject* group = ProgressParent()) group->SetActive(false);
    if (GameObject* stars = StarsParent()) stars->SetActive(false);
    if (GameObject* soon = ComingSoon()) soon->SetActive(true);
    if (Button* button = OpenButton()) button->interactable = false;
}

}  // namespace lh
