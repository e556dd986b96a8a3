#pragma once
// The edit controls of the editor: all buttons and toggles below this object are made
// interactable or not together.
#include "engine/core/Component.h"

namespace lh {

class EditorButtons : public Component {
public:
    void EnableButtons(bool isEnable);
};

}  // namespace lh
