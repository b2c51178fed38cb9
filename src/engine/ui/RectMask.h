#pragma once
// Clips the graphics below its object to its rect (the rect's screen bounds when rotated), for
// drawing and for pointer events. Nested masks intersect. The object's own graphic is not
// clipped by its own mask.
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class RectMask : public UiBehaviour {
public:
    RectMask() : UiBehaviour(Kind::RectMask) {}
    std::string typeName() const override { return "RectMask"; }
};

}  // namespace engine::ui
