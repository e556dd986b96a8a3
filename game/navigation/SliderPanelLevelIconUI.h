#pragma once
// A level icon of the slider: the level number, and either the best stars with the done mark
// (solved), nothing more (open), or the lock. A click raises OnPointerClickEvent, locked or not.
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/navigation/LevelIconUIModel.h"
#include "game/navigation/SliderPanelIconUI.h"

namespace lh {

class GameObject;
class Text;

class SliderPanelLevelIconUI : public SliderPanelIconUI<LevelIconUIModel> {
public:
    Event<SliderPanelLevelIconUI*> OnPointerClickEvent;

    // The icon's parts (set by its template).
    struct Parts {
        Ref<Text> levelNumberText;
        Ref<Text> starsCountText;
        Ref<GameObject> isDone;
        Ref<GameObject> isLocked;
        Ref<GameObject> starsParent;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void UpdateView(const LevelIconUIModel& model) override;
    // The model last shown.
    const LevelIconUIModel& Model() const { return _model; }

protected:
    void Clicked() override { OnPointerClickEvent(this); }

private:
    Parts _parts;
    LevelIconUIModel _model;
};

}  // namespace lh
