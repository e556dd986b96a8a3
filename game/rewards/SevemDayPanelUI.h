#pragma once
// The lobby's panel of the seven day cards: it starts hidden below the screen (and put away)
// and slides up when a card can be claimed; its close button slides it away again.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class Button;
class RectTransform;
class RewardedDayUI;
class Scene;
class Transform;
struct SevenDayRewardsSettings;

class SevemDayPanelUI : public Component {
public:
    // The template: the panel with a card per day of the settings, at the bottom of the parent.
    static SevemDayPanelUI* Create(Scene& scene, Transform& parent, const SevenDayRewardsSettings& settings);

    float hidePosition = -540;
    float showPosition = 30;
    float showHideDuration = 0.4f;

    void SetDays(std::vector<Ref<RewardedDayUI>> days) { _days = std::move(days); }
    const std::vector<Ref<RewardedDayUI>>& Days() const { return _days; }
    void SetCloseButton(Button* close);
    // The sliding panel inside this object, placed at the hidden position.
    void SetPanel(RectTransform* panel);
    RectTransform* Panel() const { return _panel.Get(); }

    // Slides to the shown or the hidden position.
    void Show(bool isShow);
    bool IsShown() const { return _shown; }

private:
    Ref<RectTransform> _panel;
    std::vector<Ref<RewardedDayUI>> _days;
    bool _shown = false;
};

}  // namespace lh
