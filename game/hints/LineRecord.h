#pragma once
// One recorded stroke: its accepted points in stroke order, z = 0, as the drawing reported them.
#include <vector>

#include "engine/base/Math.h"

namespace lh {

struct LineRecord {
    std::vector<Vec3> line;
};

}  // namespace lh
