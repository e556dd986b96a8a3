/*
 * Holds the older game's player records as static state in front of one preference store. SetStore
 * chooses the store and puts the cached values back to their defaults; LoadData then fills them
 * and announces that they are ready. Setters change the cached value first and then write it
 * through. With a null store, reads give defaults and changes stay in memory.
 */
#include "game/progress/legacy/PlayerData.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Str.h"
#include "engine/store/PlainStore.h"
#include "game/base/EventManager.h"

namespace lh {

std::vector<LevelData> PlayerData::levelsData;
std::vector<LevelData> PlayerData::underwaterLevelsData;
std::vector<LevelData> PlayerData::spaceLevelsData;
std::vector<LevelData> PlayerData::sQuestLevelsData;
LastOpenedLevelType PlayerData::lastOpenedLevel;

PlainStore* PlayerData::_store = nullptr;
bool PlayerData::_loaded = false;
std::optional<BoolPrefs> PlayerData::_isNotClickedDecay;
bool PlayerData::_isRated = false;
bool PlayerData::_isMusik = true;
bool PlayerData::_isSound = true;
bool PlayerData::_isMagnifier = false;
int PlayerData::_goldStars = 0;
bool PlayerData::_isUWLock = true;
bool PlayerData::_isSpaceLock = true;
bool PlayerData::_isSQuestLock = true;
int PlayerData::_newInfoMoreGamesTag = 0;

void PlayerData::SetStore(PlainStore* store) {
    _store = store;
    _loaded = false;
    // The level records hold a pointer to the store they were built with, so they are dropped here
    // rather than kept for the new one.
    levelsData.clear();
    underwaterLevelsData.clear();
    spaceLevelsData.clear();
    sQuestLevelsData.clear();
    lastOpenedLevel = {};
    // References handed out by isNotClickedDecay() end here; the next call builds the flag again
    // from the new store.
    _isNotClickedDecay.reset();
    _isRated = false;
    _isMusik = true;
    _isSound = true;
    _isMagnifier = false;
    _goldStars = 0;
    _isUWLock = true;
    _isSpaceLock = true;
    _isSQuestLock = true;
    _newInfoMoreGamesTag = 0;
}

std::vector<LevelData> PlayerData::LoadWorld(LevelsWorlds world) {
    std::vector<LevelData> levels;
    levels.reserve(maxCountLevels);
    // The index doubles as the level number, so numbers run from 0 to maxCountLevels - 1.
    for (int i = 0; i < maxCountLevels; ++i) {
        levels.emplace_back(i, _store);
        levels.back().Load(world);
    }
    return levels;
}

void PlayerData::LoadData() {
    levelsData = LoadWorld(LevelsWorlds::simple);
    underwaterLevelsData = LoadWorld(LevelsWorlds::underwater);
    spaceLevelsData = LoadWorld(LevelsWorlds::space);
    sQuestLevelsData = LoadWorld(LevelsWorlds::sQuest);
    _isRated = ReadBool("isRated", false);
    _isMusik = ReadBool("isMusik", true);
    _isSound = ReadBool("isSound", true);
    _isMagnifier = ReadBool("isMagnifier", false);
    _goldStars = _store ? _store->GetInt("goldStars", 0) : 0;
    _isUWLock = ReadBool("isUWLock", true);
    _isSpaceLock = ReadBool("isSpaceLock", true);
    _isSQuestLock = ReadBool("isSQuestLock", true);
    _newInfoMoreGamesTag = _store ? _store->GetInt("newInfoMoreGamesTag", 0) : 0;
    // Only the level is reset; the world last opened survives a reload.
    lastOpenedLevel.level = 0;
    // Set before the event is raised, so listeners find the data loaded and the caches filled.
    _loaded = true;
    EventManager::SetEvent(eOnDataLoaded);
}

BoolPrefs& PlayerData::isNotClickedDecay() {
    // Built on first use because the constructor reads the store at once, and no store is set yet
    // when the statics are initialized.
    if (!_isNotClickedDecay) _isNotClickedDecay.emplace(_store, "isNotClickedDecay");
    return *_isNotClickedDecay;
}

bool PlayerData::ReadBool(std::string_view key, bool missing) {
    if (!_store) return missing;
    return _store->GetInt(key, missing ? 1 : 0) == 1;  // only 1 counts as true
}

// Does not flush, unlike goldStars, so callers that need the flag on disk at once have to flush
// the store themselves.
void PlayerData::WriteBool(std::string_view key, bool& cache, bool value) {
    cache = value;
    if (_store) _store->SetInt(key, value ? 1 : 0);
}

void PlayerData::isRated(bool value) {
    WriteBool("isRated", _isRated, value);
}
void PlayerData::isMusik(bool value) {
    WriteBool("isMusik", _isMusik, value);
}
void PlayerData::isSound(bool value) {
    WriteBool("isSound", _isSound, value);
}
void PlayerData::isMagnifier(bool value) {
    WriteBool("isMagnifier", _isMagnifier, value);
}
void PlayerData::isUWLock(bool value) {
    WriteBool("isUWLock", _isUWLock, value);
}
void PlayerData::isSpaceLock(bool value) {
    WriteBool("isSpaceLock", _isSpaceLock, value);
}
void PlayerData::isSQuestLock(bool value) {
    WriteBool("isSQuestLock", _isSQuestLock, value);
}

void PlayerData::goldStars(int value) {
    _goldStars = value;
    if (!_store) return;
    _store->SetInt("goldStars", value);
    _store->Flush();
}

void PlayerData::newInfoMoreGames(bool value) {
    // Passing false changes nothing, so this setter cannot take back an earlier true.
    if (!value) return;
    _newInfoMoreGamesTag = 3;
    if (_store) _store->SetInt("newInfoMoreGamesTag", 3);
}

namespace {

// Stored values are used as read, so sums saturate instead of overflowing.
int Clamped(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

// Adds in 64 bits and clamps once at the end: 2147483647 and 5 stars give 2147483647 instead of
// wrapping to a negative count.
int PlayerData::StarsCount(const std::vector<LevelData>& levels) {
    int64_t stars = 0;
    for (const LevelData& level : levels) stars += level.stars();
    return Clamped(stars);
}

int PlayerData::AllPlayerStarsCount() {
    // Widening the first term makes the whole sum 64-bit; each world's count already fits an int,
    // so four of them cannot overflow it.
    return Clamped(int64_t(StarsCount(levelsData)) + StarsCount(underwaterLevelsData) +
                   StarsCount(spaceLevelsData) + StarsCount(sQuestLevelsData));
}

std::string PlayerData::LoadLongLevel(int levelNumber) {
    // The key's spelling must match the one in SaveLongLevel, and changing it would leave texts
    // already stored out of reach. A missing text and a null store both give an empty string.
    return _store ? _store->GetString(Cat("longLevelsDtataTag", levelNumber), "") : std::string();
}

void PlayerData::SaveLongLevel(const std::string& data, int levelNumber) {
    if (_store) _store->SetString(Cat("longLevelsDtataTag", levelNumber), data);
}

}  // namespace lh
