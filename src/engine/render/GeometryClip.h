#pragma once
// Cuts triangles to a rectangle, keeping what is drawn: a triangle partly outside is replaced by
// the polygon of its part inside (colour and texture coordinates interpolated along the cut
// edges), fanned into triangles; one wholly outside is dropped. The software renderer's cost of
// a triangle follows its whole area, so a sprite far larger than the screen (a zoomed-in
// background) would otherwise cost far more than the pixels it shows.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"

namespace engine {

// `vertices` and `indices` (three per triangle) in the rectangle's units. True when anything
// was cut (then the outputs hold the result), false when every triangle lies inside.
bool ClipTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                   const Rect& rect, std::vector<Vertex>& outVertices,
                   std::vector<int>& outIndices);

}  // namespace engine
