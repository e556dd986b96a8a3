#pragma once
// The countdown on the cargo: a pie that empties over _timeToCount seconds of game time
// (so it pauses while the level is frozen) and gives up when its break condition holds.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lh {

class FieldReader;
class SpriteRenderer;

class LevelDoneTimer : public Component {
public:
    // Runs across frames until the time is up or breakCondition() holds; the view shows meanwhile.
    Routine StartCount(std::function<bool()> breakCondition);

    // Part of the pie still shown, 1 full to 0 empty.
    float FillAmount() const { return _fillAmount; }
    float TimeToCount() const { return _timeToCount; }
    GameObject* TimerView() const { return _timerView.Get(); }
    void SetParts(GameObject* timerView, SpriteRenderer* timerImage);

    // Prefab fields: "timerView" (object path), "timerImage" (a polygon sprite), "timeToCount",
    // "radius" (of the pie).
    void ReadTemplate(const FieldReader& f);

private:
    void SetFill(float amount);

    Ref<GameObject> _timerView;
    Ref<SpriteRenderer> _timerImage;
    float _timeToCount = 1;
    float _radius = 0.4f;
    float _fillAmount = 1;
};

}  // namespace lh
