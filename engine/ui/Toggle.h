#pragma once
// An on/off switch flipped by a click. OnValueChanged is raised only when the value really
// changes; the on-graphic is shown exactly while it is on.
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace lh {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> OnValueChanged;
    // Enabled while on (the check mark).
    Ref<Graphic> graphic;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    // Changes the value and the graphic without raising OnValueChanged.
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Start() override { ShowGraphic(); }

private:
    void ShowGraphic();
    bool _isOn = false;
};

}  // namespace lh
