#include "game/level/PlayLevel.h"

#include "engine/core/Log.h"
#include "engine/resources/FieldReader.h"

namespace lh {

void PlayLevel::OpenHelp(bool isOpen) {
    if (!_help) return;
    if (!isOpen || _isApplicationFocus) {
        _help->SetActive(isOpen);
        return;
    }
    StartRoutine(OpenWhenFocused());
}

void PlayLevel::ReadTemplate(const FieldReader& f) {
    f.Read("help", _help);
}

void PlayLevel::OnApplicationFocus(bool focused) {
    Log::Debug(focused ? "OnApplicationFocus True" : "OnApplicationFocus False");
    _isApplicationFocus = focused;
}

// Returning from a full-screen advertisement gives the focus back a few frames later.
Routine PlayLevel::OpenWhenFocused() {
    while (!_isApplicationFocus) co_await NextFrame{};
    if (_help) _help->SetActive(true);
}

}  // namespace lh
