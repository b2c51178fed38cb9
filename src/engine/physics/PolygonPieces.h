#pragma once
// Splits a simple polygon into convex pieces Box2D takes: the polygon itself when it is convex
// and has at most `maxVertices` corners, else triangles (ear clipping). Corners closer than
// `weld` are merged; pieces with no area are dropped, so nothing degenerate reaches Box2D.
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> points, int maxVertices, float weld);

}  // namespace engine
