/*
 * Copies the model into the icon, then updates the parts that exist, so a template may leave any
 * of them out.
 */
#include "game/navigation/SliderPanelLevelIconUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace lh {

void SliderPanelLevelIconUI::UpdateView(const LevelIconUIModel& model) {
    _model = model;
    if (Text* number = _parts.levelNumberText.Get()) number->text = std::to_string(model.LevelNumber);
    if (Text* stars = _parts.starsCountText.Get()) stars->text = std::to_string(model.StarsCount);
    if (GameObject* done = _parts.isDone.Get()) done->SetActive(model.IsSolved);
    if (GameObject* stars = _parts.starsParent.Get()) stars->SetActive(model.IsSolved);
    // Set apart from IsSolved: a model both solved and not unlocked would show its stars and the
    // lock together.
    if (GameObject* locked = _parts.isLocked.Get()) locked->SetActive(!model.IsUnlocked);
}

}  // namespace lh
