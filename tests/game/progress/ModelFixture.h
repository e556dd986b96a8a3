#pragma once
// A player model over an in-memory store, with the legacy records unbound (an empty store).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/constructor/ContentUISettings.h"
#include "game/level/GameLevelsSettings.h"
#include "game/progress/PlayerGameModel.h"
#include "game/progress/legacy/PlayerData.h"
#include "tests/game/progress/MemorySaveLoad.h"

namespace lh {

// A small catalogue: two part groups and a skin group, one item with no pieces.
inline ContentUISettings TestCatalogue() {
    ContentUISettings c;
    c.Name = "Inventory";
    c.Groups.resize(3);
    c.Groups[0].PartType = PartType::Frame;
    c.Groups[0].Items.resize(1);
    c.Groups[0].Items[0].Name = "Frame2wSoft";
    c.Groups[0].Items[0].Count = 1;
    c.Groups[1].PartType = PartType::Wheel;
    c.Groups[1].Items.resize(2);
    c.Groups[1].Items[0].Name = "WheelType1";
    c.Groups[1].Items[0].Count = 2;
    c.Groups[1].Items[1].Name = "WheelType2";
    c.Groups[1].Items[1].Price = 300;
    c.Groups[2].PartType = PartType::Sticker;
    c.Groups[2].IsToggleMode = true;
    c.Groups[2].Items.resize(1);
    c.Groups[2].Items[0].Name = "Empty";
    c.Groups[2].Items[0].Count = 1;
    return c;
}

// simple pays 20 + 10 per star; underwater keeps the defaults; space is not listed.
inline GameLevelsSettings TestLevels() {
    GameLevelsSettings s;
    s.WorldLevelsSettings.resize(2);
    s.WorldLevelsSettings[0].World = LevelsWorlds::simple;
    s.WorldLevelsSettings[0].BaseCoins = 20;
    s.WorldLevelsSettings[0].CoinsPerStar = 10;
    s.WorldLevelsSettings[1].World = LevelsWorlds::underwater;
    return s;
}

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerData::SetStore(nullptr); }
    void TearDown() override { PlayerData::SetStore(nullptr); }

    std::unique_ptr<PlayerGameModel> MakeModel() {
        const GameLevelsSettings levels = TestLevels();
        return std::make_unique<PlayerGameModel>(store, std::vector<ContentUISettings>{TestCatalogue()},
                                                 &levels);
    }

    MemorySaveLoad store;
};

}  // namespace lh
