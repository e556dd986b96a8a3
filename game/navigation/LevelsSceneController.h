#pragma once
// The level slider screen around the slider: the current world's stars, the coins, the world's
// background colour and the way back to the world map; an open level chosen on the slider
// becomes the current level and is played.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace lh {

class ISceneLoader;
class LevelsSceneUI;
class PlayerGameModel;
class SliderController;
class SliderPanelLevelIconUI;
struct WorldsSettings;

class LevelsSceneController : public IInitializable, public IDisposable {
public:
    // The screen is held weakly; the rest must outlive the controller.
    LevelsSceneController(LevelsSceneUI& ui, SliderController& slider, PlayerGameModel& playerGameModel,
                          ISceneLoader& sceneLoader, const WorldsSettings& worldsSettings);

    void Initialize() override;
    // Removes the return route and stops listening to the slider.
    void Dispose() override;

private:
    void LevelIconSelected(SliderPanelLevelIconUI* icon);
    void Return();

    Ref<LevelsSceneUI> _ui;
    SliderController& _slider;
    PlayerGameModel& _playerGameModel;
    ISceneLoader& _sceneLoader;
    const WorldsSettings& _worldsSettings;
    Event<SliderPanelLevelIconUI*>::Id _selectedHandler = 0;
    Event<>::Id _returnHandler = 0;
};

}  // namespace lh
