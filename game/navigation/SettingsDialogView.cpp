/*
 * Stores the two switches that the scene hands to the dialog.
 */
#include "game/navigation/SettingsDialogView.h"

#include "engine/ui/Toggle.h"

namespace lh {

void SettingsDialogView::SetToggles(Toggle* musicToggle, Toggle* soundToggle) {
    _musicToggle = musicToggle;
    _soundToggle = soundToggle;
}

}  // namespace lh
