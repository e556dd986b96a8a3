#pragma once
// The older game's progress records: per-level entries and a few scalar entries of the plain
// preference store, all static. The current game reads them once to carry a player over, and
// keeps using the music, sound and gold-star entries and the one-time flags.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/EventNames.h"
#include "game/progress/legacy/BoolPrefs.h"
#include "game/progress/legacy/LastOpenedLevelType.h"
#include "game/progress/legacy/LevelData.h"

namespace lh {

class PlainStore;

class PlayerData {
public:
    static constexpr int maxCountLevels = 256;
    // Raised on the event bus when LoadData has read the records; no argument.
    static constexpr std::string_view eOnDataLoaded = EventNames::eOnDataLoaded;

    // Binds the preference store the records live in and forgets what was loaded from the one
    // before. Null leaves none: reads give defaults and writes go nowhere. It must outlive its use.
    static void SetStore(PlainStore* store);
    static PlainStore* Store() { return _store; }

    // Reads the four worlds' records (256 each, level 1 opened when closed) and the scalar
    // entries, sets lastOpenedLevel.level to 0 and raises eOnDataLoaded.
    static void LoadData();
    // True once LoadData has run for the bound store.
    static bool IsLoaded() { return _loaded; }

    // One array per world, empty until LoadData runs.
    static std::vector<LevelData> levelsData;
    static std::vector<LevelData> underwaterLevelsData;
    static std::vector<LevelData> spaceLevelsData;
    static std::vector<LevelData> sQuestLevelsData;
    // Never stored; LoadData sets its level to 0.
    static LastOpenedLevelType lastOpenedLevel;
    // "isNotClickedDecay": true until the player pressed the promotion button.
    static BoolPrefs& isNotClickedDecay();

    // The scalar entries: getters give the cached value, setters store it (no flush, except
    // goldStars, which flushes).
    static bool isRated() { return _isRated; }
    static void isRated(bool value);
    static bool isMusik() { return _isMusik; }
    static void isMusik(bool value);
    static bool isSound() { return _isSound; }
    static void isSound(bool value);
    static bool isMagnifier() { return _isMagnifier; }
    static void isMagnifier(bool value);
    static int goldStars() { return _goldStars; }
    static void goldStars(int value);
    static bool isUWLock() { return _isUWLock; }
    static void isUWLock(bool value);
    static bool isSpaceLock() { return _isSpaceLock; }
    static void isSpaceLock(bool value);
    static bool isSQuestLock() { return _isSQuestLock; }
    static void isSQuestLock(bool value);
    // True until the more-games dialog was opened; setting true stores 3, false changes nothing.
    static bool newInfoMoreGames() { return _newInfoMoreGamesTag != 3; }
    static void newInfoMoreGames(bool value);

    // Sum of stars over the records.
    static int StarsCount(const std::vector<LevelData>& levels);
    // Stars of all four worlds.
    static int AllPlayerStarsCount();
    // The text kept for a level, or empty.
    static std::string LoadLongLevel(int levelNumber);
    // Keeps a text for a level (no flush).
    static void SaveLongLevel(const std::string& data, int levelNumber);

private:
    static std::vector<LevelData> LoadWorld(LevelsWorlds world);
    static bool ReadBool(std::string_view key, bool missing);
    static void WriteBool(std::string_view key, bool& cache, bool value);

    static PlainStore* _store;
    static bool _loaded;
    static std::optional<BoolPrefs> _isNotClickedDecay;
    static bool _isRated;
    static bool _isMusik;
    static bool _isSound;
    static bool _isMagnifier;
    static int _goldStars;
    static bool _isUWLock;
    static bool _isSpaceLock;
    static bool _isSQuestLock;
    static int _newInfoMoreGamesTag;
};

}  // namespace lh
