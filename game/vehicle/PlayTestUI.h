#pragma once
// The test drive's canvas: it holds the drive screen.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicle/InGameScreen.h"

namespace lh {

class PlayTestUI : public Component {
public:
    void SetInGameScreen(InGameScreen* screen) { _inGameScreen = screen; }
    InGameScreen* GetInGameScreen() const { return _inGameScreen.Get(); }

private:
    Ref<InGameScreen> _inGameScreen;
};

}  // namespace lh
