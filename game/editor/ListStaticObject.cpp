/*
 * Makes a palette button's click add a new shape: the template is instantiated, passed to
 * MakeEditable and then selected in the editor.
 */
#include "game/editor/ListStaticObject.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"
#include "game/editor/EditorController.h"

namespace lh {

void ListStaticObject::Start() {
    if (auto* button = GetComponent<Button>()) button->OnClick.Add([this] { OnClick(); });
}

GameObject* ListStaticObject::OnClick() {
    if (!sObjectPref) return nullptr;
    GameObject* go = Instantiate(*sObjectPref, scene(), nullptr, {0, 0, -1});
    if (!go) return nullptr;
    EditorController::MakeEditable(*go, prefabPath);
    if (EditorController* editor = EditorController::instance(scene())) {
        // FindObjectAt sets this flag for a touched shape; a new shape skips that pick, so it is
        // set here before SelectObject.
        editor->notChangeable = go->CompareTag(EditorController::NotChangeableTag);
        editor->SelectObject(go);
    }
    return go;
}

}  // namespace lh
