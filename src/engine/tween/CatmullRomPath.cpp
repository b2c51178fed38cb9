/*
 * Turns waypoints into a polyline once, in the constructor, and answers later queries from it.
 * samples_ and lengths_ run in parallel, one running distance per sample, and waypointSamples_
 * holds indices into both. Queries turn a fraction into a distance and search lengths_, which is
 * what evens out the speed. Without points all three stay empty.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

Vec3 CatmullRomPath::Interpolate(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    // At t = 0 only p1 * 2 is left, and half of it is p1. At t = 1 the weights of p0, p1 and p3
    // cancel and p2 keeps 2, which gives p2.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

CatmullRomPath::CatmullRomPath(std::span<const Vec3> points, bool closed, int samplesPerSegment) {
    const int n = static_cast<int>(points.size());
    if (n == 0) return;
    samplesPerSegment = std::max(1, samplesPerSegment);
    samples_.push_back(points[0]);
    waypointSamples_.push_back(0);
    // Four points make 4 segments when closed and 3 when open; a single point makes none.
    const int segments = closed && n > 1 ? n : n - 1;
    // Open ends get a mirrored neighbour, so the curve leaves and reaches them straight on.
    auto at = [&](int i) -> Vec3 {
        // The second modulo handles negative indices: with n = 4, i = -1 gives -1, then 3.
        if (closed) return points[static_cast<size_t>(((i % n) + n) % n)];
        if (i < 0) return points[0] * 2 - points[std::min(1, n - 1)];
        if (i >= n) return points[n - 1] * 2 - points[std::max(0, n - 2)];
        return points[static_cast<size_t>(i)];
    };
    for (int s = 0; s < segments; ++s) {
        Vec3 p0 = at(s - 1), p1 = at(s), p2 = at(s + 1), p3 = at(s + 2);
        // Starts at 1 because the segment's first point was stored by the segment before it, or as
        // points[0].
        for (int k = 1; k < samplesPerSegment; ++k)
            samples_.push_back(
                Interpolate(p0, p1, p2, p3, static_cast<float>(k) / samplesPerSegment));
        samples_.push_back(p2);  // exactly the waypoint
        waypointSamples_.push_back(static_cast<int>(samples_.size()) - 1);
    }
    lengths_.reserve(samples_.size());
    lengths_.push_back(0);
    for (size_t i = 1; i < samples_.size(); ++i)
        lengths_.push_back(lengths_.back() + (samples_[i] - samples_[i - 1]).Length());
}

Vec3 CatmullRomPath::PointAt(float fraction) const {
    if (samples_.empty()) return {};
    float total = length();
    // Coinciding points give a length of 0, which could not be divided into fractions.
    if (samples_.size() == 1 || total <= 0) return fraction >= 1 ? samples_.back() : samples_[0];
    if (fraction <= 0) return samples_.front();
    if (fraction >= 1) return samples_.back();
    float distance = fraction * total;
    // Finds the first sample beyond the distance. With lengths 0, 2, 5 and distance 3, i is 2 and
    // t is (3 - 2) / 3.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    size_t i = static_cast<size_t>(std::distance(lengths_.begin(), it));
    // Keeps i - 1 and i valid if rounding puts the distance at the very end.
    i = std::clamp<size_t>(i, 1, samples_.size() - 1);
    float span = lengths_[i] - lengths_[i - 1];
    float t = span > 0 ? (distance - lengths_[i - 1]) / span : 1.f;
    return Vec3::Lerp(samples_[i - 1], samples_[i], t);
}

float CatmullRomPath::WaypointFraction(int index) const {
    if (index < 0 || index >= static_cast<int>(waypointSamples_.size()) || length() <= 0) return 0;
    return lengths_[static_cast<size_t>(waypointSamples_[static_cast<size_t>(index)])] / length();
}

}  // namespace engine
