/*
 * Turns the legacy records held by PlayerData into progress of the player model. Three worlds are
 * walked one after another and their coins summed; then the model's coins, open worlds and current
 * level are set before the closing save. PlayerData::LoadData must have run first: with empty
 * arrays the coins and the current level both become 0.
 */
#include "game/progress/legacy/PlayerData2GameModel.h"

#include <algorithm>
#include <cstdint>

#include "game/progress/PlayerGameModel.h"
#include "game/progress/legacy/PlayerData.h"

namespace lh {
namespace {

// The size check covers an array that is still empty because nothing was loaded.
bool FirstLevelDone(const std::vector<LevelData>& levels) {
    return levels.size() > 1 && levels[1].access() == LevelAccessType::done;
}

}  // namespace

void PlayerData2GameModel::Initialize() {
    const int64_t a = UpdateLevelsData(LevelsWorlds::simple, PlayerData::levelsData);
    const int64_t b = UpdateLevelsData(LevelsWorlds::underwater, PlayerData::underwaterLevelsData);
    const int64_t c = UpdateLevelsData(LevelsWorlds::space, PlayerData::spaceLevelsData);
    // Replaces the coins instead of adding to them. Each part fits an int but their sum may not,
    // hence the 64-bit sum and the clamp.
    _playerGameModel.Coins.SetValue(static_cast<int>(std::clamp<int64_t>(a + b + c, INT32_MIN, INT32_MAX)));
    if (FirstLevelDone(PlayerData::underwaterLevelsData))
        if (WorldGameModel* world = _playerGameModel.Worlds.GetWorld(LevelsWorlds::underwater))
            world->IsOpen.SetValue(true);
    if (FirstLevelDone(PlayerData::spaceLevelsData))
        if (WorldGameModel* world = _playerGameModel.Worlds.GetWorld(LevelsWorlds::space))
            world->IsOpen.SetValue(true);
    _playerGameModel.CurrentLevel = LastDoneLevel(PlayerData::levelsData);
    _playerGameModel.Save();
}

int PlayerData2GameModel::UpdateLevelsData(LevelsWorlds world, const std::vector<LevelData>& levels) {
    int64_t coins = 0;
    for (const LevelData& level : levels) {
        if (level.access() == LevelAccessType::open) _playerGameModel.OpenedLevels.Add(level.number, world);
        if (level.access() != LevelAccessType::done) continue;
        const SolvedLevelModel solved(world, level.number, level.stars(),
                                      _playerGameModel.LevelCoins(world, level.stars()));
        // Counts the coins AddLevel hands back, not the ones put into the record.
        coins += _playerGameModel.SolvedLevels.AddLevel(solved, 0).coins;
    }
    return static_cast<int>(std::clamp<int64_t>(coins, INT32_MIN, INT32_MAX));
}

int PlayerData2GameModel::LastDoneLevel(const std::vector<LevelData>& levels) {
    int last = 0;
    // A gap does not stop the search: with 1, 2 and 5 done the result is 5.
    for (const LevelData& level : levels)
        if (level.access() == LevelAccessType::done) last = level.number;
    return last;
}

}  // namespace lh
