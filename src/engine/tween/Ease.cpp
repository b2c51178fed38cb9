/*
 * Computes easing curves from a clamped time, with EaseValue choosing the formula and the helpers
 * above it doing the longer ones. Many curves are built from another by mirroring: an Out curve is
 * 1 minus the In curve of 1 - t, and an InOut curve joins two half-size copies at 0.5. Where a
 * formula does not land exactly on 0 or 1, the end value is returned directly. Nothing is stored
 * between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Repeated multiplication for whole n; an n of 1 or less returns t itself.
float Pow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i)
        r *= t;
    return r;
}
float InPow(float t, int n) {
    return Pow(t, n);
}
float OutPow(float t, int n) {
    return 1 - Pow(1 - t, n);
}
float InOutPow(float t, int n) {
    // With n = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125, and t = 0.75 gives the mirrored 0.875.
    return t < 0.5f ? Pow(2 * t, n) / 2 : 1 - Pow(2 - 2 * t, n) / 2;
}

// Four parabolas of equal curvature. Each meets the next at 1: the first ends at t = 1 / d, where
// n * t * t is 7.5625 / 7.5625. The added constants 0.75, 0.9375 and 0.984375 are the low points
// of the three bounces, so they belong with the shifts beside them.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The phase shift that makes an elastic curve of amplitude `a` start at 0.
float ElasticShift(float& a, float p) {
    // `a` is a reference, so the raised amplitude also reaches the caller's formula. asin(1 / a)
    // is undefined for a below 1; at exactly 1 it gives a quarter period, the value returned here.
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    return p / kTwoPi * std::asin(1 / a);
}

float InElastic(float t, float a, float p) {
    // The ends are returned directly because the formula misses them slightly: its envelope is
    // still 2^-10, about 0.001, at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p <= 0) p = 0.3f;
    float s = ElasticShift(a, p);
    t -= 1;
    return -(a * std::exp2(10 * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p <= 0) p = 0.3f;
    float s = ElasticShift(a, p);
    return a * std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (p <= 0) p = 0.45f;
    float s = ElasticShift(a, p);
    // Maps time to -1..1 so that the halves meet at 0. There the wave is -1, and both formulas
    // below give 0.5.
    t = 2 * t - 1;
    float wave = a * std::sin((t - s) * kTwoPi / p);
    if (t < 0) return -0.5f * std::exp2(10 * t) * wave;
    return 0.5f * std::exp2(-10 * t) * wave + 1;
}

float InBack(float t, float s) {
    // Negative while t is below s / (s + 1), about 0.63 for s = 1.70158; that is the pull back
    // before the start.
    return t * t * ((s + 1) * t - s);
}
float OutBack(float t, float s) {
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
float InOutBack(float t, float s) {
    // Each half is scaled down by two, which would halve the overshoot as well. The larger s makes
    // up for it: 1.70158 becomes about 2.595, and the overshoot stays near 10%.
    s *= 1.525f;
    if (t < 0.5f) {
        t *= 2;
        return t * t * ((s + 1) * t - s) / 2;
    }
    t = 2 * t - 2;
    return (t * t * ((s + 1) * t + s) + 2) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period) {
    // The circular curves rely on this too: a t outside 0..1 would put a negative number under
    // their square roots.
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            // The float cosine of kHalfPi is not exactly 0, so the end is returned as 1.
            return t >= 1 ? 1 : 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return t >= 1 ? 1 : std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return t >= 1 ? 1 : (1 - std::cos(kPi * t)) / 2;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // Without the test, t = 0 would give 2^-10 instead of 0.
            return t <= 0 ? 0 : std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::InElastic:
            return InElastic(t, overshootOrAmplitude, period);
        case Ease::OutElastic:
            return OutElastic(t, overshootOrAmplitude, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshootOrAmplitude, period);
        case Ease::InBack:
            return InBack(t, overshootOrAmplitude);
        case Ease::OutBack:
            return OutBack(t, overshootOrAmplitude);
        case Ease::InOutBack:
            return InOutBack(t, overshootOrAmplitude);
        case Ease::InBounce:
            // OutBounce played backwards and upside down, so the small bounces come first.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which then acts as Linear.
    return t;
}

}  // namespace engine
