#pragma once
// A pressable button: raises OnPress and OnRelease around a press and OnClick when the
// press is released over it without having become a drag. A button that is not interactable
// raises nothing.
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace lh {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;
    Event<> OnPress;
    Event<> OnRelease;

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Pressed(const PointerEventData&) override { OnPress(); }
    void Released(const PointerEventData&) override { OnRelease(); }
};

}  // namespace lh
