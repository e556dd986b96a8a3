#pragma once
// Draws a legacy level's recorded hint as white lines above the level (sorting order 11): one
// copy of the drawn-line template per recorded stroke, tagged "HelpLines", its caps hidden, its
// body kinematic, its curve smoothed like a player's stroke.
#include <memory>

#include "engine/base/Math.h"
#include "game/base/LevelsWorlds.h"
#include "game/base/Singleton.h"
#include "game/hints/LineRecord.h"

namespace lh {

class Prefab;

class DrawHelpLines : public Singleton<DrawHelpLines> {
public:
    static constexpr const char* HelpLinesTag = "HelpLines";
    static constexpr int SortingOrder = 11;

    std::shared_ptr<const Prefab> DrawLinePrefab;
    float width = 0.2f;
    Color color = Color::White();
    float bezierScale = 0.25f;

    // Reads the level's hint into the scene's recorder and draws each of its strokes.
    void Draw(int level, LevelsWorlds world);
    void DrawLine(const LineRecord& record);
};

}  // namespace lh
