#pragma once
// Root component of every template level; holds the level's optional help picture.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lh {

class FieldReader;

class PlayLevel : public Component {
public:
    // True when the level has a help picture.
    bool IsHelpPresented() const { return static_cast<bool>(_help); }
    // Shows or hides the help picture; opening without the application's focus waits for it.
    void OpenHelp(bool isOpen);
    GameObject* Help() const { return _help.Get(); }
    void SetHelp(GameObject* help) { _help = help; }
    bool IsApplicationFocus() const { return _isApplicationFocus; }

    // Prefab fields: "help" (object path of the help picture).
    void ReadTemplate(const FieldReader& f);

protected:
    void OnApplicationFocus(bool focused) override;

private:
    Routine OpenWhenFocused();

    Ref<GameObject> _help;
    bool _isApplicationFocus = true;
};

}  // namespace lh
