#pragma once
// Where a laid-out child ended up, for the layout tests.
#include <ostream>

#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::testing {

// The child's rect measured from the group's top-left corner, y down, in screen units.
inline Rect Placement(GameObject& group, GameObject& child) {
    auto g = Rt(group).GetWorldCorners();
    auto c = Rt(child).GetWorldCorners();
    return {c[1].x - g[1].x, g[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

inline bool Close(const Rect& a, const Rect& b, float tolerance = 0.05f) {
    auto near = [&](float x, float y) { return x - y <= tolerance && y - x <= tolerance; };
    return near(a.x, b.x) && near(a.y, b.y) && near(a.width, b.width) && near(a.height, b.height);
}

}  // namespace engine::ui::testing

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}
}  // namespace engine
