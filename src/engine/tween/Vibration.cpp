/*
 * Computes offsets from normalised time without keeping any state. A punch is a closed formula
 * that can be evaluated at any moment; a shake draws its random corners once with ShakeOffsets,
 * and ShakeOffsetAt then samples that same list for the whole shake.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

Vec3 PunchOffset(Vec3 punch, float t, float duration, const PunchSettings& settings) {
    if (t <= 0 || t >= 1) return {};
    // Rounded to whole waves so the sine is back at zero when t reaches 1. A vibrato of 10 over
    // 0.04 seconds rounds to 0 and is raised to 1.
    int swings = std::max(1, static_cast<int>(std::lround(settings.vibrato * duration)));
    float elasticity = std::clamp(settings.elasticity, 0.f, 1.f);
    // `swings` full waves: out towards the punch, then back past rest, each weaker than the last.
    float wave = std::sin(2 * kPi * static_cast<float>(swings) * t);
    // With one swing and elasticity 0.5, t = 0.25 gives 0.75 of the punch and t = 0.75 gives
    // -0.125.
    if (wave < 0) wave *= elasticity;
    return punch * (wave * (1 - t));
}

std::vector<Vec3> ShakeOffsets(Vec3 strength, float duration, const ShakeSettings& settings,
                               Random& random) {
    // At least two pieces, so there is a corner between the two zero ends.
    int pieces = std::max(2, static_cast<int>(std::lround(settings.vibrato * duration)));
    float randomness = std::clamp(settings.randomness, 0.f, 180.f);
    std::vector<Vec3> corners;
    corners.reserve(static_cast<size_t>(pieces) + 1);
    corners.push_back({});
    float angle = random.Range(0.f, 360.f);
    for (int i = 1; i < pieces; ++i) {
        if (i > 1) angle += 180 + random.Range(-randomness, randomness);
        float radians = angle * kPi / 180;
        // With 4 pieces the inner corners get 0.75, 0.5 and 0.25 of the strength.
        float fade = settings.fadeOut ? 1 - static_cast<float>(i) / pieces : 1.f;
        float c = std::cos(radians), s = std::sin(radians);
        corners.push_back(Vec3{strength.x * c, strength.y * s, strength.z * c} * fade);
    }
    corners.push_back({});
    return corners;
}

Vec3 ShakeOffsetAt(const std::vector<Vec3>& corners, float t) {
    if (corners.size() < 2 || t <= 0 || t >= 1) return {};
    float position = t * static_cast<float>(corners.size() - 1);
    // Five corners at t = 0.6 give position 2.4: 0.4 of the way from corner 2 to corner 3. The cap
    // keeps i + 1 in range if rounding lifts the position to the last corner.
    size_t i = std::min(static_cast<size_t>(position), corners.size() - 2);
    return Vec3::Lerp(corners[i], corners[i + 1], position - static_cast<float>(i));
}

}  // namespace engine
