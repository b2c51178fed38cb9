#pragma once
// Triangles for Renderer::DrawGeometry: line renderers, particles and the sprite shapes below.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

struct Vertex {
    Vec2 position;  // logical pixels
    Color color;    // multiplies the texture (or is the colour when untextured)
    Vec2 uv;        // 0..1 across the whole texture; values outside 0..1 do not repeat
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // three per triangle

    bool Empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Adds a quad a-b-c-d (in order around it) as two triangles.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const int base = int(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
};

}  // namespace engine
