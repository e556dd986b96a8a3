#pragma once
// One level of one world in the older game's records: its access and stars, each under its
// own preference key (prefix of the world + level number).
#include <string>

#include "game/base/LevelsWorlds.h"
#include "game/progress/legacy/LevelAccessType.h"

namespace lh {

class PlainStore;

class LevelData {
public:
    // A record of the store (null: reads give defaults, writes go nowhere), which must outlive it.
    LevelData(int number, PlainStore* store) : number(number), _store(store) {}

    // The level number, equal to the record's index in its world's array.
    int number;
    // Set by Load.
    LevelsWorlds world = LevelsWorlds::simple;

    LevelAccessType access() const { return _access; }
    // Stores the value under the world's access key and flushes the store.
    void access(LevelAccessType value);
    int stars() const { return _stars; }
    // Stores the value under the world's stars key and flushes the store.
    void stars(int value);

    // Reads access and stars of the world's keys; level 1 found closed is opened (and written).
    // A world without keys (outside 0 to 3) only sets world.
    void Load(LevelsWorlds world);

private:
    // False for worlds without keys.
    bool Keys(std::string& accessKey, std::string& starsKey) const;

    PlainStore* _store;
    LevelAccessType _access = LevelAccessType::close;
    int _stars = 0;
};

}  // namespace lh
