#pragma once
// Carries a player of the older game over: the legacy level records become solved and opened
// levels of the player model, coins are recomputed from the solved levels.
#include <vector>

#include "game/base/LevelsWorlds.h"

namespace lh {

class LevelData;
class PlayerGameModel;

class PlayerData2GameModel {
public:
    // The model must outlive this object.
    explicit PlayerData2GameModel(PlayerGameModel& playerGameModel) : _playerGameModel(playerGameModel) {}

    // Runs the whole migration from the loaded legacy records and saves the model.
    void Initialize();

private:
    // Records the world's open and done levels; returns the coins of the levels recorded.
    int UpdateLevelsData(LevelsWorlds world, const std::vector<LevelData>& levels);
    // Number of the last done record in array order; 0 when there is none.
    static int LastDoneLevel(const std::vector<LevelData>& levels);

    PlayerGameModel& _playerGameModel;
};

}  // namespace lh
