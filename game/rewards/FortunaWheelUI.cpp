/*
 * Builds the wheel dialog and animates a spin to a sector that is already chosen. Create makes the
 * objects, Initialize supplies settings and labels, and StartRotation starts a coroutine that runs
 * Starting, then Stoping, then raises OnWheelFinished. Both phases move the wheel through Turn,
 * and _speed passes from the first to the second. LateUpdate places the labels from the same
 * angle, so the face, the labels and the stopping point must share one whole-degree sector step.
 */
#include "game/rewards/FortunaWheelUI.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Str.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsButton.h"
#include "game/ads/IRewarded.h"
#include "game/rewards/WheelGraphic.h"
#include "game/services/GameText.h"
#include "game/widgets/Widgets.h"

namespace lh {
namespace {

constexpr float kWheelSize = 236;
constexpr float kLabelRadius = 74;
constexpr float kDegToRad = 3.14159265358979f / 180;

}  // namespace

FortunaWheelUI* FortunaWheelUI::Create(Scene& scene, RectTransform& parent, int sectorCount) {
    const Widgets kit(scene);
    scene.BeginBatch();
    Parts parts;
    RectTransform* root = BuildFrame(scene, parent, parts, 300, 330);
    Transform& t = root->transform();
    parts.titleText->text = GameText::Get("gift.wheel_title", "SPIN THE WHEEL!");
    if (Text* label = parts.claimButton->gameObject().GetComponentInChildren<Text>())
        label->text = GameText::Get("gift.spin", "Spin");

    RectTransform* wheel = kit.AddRect("Wheel", t, {0, 0.5f}, {34, -6}, {kWheelSize, kWheelSize});
    auto* face = wheel->gameObject().AddComponent<WheelGraphic>();
    face->sectorCount = sectorCount;
    // Must match SectorStep and the step in LateUpdate, or lines, labels and stops drift apart;
    // the check avoids dividing by 0.
    face->sectorStep = sectorCount > 0 ? 360 / sectorCount : 0;
    face->colors = {kit.style.gold, Color::Hex(0xF28C28), kit.style.accent, Color::Hex(0x247BA0)};
    face->lineColor = kit.style.ink;
    face->raycastTarget = false;
    WheelParts wheelParts;
    wheelParts.wheelTransform = wheel;
    for (int k = 0; k < sectorCount; ++k) {
        RectTransform* label =
            kit.AddRect(Cat("Sector", k), wheel->transform(), {0.5f, 0.5f}, {0, 0}, {66, 30});
        Text* text = kit.AddLabel(label->transform(), "", 25, kit.style.ink);
        text->bestFit = true;
        wheelParts.sectors.push_back(text);
    }
    // The pointer over the top of the wheel, pointing down at the prize.
    RectTransform* pointer = kit.AddRect("Pointer", wheel->transform(), {0.5f, 1}, {0, 22}, {50, 46});
    kit.AddLabel(pointer->transform(), "▼", 46, Color::White());
    // The stop effect: a bright ring round the wheel.
    RectTransform* glow = kit.AddRect("Vfx", t, {0, 0.5f}, {22, -6}, {kWheelSize + 24, kWheelSize + 24});
    Image* ring = kit.AddImage(glow, Color::White().WithAlpha(0), ImageShape::Circle);
    ring->outlineWidth = 10;
    ring->outlineColor = kit.style.gold;
    ring->raycastTarget = false;
    glow->gameObject().SetActive(false);
    wheelParts.vfx = &glow->gameObject();

    RectTransform* value = kit.AddRect("Value", t, {0, 0}, {300, 40}, {330, 110});
    parts.valueText = kit.AddLabel(value->transform(), "", 80, Color::White(), TextAnchor::MiddleLeft);
    parts.valueText->bestFit = true;
    auto* ads = kit.AddButton<AdsButton>("SpinByAds", t, {1, 0.5f}, {-36, 0}, {240, 122},
                                         "▶ " + GameText::Get("gift.spin_again", "Again"), kit.style.gold,
                                         kit.style.ink, 44);
    ads->gameObject().SetActive(false);
    wheelParts.spinByAds = ads;

    root->gameObject().SetActive(false);
    auto* ui = root->gameObject().AddComponent<FortunaWheelUI>();
    ui->SetParts(parts);
    ui->SetWheelParts(wheelParts);
    scene.EndBatch();
    return ui;
}

// Call before StartRotation: until then the settings hold no sectors, so SectorStep is 0 and the
// wheel would stop at angle 0 for any sector.
void FortunaWheelUI::Initialize(const FortunaWheelSettings& settings, DiContainer& container) {
    _wheelSettings = settings;
    _container = &container;
    // Speeds of 0 would never get the wheel round; turn counts below 0 mean none.
    if (_wheelSettings.MaxSpeed <= 0 || _wheelSettings.StartAcceleration <= 0) {
        Log::Warning(Cat("Fortune wheel: speed ", _wheelSettings.MaxSpeed, " and acceleration ",
                         _wheelSettings.StartAcceleration, " cannot turn the wheel; using ", FallbackMaxSpeed,
                         " and ", FallbackAcceleration));
        if (_wheelSettings.MaxSpeed <= 0) _wheelSettings.MaxSpeed = FallbackMaxSpeed;
        if (_wheelSettings.StartAcceleration <= 0) _wheelSettings.StartAcceleration = FallbackAcceleration;
    }
    _wheelSettings.StartTurnsCount = std::max(0.0f, _wheelSettings.StartTurnsCount);
    _wheelSettings.StopTurnsCount = std::max(0, _wheelSettings.StopTurnsCount);
    if (AdsButton* ads = SpinByAds())
        ads->Initialize(container.TryResolve<IRewarded>(), _wheelSettings.PlacementAdsId);
    // The dialog may have been built for another sector count, so the shorter list sets the end.
    for (size_t i = 0; i < _wheel.sectors.size() && i < _wheelSettings.Sectors.size(); ++i)
        if (Text* text = _wheel.sectors[i].Get()) text->text = _wheelSettings.Sectors[i].Text;
}

int FortunaWheelUI::SectorByAngle(float) const {
    return _targetSector;
}

float FortunaWheelUI::Angle() const {
    const RectTransform* wheel = _wheel.wheelTransform.Get();
    return wheel ? wheel->transform().LocalRotation() : 0;
}

void FortunaWheelUI::StartRotation(int winSector) {
    _targetSector = winSector;
    if (GameObject* vfx = Vfx()) vfx->SetActive(false);
    StopRoutine(_rotation);
    _turning = true;
    _rotation = StartRoutine(WheelRotation());
}

float FortunaWheelUI::FrameTime() const {
    return time().UnscaledDeltaTime();
}

void FortunaWheelUI::Turn(float degrees) {
    RectTransform* wheel = _wheel.wheelTransform.Get();
    // The phases count their degrees themselves, so a spin whose wheel object is gone still runs
    // out and raises OnWheelFinished.
    if (!wheel) return;
    // Kept within 0..360 so that long play never loses precision.
    float angle = std::fmod(wheel->transform().LocalRotation() - degrees, 360.0f);
    // fmod keeps the sign: 10 - 30 gives -20, which becomes 340.
    if (angle < 0) angle += 360;
    wheel->transform().SetLocalRotation(angle);
}

Routine FortunaWheelUI::WheelRotation() {
    co_await Starting();
    co_await Stoping();
    // State and effect are settled before the event, so a handler that calls StartRotation does
    // not have its changes overwritten here.
    _turning = false;
    if (GameObject* vfx = Vfx()) vfx->SetActive(true);
    OnWheelFinished(_targetSector);
}

Routine FortunaWheelUI::Starting() {
    // Adding the current angle brings the wheel back to 0 after whole turns: from 90 with 2 turns
    // it goes 810 degrees clockwise and stands at 0.
    const float target = Angle() + _wheelSettings.StartTurnsCount * 360;
    float turned = 0;
    while (turned < target) {
        const float dt = FrameTime();
        if (_speed < _wheelSettings.MaxSpeed)
            _speed = std::min(_wheelSettings.MaxSpeed, _speed + _wheelSettings.StartAcceleration * dt);
        else
            _speed = _wheelSettings.MaxSpeed;
        // The cap makes the last step end on the target however long the frame was.
        const float step = std::min(_speed * dt, target - turned);
        turned += step;
        Turn(step);
        co_await NextFrame{};
    }
}

Routine FortunaWheelUI::Stoping() {
    // The turns less sector k's offset, measured from where the wheel stands (0 after whole
    // turns), so that it stops with the sector under the pointer whatever the turn counts: with
    // no turns left it still goes on to the sector instead of stopping short.
    const int k = _targetSector;
    // A wheel that picked up no speed (no speed-up turns) slows down from full speed.
    if (_speed <= 0) _speed = _wheelSettings.MaxSpeed;
    // Clockwise turning lowers the angle, and sector k is on top at an angle of step * k. With 8
    // sectors, k = 3 and the wheel at 0, the offset is 135; 2 turns give 720 - 135 = 585, and 0 -
    // 585 is 135 again within 0..360.
    float offset = std::fmod(static_cast<float>(_wheelSettings.SectorStep() * k) - Angle(), 360.0f);
    if (offset < 0) offset += 360;
    float target = static_cast<float>(_wheelSettings.StopTurnsCount) * 360 - offset;
    // Without stop turns, 0 - 135 becomes 225, which also ends at 135.
    if (target < 0) target += 360;
    float turned = 0;
    while (turned < target) {
        const float p = std::clamp(turned / target, 0.0f, 1.0f);
        // Falls in a straight line over the distance: from 720, half way gives 362.5. The floor of
        // StopSpeed keeps the wheel moving, as the loop ends only at the target.
        const float speed = std::max(_speed + p * (StopSpeed - _speed), StopSpeed);
        const float step = std::min(FrameTime() * speed, target - turned);
        turned += step;
        Turn(step);
        co_await NextFrame{};
    }
}

void FortunaWheelUI::LateUpdate() {
    // The labels ride on the wheel (text is drawn upright).
    const float turned = -Angle();
    const int n = static_cast<int>(_wheel.sectors.size());
    const int step = n > 0 ? 360 / n : 0;
    for (size_t k = 0; k < _wheel.sectors.size(); ++k) {
        Text* text = _wheel.sectors[k].Get();
        if (!text) continue;
        auto* rt = text->transform().Parent()->gameObject().GetComponent<RectTransform>();
        // Measured clockwise from the top: at a wheel angle of 135, label 3 of 8 gets -135 + 135 =
        // 0 and sits at (0, 74).
        const float a = (turned + static_cast<float>(step * static_cast<int>(k))) * kDegToRad;
        rt->anchoredPosition = {kLabelRadius * std::sin(a), kLabelRadius * std::cos(a)};
    }
}

}  // namespace lh
