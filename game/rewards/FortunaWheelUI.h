#pragma once
// The fortune wheel's dialog: the wheel with a label per sector, the pointer at the top, the
// spin (claim) button and the ad button of the second spin. StartRotation turns the wheel to a
// sector decided beforehand: a speed-up phase, then a slow-down phase ending with that sector
// under the pointer; the angle is only shown, never read back. Runs on real time.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/rewards/FortunaWheelSettings.h"
#include "game/rewards/GiftDialogUI.h"

namespace lh {

class AdsButton;
class DiContainer;
class GameObject;
class RectTransform;
class Text;

class FortunaWheelUI : public GiftDialogUI {
public:
    static constexpr std::string_view TemplateName = "FortunaWheelUI";
    // The speeds used when the settings give none (or a negative one).
    static constexpr float FallbackMaxSpeed = 720;
    static constexpr float FallbackAcceleration = 720;
    // The slowest speed of the slow-down phase, degrees per second.
    static constexpr float StopSpeed = 5;

    // The template: a hidden wheel dialog with a label per sector, filling the parent.
    static FortunaWheelUI* Create(Scene& scene, RectTransform& parent, int sectorCount);

    // Raised with the sector once the wheel has stopped on it.
    Event<int> OnWheelFinished;

    struct WheelParts {
        Ref<RectTransform> wheelTransform;
        Ref<GameObject> vfx;
        std::vector<Ref<Text>> sectors;
        Ref<AdsButton> spinByAds;
    };
    void SetWheelParts(WheelParts parts) { _wheel = std::move(parts); }

    // Keeps a copy of the settings (made safe to turn by), sets the ad button up with the
    // container's rewarded-ad service and writes the sectors' labels.
    void Initialize(const FortunaWheelSettings& settings, DiContainer& container);
    // Turns the wheel to the sector; a spin that is still turning is replaced.
    void StartRotation(int winSector);
    // The chosen sector (the angle is ignored).
    int SectorByAngle(float angle) const;

    AdsButton* SpinByAds() const { return _wheel.spinByAds.Get(); }
    GameObject* Vfx() const { return _wheel.vfx.Get(); }
    bool IsTurning() const { return _turning; }
    // The wheel's angle in degrees (counter-clockwise positive).
    float Angle() const;
    float Speed() const { return _speed; }
    const FortunaWheelSettings& Settings() const { return _wheelSettings; }

protected:
    void LateUpdate() override;

private:
    Routine WheelRotation();
    Routine Starting();
    Routine Stoping();
    // Turns clockwise by the degrees.
    void Turn(float degrees);
    float FrameTime() const;

    WheelParts _wheel;
    FortunaWheelSettings _wheelSettings;
    DiContainer* _container = nullptr;
    RoutineHandle _rotation;
    float _speed = 0;
    int _targetSector = 0;
    bool _turning = false;
};

}  // namespace lh
