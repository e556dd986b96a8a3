/*
 * Gives the settings dialog its fixed name and holds its two switches for the code that connects
 * them to the player's settings.
 */
#pragma once
// The lobby's settings dialog "Settings": the music and sound switches.
#include <string_view>

#include "engine/core/Ref.h"
#include "game/services/ConstructorDialogBase.h"

namespace lh {

class Toggle;

class SettingsDialogView : public ConstructorDialogBase {
public:
    static constexpr std::string_view Name = "Settings";

    // Naming itself on construction lets the dialog be looked up by the same constant.
    SettingsDialogView() { SetDialogName(std::string(Name)); }

    void SetToggles(Toggle* musicToggle, Toggle* soundToggle);
    // Null until SetToggles has supplied the switch, so callers check it.
    Toggle* MusicToggle() const { return _musicToggle.Get(); }
    Toggle* SoundToggle() const { return _soundToggle.Get(); }

private:
    Ref<Toggle> _musicToggle;
    Ref<Toggle> _soundToggle;
};

}  // namespace lh
