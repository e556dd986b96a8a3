#pragma once
// Base of the garage's collapsible panels: its toggle slides the content in (to its place,
// fading in) or out (by _contentHeight, fading out).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lh {

class CanvasGroup;
class ContentStateToggle;
class RectTransform;

class DropDownListUI : public Component {
public:
    float _animationDuration = 0.5f;
    float _contentHeight = 2000;

    // The toggle, the sliding content and its fade group.
    void SetDropDown(ContentStateToggle* activator, RectTransform* content, CanvasGroup* fade);
    bool IsContentActive() const { return _isContentActive; }
    // While a held part passes under the shown panel, the panel lets it show through.
    void SetSeeThrough(bool seeThrough);
    static constexpr float SeeThroughAlpha = 0.3f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Toggled(ContentStateToggle* toggle);

    Ref<ContentStateToggle> _activator;
    Ref<RectTransform> _content;
    Ref<CanvasGroup> _fade;
    bool _isContentActive = true;
};

}  // namespace lh
