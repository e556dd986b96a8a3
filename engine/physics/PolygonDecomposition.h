#pragma once
// Cuts a simple polygon into convex pieces: ear-clipping triangulation, then neighbouring
// pieces merged while the union stays convex and small enough.
#include <vector>

#include "engine/base/Math.h"

namespace lh {

// Convex pieces (counter-clockwise) of at most maxVertices each. Repeated and collinear points
// are dropped; a path with no area gives no pieces.
std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& path, int maxVertices = 8);

}  // namespace lh
