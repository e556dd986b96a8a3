#pragma once
// The dialogs of a scene that are open, in the order they were shown, so the one on top is found
// without walking the scene's components every frame. A dialog enters when it is shown and
// leaves when it hides or is destroyed.
#include <vector>

#include "engine/core/SceneSystem.h"

namespace lh {

class ConstructorDialogBase;
class Scene;

class OpenDialogs : public SceneSystem {
public:
    explicit OpenDialogs(Scene&) {}
    // Shown again, a dialog moves to the top.
    void Add(ConstructorDialogBase* dialog);
    void Remove(const ConstructorDialogBase* dialog);
    // The dialog shown last that is still open (its object may have been switched off from
    // outside), or null.
    ConstructorDialogBase* Top() const;

private:
    std::vector<ConstructorDialogBase*> _shown;
};

}  // namespace lh
