#pragma once
// A smooth path through points (a uniform Catmull-Rom spline in 3D), sampled into a polyline so
// that a tween moves along it at an even speed. Every point lies on the path.
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    // `closed` adds a segment from the last point back to the first. Each segment is cut into
    // `samplesPerSegment` straight pieces (at least 1).
    CatmullRomPath(std::span<const Vec3> points, bool closed, int samplesPerSegment = 10);

    // The point at `fraction` (0..1) of the path's length.
    Vec3 PointAt(float fraction) const;
    float length() const { return lengths_.empty() ? 0.f : lengths_.back(); }
    // Where waypoint `index` lies, as a fraction of the length.
    float WaypointFraction(int index) const;
    const std::vector<Vec3>& samples() const { return samples_; }

    // The curve between p1 (t = 0) and p2 (t = 1), shaped by their neighbours p0 and p3.
    static Vec3 Interpolate(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

private:
    std::vector<Vec3> samples_;
    std::vector<float> lengths_;  // distance along the path at each sample
    std::vector<int> waypointSamples_;
};

}  // namespace engine
