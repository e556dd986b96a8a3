#pragma once
// A palette button of the editor: a click adds a copy of its template at the middle of the
// screen, kinematic, and selects it.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace lh {

class Prefab;

class ListStaticObject : public Component {
public:
    // The template it adds, and its path below "Prefabs/" (what the level file names).
    std::shared_ptr<const Prefab> sObjectPref;
    std::string prefabPath;

    // The new object, or null when there is no template.
    GameObject* OnClick();

protected:
    // Wires the click of its own button.
    void Start() override;
};

}  // namespace lh
