#pragma once
// What a physics query found, and which colliders it may find. World units throughout.
#include <string>

#include "engine/math/Vector.h"

namespace engine {

class Collider;

struct RaycastHit2D {
    Collider* collider = nullptr;  // valid for the frame of the query only
    Vec2 point{};                  // where the ray meets the shape
    Vec2 normal{};                 // the shape's outward normal there, unit length
    float distance = 0;            // from the ray's start
    float fraction = 0;            // of the segment's length, 0 to 1

    explicit operator bool() const { return collider != nullptr; }
};

struct QueryFilter {
    std::string tag;                   // only colliders whose object carries it; empty: any
    bool includeTriggers = true;       // trigger colliders count as hits
    const Collider* ignore = nullptr;  // e.g. the caster's own collider
};

}  // namespace engine
