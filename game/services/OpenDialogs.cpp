/*
 * Keeps raw pointers to dialogs, the latest shown at the back; a dialog must be removed before it
 * is destroyed, because Top dereferences the entries.
 */
#include "game/services/OpenDialogs.h"

#include <algorithm>

#include "game/services/ConstructorDialogBase.h"

namespace lh {

void OpenDialogs::Add(ConstructorDialogBase* dialog) {
    // Keeps a dialog from being listed twice.
    Remove(dialog);
    _shown.push_back(dialog);
}

void OpenDialogs::Remove(const ConstructorDialogBase* dialog) {
    std::erase(_shown, dialog);
}

ConstructorDialogBase* OpenDialogs::Top() const {
    for (auto it = _shown.rbegin(); it != _shown.rend(); ++it)
        if ((*it)->IsOpen()) return *it;
    return nullptr;
}

}  // namespace lh
