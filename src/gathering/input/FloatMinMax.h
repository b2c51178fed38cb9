#pragma once
// A range of floats: allowed positions of a scrolled object, or a span to draw a value from.
namespace Dravik::Tessel {

struct FloatMinMax {
    float min = 0;
    float max = 0;

    // A uniformly drawn float from min to max, both included.
    float GetValue() const;
};

}  // namespace Dravik::Tessel
