/*
 * Lowers the shared count in GameController::countStars as lines are finished and mirrors it in a
 * text. Bus events drive it: a finished line may cost a star, while the add and restore handlers
 * leave the count alone and redraw it.
 */
#include "game/level/play/GameSceneStars.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/base/EventManager.h"
#include "game/base/EventNames.h"
#include "game/level/play/GameController.h"
#include "game/services/SoundManager.h"
#include "game/level/play/SaveGameManager.h"

namespace lh {

void GameSceneStars::Start() {
    text = gameObject().GetComponentInChildren<Text>();
    EventManager::Subscribe(EventNames::eOnstopDraw, {this, &GameSceneStars::OnNewLine});
    EventManager::Subscribe(EventNames::eAddStar, {this, &GameSceneStars::OnAddStar});
    EventManager::Subscribe(EventNames::eOnGameRestore, {this, &GameSceneStars::OnRestore});
    // The counter is static and outlives the scene, so without this reset a replay would begin
    // with the previous result.
    GameController::countStars = 5;
    isFirstFigure = true;
    Show();
}

void GameSceneStars::OnDestroy() {
    EventManager::Unsubscribe(EventNames::eOnstopDraw, {this, &GameSceneStars::OnNewLine});
    EventManager::Unsubscribe(EventNames::eAddStar, {this, &GameSceneStars::OnAddStar});
    EventManager::Unsubscribe(EventNames::eOnGameRestore, {this, &GameSceneStars::OnRestore});
}

void GameSceneStars::OnNewLine(const std::any&) {
    // From 5 stars, three lines leave 3: the first only clears the flag and the next two cost one
    // each. In sQuest the flag is ignored, so three lines leave 2.
    if (GameController::curWorld != LevelsWorlds::sQuest && isFirstFigure)
        isFirstFigure = false;
    else if (GameController::countStars > 0) {
        --GameController::countStars;
        SoundManager::PlaySound(SoundManager::starLost());
    }
    Show();
}

void GameSceneStars::OnAddStar(const std::any&) {
    Show();
}

void GameSceneStars::OnRestore(const std::any& arg) {
    // The free line is free again when the snapshot holds no line.
    if (auto* const* sgm = std::any_cast<SaveGameManager*>(&arg)) {
        const auto& objects = (*sgm)->savedData.playObjects;
        // An empty list also counts as holding no line.
        isFirstFigure = std::none_of(objects.begin(), objects.end(),
                                     [](const SaveGameObject& o) { return o.type == GOType::line; });
    }
    Show();
}

void GameSceneStars::Show() {
    if (text) text->text = std::to_string(GameController::countStars);
}

}  // namespace lh
