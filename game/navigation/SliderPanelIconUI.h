#pragma once
// Base of an icon on a slider page: it receives clicks and shows a model.
#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"

namespace lh {

template <class T>
class SliderPanelIconUI : public Component, public IPointerClickHandler {
public:
    virtual void UpdateView(const T& model) = 0;
    void OnPointerClick(const PointerEventData&) override { Clicked(); }

protected:
    virtual void Clicked() = 0;
};

}  // namespace lh
