#include "game/level/play/LevelDoneTimer.h"

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/FieldReader.h"

namespace lh {

void LevelDoneTimer::SetParts(GameObject* timerView, SpriteRenderer* timerImage) {
    _timerView = timerView;
    _timerImage = timerImage;
}

Routine LevelDoneTimer::StartCount(std::function<bool()> breakCondition) {
    // The routine belongs to whoever awaits it: stop quietly if the cargo goes first.
    const Ref<LevelDoneTimer> self(this);
    if (_timerView) _timerView->SetActive(true);
    float t = _timeToCount;
    while (self) {
        if (t <= 0 || breakCondition()) {
            if (_timerView) _timerView->SetActive(false);
            co_return;
        }
        if (_timerView) _timerView->transform().SetRotation(0);
        SetFill(t / _timeToCount);
        t -= time().DeltaTime();
        co_await NextFrame{};
    }
}

// A pie from 12 o'clock, emptying clockwise.
void LevelDoneTimer::SetFill(float amount) {
    _fillAmount = amount;
    SpriteRenderer* image = _timerImage.Get();
    if (!image) return;
    constexpr int kSegments = 32;
    const int steps = std::max(1, static_cast<int>(std::ceil(amount * kSegments)));
    // The sprite's own list is refilled: the pie changes every frame and allocates nothing.
    std::vector<Vec2>& points = image->points;
    points.assign(1, {0, 0});
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi / 2 + 2 * kPi * amount * (static_cast<float>(i) / steps);
        points.push_back({_radius * std::cos(angle), _radius * std::sin(angle)});
    }
    image->shape = SpriteShape::Polygon;
}

void LevelDoneTimer::ReadTemplate(const FieldReader& f) {
    f.Read("timerView", _timerView);
    f.Read("timerImage", _timerImage);
    f.Read("timeToCount", _timeToCount);
    f.Read("radius", _radius);
}

}  // namespace lh
