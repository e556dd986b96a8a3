/*
 * Mirrors one level's access and stars between memory and the preference store. Load must run
 * first, because it sets the world from which Keys builds the key names. The setters then update
 * memory and, given a store and a world with keys, write and flush at once.
 */
#include "game/progress/legacy/LevelData.h"

#include "engine/base/Str.h"
#include "engine/store/PlainStore.h"

namespace lh {

bool LevelData::Keys(std::string& accessKey, std::string& starsKey) const {
    const char* prefix = nullptr;
    switch (world) {
        case LevelsWorlds::simple:
            prefix = "";
            break;
        case LevelsWorlds::underwater:
            prefix = "uw";
            break;
        case LevelsWorlds::space:
            prefix = "sp";
            break;
        case LevelsWorlds::sQuest:
            prefix = "sq";
            break;
        default:
            return false;
    }
    // Level 7 of underwater gives uwLevelAccess7 and uwLevelStars7; simple has no prefix, giving
    // LevelAccess7.
    accessKey = Cat(prefix, "LevelAccess", number);
    starsKey = Cat(prefix, "LevelStars", number);
    return true;
}

void LevelData::access(LevelAccessType value) {
    _access = value;
    std::string accessKey, starsKey;
    if (!_store || !Keys(accessKey, starsKey)) return;
    _store->SetInt(accessKey, static_cast<int>(value));
    _store->Flush();
}

void LevelData::stars(int value) {
    _stars = value;
    std::string accessKey, starsKey;
    if (!_store || !Keys(accessKey, starsKey)) return;
    _store->SetInt(starsKey, value);
    _store->Flush();
}

void LevelData::Load(LevelsWorlds world) {
    this->world = world;
    std::string accessKey, starsKey;
    if (!Keys(accessKey, starsKey)) return;
    _access = static_cast<LevelAccessType>(_store ? _store->GetInt(accessKey, 0) : 0);
    // Goes through the setter, so a load can write to the store; without a store level 1 is opened
    // in memory only.
    if (_access == LevelAccessType::close && number == 1) access(LevelAccessType::open);
    _stars = _store ? _store->GetInt(starsKey, 0) : 0;
}

}  // namespace lh
