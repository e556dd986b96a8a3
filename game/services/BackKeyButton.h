#pragma once
// On a screen's back button: Escape (and so a game controller's B) presses it, unless a dialog
// is open, which answers Escape itself.
#include "engine/core/Component.h"

namespace lh {

class BackKeyButton : public Component {
protected:
    void Update() override;
};

}  // namespace lh
