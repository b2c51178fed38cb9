#pragma once
// Running colour cross-fades of graphics' tints (selectable transitions, toggle checkmarks),
// advanced once per frame by the UiSystem. One fade per graphic: a new one replaces it.
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace engine::ui {

class Graphic;

class UiFades {
public:
    void Start(Graphic& graphic, Color target, float duration, bool realTime);
    // Advances by the frame's game and real deltas (seconds).
    void Advance(float gameDelta, float realDelta);
    bool Running(const Graphic& graphic) const;
    size_t count() const { return fades_.size(); }

private:
    struct Fade {
        Ref<Graphic> graphic;
        Color from;
        Color to;
        float duration;
        float elapsed;
        bool realTime;
    };
    std::vector<Fade> fades_;
};

}  // namespace engine::ui
