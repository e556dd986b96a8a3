#pragma once
// Cuts a simple polygon into convex pieces: ear-clipping triangulation, then neighbouring
// pieces merged while the union stays convex and small enough. A shape known as a chain of
// convex pieces (a band around a polyline) is covered by merging the chain instead.
#include <vector>

#include "engine/base/Math.h"

namespace lh {

// Convex pieces (counter-clockwise) of at most maxVertices each. Repeated and collinear points
// are dropped; a path with no area gives no pieces.
std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& path, int maxVertices = 8);

// Covers the union of a chain of convex pieces (neighbours next to each other in the list, any
// winding) with fewer ones: each run of neighbours becomes its convex hull (counter-clockwise,
// at most maxVertices) as long as the hull reaches no further than `tolerance` outside the
// union of all the pieces. Pieces without area are left out.
std::vector<std::vector<Vec2>> MergeConvexChain(const std::vector<std::vector<Vec2>>& pieces, int maxVertices,
                                                float tolerance);

}  // namespace lh
