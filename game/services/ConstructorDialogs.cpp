/*
 * Keeps a scene's dialogs in a map by name, filled once in Awake from the dialog list, and
 * forwards ShowDialog to the dialog found there.
 */
#include "game/services/ConstructorDialogs.h"

#include "engine/core/Assert.h"
#include "engine/resources/FieldReader.h"
#include "game/services/ConstructorDialogBase.h"

namespace lh {

// The list and the dialogs' names must be set before this runs, as later changes do not reach the
// map. Empty references are skipped, and of two dialogs with the same name the later one wins.
void ConstructorDialogs::Awake() {
    for (const Ref<ConstructorDialogBase>& dialog : _dialogList)
        if (dialog) _dialogs[dialog->DialogName()] = dialog;
}

bool ConstructorDialogs::HasDialog(const std::string& name) const {
    return GetDialog(name) != nullptr;
}

ConstructorDialogBase* ConstructorDialogs::GetDialog(const std::string& name) const {
    auto it = _dialogs.find(name);
    return it == _dialogs.end() ? nullptr : it->second.Get();
}

ConstructorDialogBase* ConstructorDialogs::ShowDialog(const std::string& name, const DialogArgs& args,
                                                      DialogCallback callback) {
    ConstructorDialogBase* dialog = GetDialog(name);
    LH_ASSERT(dialog && "ShowDialog: the scene has no dialog of that name");
    // If execution gets past the assertion, the caller receives null and the callback is never
    // called.
    if (!dialog) return nullptr;
    dialog->Show(args, std::move(callback));
    return dialog;
}

void ConstructorDialogs::ReadTemplate(const FieldReader& f) {
    f.Read("dialogList", _dialogList);
}

}  // namespace lh
