#pragma once
// The level scene's controller of the progress strip and the level gifts: when the win dialog
// activates the strip it numbers the icons from the level just won, marks the gifted levels,
// plays the reached effects and, for a gift not taken yet, opens the gift's dialog after a
// second. The gift objects are made from their templates for this scene and live with it.
#include <map>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "game/base/LevelsWorlds.h"

namespace lh {

class DiContainer;
struct GameLevelsSettings;
class LevelGift;
class LevelProgressUI;
class LevelsSettings;
class PlayerGameModel;
class Resources;
struct GiftLevelSettings;

class LevelProgressControllerUI : public IInitializable, public IDisposable {
public:
    // The strip is held weakly; the rest must outlive the controller (the container is the
    // level scene's).
    LevelProgressControllerUI(LevelProgressUI& strip, PlayerGameModel& playerGameModel,
                              const GameLevelsSettings& gameLevelsSettings,
                              const LevelsSettings& levelsSettings, DiContainer& container,
                              Resources& resources);

    void Initialize() override;
    void Dispose() override;

    // The gift entry of that level of the current world, or null.
    const GiftLevelSettings* FindProgressGift(int levelNumber) const;
    // The gift opened in the win dialog, or null.
    LevelGift* OpenedGift() const { return _opened.Get(); }

private:
    void UIActivated();
    void InitializeIcons(int curLevel, int maxLevelNumber);
    Routine ShowEffectsAsync();
    Routine ApplyGiftAsync(int curLevel, LevelsWorlds world);
    // This scene's gift object of the level, made on first use; null when it has none.
    LevelGift* SceneGift(int levelNumber);
    bool StripShown() const;

    Ref<LevelProgressUI> _strip;
    PlayerGameModel& _playerGameModel;
    const GameLevelsSettings& _gameLevelsSettings;
    const LevelsSettings& _levelsSettings;
    DiContainer& _container;
    Resources& _resources;
    std::map<int, Ref<LevelGift>> _gifts;
    Ref<LevelGift> _opened;
    Event<>::Id _activatedRoute = 0;
};

}  // namespace lh
