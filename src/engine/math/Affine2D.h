#pragma once
// A 2D affine transform (rotation, scale, shear and translation) as a 2x3 matrix:
//   x' = a*x + c*y + tx,  y' = b*x + d*y + ty
#include <cmath>
#include <numbers>

#include "engine/math/Vector.h"

namespace engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise rotation in degrees (y axis up).
    static Affine2D Rotate(float degrees) {
        float r = degrees * std::numbers::pi_v<float> / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation * rotation * scale: the usual local-to-parent transform.
    static Affine2D TRS(Vec2 t, float degrees, Vec2 s) {
        return Translate(t) * Rotate(degrees) * Scale(s);
    }

    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D Inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {};
        float id = 1 / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    // Rotation in degrees and the scale of each axis, for objects that read them back.
    float RotationDegrees() const { return std::atan2(b, a) * 180.f / std::numbers::pi_v<float>; }
    Vec2 AxisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

}  // namespace engine
