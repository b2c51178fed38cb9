#pragma once
// A colour that changes along 0..1 (a line from start to end): colour keys (with alpha) at
// times, blended linearly between neighbours and held beyond the first and last key.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White();
    float time = 0;  // 0..1
};

struct Gradient {
    std::vector<GradientColorKey> colorKeys{{Color::White(), 0}, {Color::White(), 1}};

    // White without keys.
    Color Evaluate(float time) const;
    // Every key takes `color` (times unchanged).
    void SetColor(Color color) {
        for (auto& key : colorKeys)
            key.color = color;
    }
};

}  // namespace engine
