#pragma once
// One object of a level snapshot: where it was, how it was turned, what it is and, for a line,
// the points of its stroke. The line body builder rebuilds a line from this record.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/drawing/GOType.h"
#include "game/drawing/LinePoint.h"

namespace lh {

struct SaveGameObject {
    // World position of the object's origin.
    float x = 0;
    float y = 0;
    // Degrees about z, in [0, 360).
    float rotation = 0;
    GOType type = GOType::line;
    // The object's RestorebleObject id; 0 for lines.
    int64_t id = 0;
    // A line's stroke points in stroke order; absent for the other kinds.
    std::optional<std::vector<LinePoint>> points;
    // The live object; never part of the snapshot text.
    Ref<GameObject> handle;

    // points = (v.x, v.y) of every point, in order.
    void AddPoints(const std::vector<Vec3>& vPoints);
    // The points as (x, y, 0), in order; empty when there are none.
    std::vector<Vec3> GetLinePoints() const;
};

}  // namespace lh
