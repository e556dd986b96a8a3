#pragma once
// The level slider's UI installer: binds the scene's SliderUI and LevelsSceneUI as instances.
#include "engine/core/Ref.h"

namespace lh {

class DiContainer;
class LevelsSceneUI;
class SliderUI;

class LevelsSceneUIInstaller {
public:
    LevelsSceneUIInstaller(SliderUI* sliderUI, LevelsSceneUI* levelsSceneUI)
        : _sliderUI(sliderUI), _levelsSceneUI(levelsSceneUI) {}

    // Installs into the slider scene's container (an Installer).
    void operator()(DiContainer& container) const;

private:
    Ref<SliderUI> _sliderUI;
    Ref<LevelsSceneUI> _levelsSceneUI;
};

}  // namespace lh
