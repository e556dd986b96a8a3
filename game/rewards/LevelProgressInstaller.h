#pragma once
// The level scene's installer of the progress strip's controller (an Installer): binds
// LevelProgressControllerUI with the scene's container, when the game's level settings exist.
#include "engine/core/Ref.h"

namespace lh {

class DiContainer;
class LevelProgressUI;

class LevelProgressInstaller {
public:
    explicit LevelProgressInstaller(LevelProgressUI* strip) : _strip(strip) {}

    void operator()(DiContainer& container) const;

private:
    Ref<LevelProgressUI> _strip;
};

}  // namespace lh
