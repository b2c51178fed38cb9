#pragma once
// A ray from a point along a direction, and an infinite plane, for picking points of the world
// under the pointer (a camera ray against the ground plane z = 0).
#include <cmath>

#include "engine/math/Vector.h"

namespace engine {

inline constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};  // unit length

    // The point `distance` along the ray (negative distances lie behind the origin).
    constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal{0, 0, -1};  // unit length
    float distance = 0;     // the plane holds the points p with Dot(normal, p) + distance == 0

    // The plane through `point` facing `normal` (normalised here).
    static Plane FromNormalAndPoint(Vec3 normal, Vec3 point) {
        float length = normal.Length();
        Vec3 n = length > 0 ? normal / length : Vec3{0, 0, -1};
        return {n, -Dot(n, point)};
    }

    // Where `ray` meets the plane: `enter` is the signed distance along the ray, set even when
    // the plane lies behind the ray (then false). Parallel rays give false with `enter` 0.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Dot(ray.direction, normal);
        if (std::fabs(along) < 1e-7f) {
            enter = 0;
            return false;
        }
        enter = (-Dot(ray.origin, normal) - distance) / along;
        return enter > 0;
    }

    float GetDistanceToPoint(Vec3 point) const { return Dot(normal, point) + distance; }
};

}  // namespace engine
