#pragma once
// Weighted sums of recorded values, for blends between states: integers and enumeration members
// are rounded to the nearest integer after scaling; floats, doubles, vectors and colours scale
// component-wise; a flag counts as true from a weight of 0.5. Other types (texts, rectangles,
// 64-bit integers, references) do not scale.
#include "core/visual_state/VSValue.h"

namespace vask::vs2 {

class VSValueBlend {
public:
    static bool Scales(const VSTypeInfo& type);
    // `value` of type `type` scaled by `weight`. An unsupported type logs "Type: <type> is NOT
    // supported, will return <value>" and gives the value unscaled.
    static VSValue Scale(const VSValue& value, float weight, const VSTypeInfo& type);
    // Adds a scaled term to `sum` (none starts the sum); terms of other types are ignored.
    static void Add(VSValue& sum, const VSValue& term);
};

}  // namespace vask::vs2
