#include "game/navigation/SliderPanelLevelIconUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace lh {

void SliderPanelLevelIconUI::SetParts(const Parts& parts) {
    _levelNumberText = parts.levelNumberText;
    _starsCountText = parts.starsCountText;
    _isDone = parts.isDone;
    _isLocked = parts.isLocked;
    _starsParent = parts.starsParent;
}

void SliderPanelLevelIconUI::UpdateView(const LevelIconUIModel& model) {
    _model = model;
    if (Text* number = _levelNumberText.Get()) number->text = std::to_string(model.LevelNumber);
    if (Text* stars = _starsCountText.Get()) stars->text = std::to_string(model.StarsCount);
    if (GameObject* done = _isDone.Get()) done->SetActive(model.IsSolved);
    if (GameObject* stars = _starsParent.Get()) stars->SetActive(model.IsSolved);
    if (GameObject* locked = _isLocked.Get()) locked->SetActive(!model.IsUnlocked);
}

}  // namespace lh
