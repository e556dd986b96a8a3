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
    // The rim from 12 o'clock on, each point the one before turned by a segment's angle: one
    // sine and cosine for the frame, not two per point.
    const float segment = 2 * kPi * amount / static_cast<float>(steps);
    const float c = std::cos(segment), s = std::sin(segment);
    Vec2 rim{0, _radius};
    for (int i = 0; i <= steps; ++i) {
        points.push_back(rim);
        rim = {rim.x * c - rim.y * s, rim.x * s + rim.y * c};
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
