/*
 * Computes eased values as pure functions with no shared state, so calls may come in any order.
 * The formulas scale a shaped time by the change, end - start, and add start. The in-out curves
 * other than sine work in two halves that meet at the midpoint. The in and in-out bounce curves
 * are built from easeOutBounce, and the elastic curves share one sine helper. GetEasingFunction
 * turns an enum value into a pointer to one of these functions, for the caller to sample. Spring
 * alone clamps its time; for the others the caller keeps it in range.
 */
#include "core/visual_state/EaseCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vask::vs2 {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// In units of normalised time, so about 3.3 swings fit between 0 and 1.
constexpr float kElasticPeriod = 0.3f;
// With the amplitude equal to the change, the elastic curves start a quarter period late.
constexpr float kElasticPhase = kElasticPeriod / 4;

// The phase makes the wave exactly -1 at t = 0, which lets easeOutElastic begin at start: -change
// + change + start.
float ElasticWave(float t) {
    return std::sin((t - kElasticPhase) * (2 * kPi) / kElasticPeriod);
}

}  // namespace

float EaseCurves::linear(float start, float end, float value) {
    return start + (end - start) * value;
}

// When the direct way is longer than half a turn, the angle goes through 0/360 instead. From 350
// to 10 the difference is -340, so the span is (360 - 350) + 10 = 20 and the midpoint is 360. The
// result is not wrapped: that example ends at 370, and 10 to 350 ends at -10. Only one turn is
// corrected, so both angles should lie within the same 0 to 360 range.
float EaseCurves::clerp(float start, float end, float value) {
    constexpr float kFull = 360, kHalf = 180;
    if (end - start < -kHalf) return start + ((kFull - start) + end) * value;
    if (end - start > kHalf) return start - ((kFull - end) + start) * value;
    return start + (end - start) * value;
}

float EaseCurves::spring(float start, float end, float value) {
    // Above 1 the base 1 - v would be negative, and pow with the exponent 2.2 would give NaN.
    const float v = std::clamp(value, 0.f, 1.f);
    // The sine term fades out as v nears 1, leaving exactly 1 there; on the way the curve passes
    // the end, for example about 1.05 at v = 0.5.
    const float shaped =
        (std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f) + v) *
        (1 + 1.2f * (1 - v));
    return start + (end - start) * shaped;
}

float EaseCurves::easeInQuad(float start, float end, float value) {
    return (end - start) * value * value + start;
}

float EaseCurves::easeOutQuad(float start, float end, float value) {
    return -(end - start) * value * (value - 2) + start;
}

float EaseCurves::easeInOutQuad(float start, float end, float value) {
    const float change = end - start;
    value *= 2;
    if (value < 1) return change / 2 * value * value + start;
    // The second half now runs from 0 to 1 again. A time of 0.75 becomes 1.5, then 0.5, and gives
    // 0.875 of the change.
    value -= 1;
    return -change / 2 * (value * (value - 2) - 1) + start;
}

float EaseCurves::easeInCubic(float start, float end, float value) {
    return (end - start) * value * value * value + start;
}

float EaseCurves::easeOutCubic(float start, float end, float value) {
    // Moves the time to -1..0, where the cube rises from -1 to 0; adding 1 gives 0..1. At 0.5 this
    // is 1 - 0.125 = 0.875.
    value -= 1;
    return (end - start) * (value * value * value + 1) + start;
}

float EaseCurves::easeInOutCubic(float start, float end, float value) {
    const float change = end - start;
    value *= 2;
    if (value < 1) return change / 2 * value * value * value + start;
    // Subtracting 2, not 1 as in the quad curve, puts the second half at -1..0, so the sum below
    // goes from 1 to 2 and the result from the midpoint to end.
    value -= 2;
    return change / 2 * (value * value * value + 2) + start;
}

float EaseCurves::easeInQuart(float start, float end, float value) {
    return (end - start) * value * value * value * value + start;
}

float EaseCurves::easeOutQuart(float start, float end, float value) {
    value -= 1;
    // An even power falls from 1 to 0 over -1..0, so the sign is flipped here, unlike in the cubic
    // and quint curves.
    return -(end - start) * (value * value * value * value - 1) + start;
}

float EaseCurves::easeInOutQuart(float start, float end, float value) {
    const float change = end - start;
    value *= 2;
    if (value < 1) return change / 2 * value * value * value * value + start;
    value -= 2;
    return -change / 2 * (value * value * value * value - 2) + start;
}

float EaseCurves::easeInQuint(float start, float end, float value) {
    return (end - start) * value * value * value * value * value + start;
}

float EaseCurves::easeOutQuint(float start, float end, float value) {
    value -= 1;
    return (end - start) * (value * value * value * value * value + 1) + start;
}

float EaseCurves::easeInOutQuint(float start, float end, float value) {
    const float change = end - start;
    value *= 2;
    if (value < 1) return change / 2 * value * value * value * value * value + start;
    value -= 2;
    return change / 2 * (value * value * value * value * value + 2) + start;
}

float EaseCurves::easeInSine(float start, float end, float value) {
    const float change = end - start;
    // The cosine falls from 1 to 0 over a quarter turn, so the change is added back to begin at
    // start.
    return -change * std::cos(value * (kPi / 2)) + change + start;
}

float EaseCurves::easeOutSine(float start, float end, float value) {
    return (end - start) * std::sin(value * (kPi / 2)) + start;
}

float EaseCurves::easeInOutSine(float start, float end, float value) {
    // Half a turn takes the cosine from 1 to -1, which covers both halves without a branch.
    return -(end - start) / 2 * (std::cos(kPi * value) - 1) + start;
}

float EaseCurves::easeInExpo(float start, float end, float value) {
    // The power is 1/1024 at time 0, so the curve begins that fraction of the change away from
    // start and reaches end exactly at 1.
    return (end - start) * std::pow(2.f, 10 * (value - 1)) + start;
}

float EaseCurves::easeOutExpo(float start, float end, float value) {
    return (end - start) * (-std::pow(2.f, -10 * value) + 1) + start;
}

float EaseCurves::easeInOutExpo(float start, float end, float value) {
    const float change = end - start;
    value *= 2;
    if (value < 1) return change / 2 * std::pow(2.f, 10 * (value - 1)) + start;
    value -= 1;
    return change / 2 * (-std::pow(2.f, -10 * value) + 2) + start;
}

float EaseCurves::easeInCirc(float start, float end, float value) {
    // A time beyond 1 makes the root's argument negative and the result NaN.
    return -(end - start) * (std::sqrt(1 - value * value) - 1) + start;
}

float EaseCurves::easeOutCirc(float start, float end, float value) {
    value -= 1;
    return (end - start) * std::sqrt(1 - value * value) + start;
}

float EaseCurves::easeInOutCirc(float start, float end, float value) {
    const float change = end - start;
    value *= 2;
    if (value < 1) return -change / 2 * (std::sqrt(1 - value * value) - 1) + start;
    value -= 2;
    return change / 2 * (std::sqrt(1 - value * value) + 1) + start;
}

// Four parabolas of equal steepness, each touching end where it meets the next: at about 0.364,
// 0.727 and 0.909, and finally at 1. Between them the value dips to 0.75, 0.9375 and 0.984375 of
// the change, so it does not pass end.
float EaseCurves::easeOutBounce(float start, float end, float value) {
    const float change = end - start;
    constexpr float k = 7.5625f, d = 2.75f;
    if (value < 1 / d) return change * (k * value * value) + start;
    if (value < 2 / d) {
        // Centres the time on the middle of this arc, about 0.545, where the square is 0 and the
        // lift of 0.75 is the low point.
        value -= 1.5f / d;
        return change * (k * value * value + 0.75f) + start;
    }
    if (value < 2.5f / d) {
        value -= 2.25f / d;
        return change * (k * value * value + 0.9375f) + start;
    }
    value -= 2.625f / d;
    return change * (k * value * value + 0.984375f) + start;
}

float EaseCurves::easeInBounce(float start, float end, float value) {
    const float change = end - start;
    // Mirrors the out curve in both time and value. It is called with 0 as its start so that the
    // real start is added only once.
    return change - easeOutBounce(0, change, 1 - value) + start;
}

float EaseCurves::easeInOutBounce(float start, float end, float value) {
    const float change = end - start;
    if (value < 0.5f) return easeInBounce(0, change, value * 2) * 0.5f + start;
    return easeOutBounce(0, change, value * 2 - 1) * 0.5f + change * 0.5f + start;
}

float EaseCurves::easeInBack(float start, float end, float value) {
    // Negative until value reaches 1.70158 / 2.70158, about 0.63, so the result first backs away
    // from start, by up to a tenth of the change.
    return (end - start) * value * value * ((kBack + 1) * value - kBack) + start;
}

float EaseCurves::easeOutBack(float start, float end, float value) {
    value -= 1;
    return (end - start) * (value * value * ((kBack + 1) * value + kBack) + 1) + start;
}

float EaseCurves::easeInOutBack(float start, float end, float value) {
    const float change = end - start;
    // Each half covers only half the change; the larger factor keeps the overshoot at about a
    // tenth of the whole change.
    constexpr float s = kBack * 1.525f;
    value *= 2;
    if (value < 1) return change / 2 * (value * value * ((s + 1) * value - s)) + start;
    value -= 2;
    return change / 2 * (value * value * ((s + 1) * value + s) + 2) + start;
}

float EaseCurves::easeInElastic(float start, float end, float value) {
    const float change = end - start;
    // The formula leaves about 1/2048 of the change at time 0, so the ends are returned exactly.
    if (value == 0) return start;
    if (value == 1) return end;
    value -= 1;
    return -(change * std::pow(2.f, 10 * value) * ElasticWave(value)) + start;
}

float EaseCurves::easeOutElastic(float start, float end, float value) {
    const float change = end - start;
    if (value == 0) return start;
    if (value == 1) return end;
    // Swings around end with a shrinking amplitude: at 0.5 it is 1/32 x 0.5, about 1.6% of the
    // change beyond end.
    return change * std::pow(2.f, -10 * value) * ElasticWave(value) + change + start;
}

float EaseCurves::easeInOutElastic(float start, float end, float value) {
    const float change = end - start;
    if (value == 0) return start;
    value *= 2;
    // The time is already doubled here, so 2 is the end.
    if (value == 2) return end;
    value -= 1;
    if (value < 0) return -0.5f * (change * std::pow(2.f, 10 * value) * ElasticWave(value)) + start;
    // At the midpoint the wave is -1, so this gives end minus half the change, where the first
    // half stops.
    return change * std::pow(2.f, -10 * value) * ElasticWave(value) * 0.5f + change + start;
}

float EaseCurves::punch(float amplitude, float value) {
    // At 1 the sine is not 0, so without this test a small remainder would stay.
    if (value == 0 || value == 1) return 0;
    // Uses a plain sine without the elastic phase, so the shake starts from 0. Its first swing
    // reaches roughly 0.6 of the amplitude near 0.075.
    return amplitude * std::pow(2.f, -10 * value) * std::sin(value * (2 * kPi) / kElasticPeriod);
}

EaseFunction EaseCurves::GetEasingFunction(EaseType type) {
    switch (type) {
        case EaseType::easeInQuad:
            return easeInQuad;
        case EaseType::easeOutQuad:
            return easeOutQuad;
        case EaseType::easeInOutQuad:
            return easeInOutQuad;
        case EaseType::easeInCubic:
            return easeInCubic;
        case EaseType::easeOutCubic:
            return easeOutCubic;
        case EaseType::easeInOutCubic:
            return easeInOutCubic;
        case EaseType::easeInQuart:
            return easeInQuart;
        case EaseType::easeOutQuart:
            return easeOutQuart;
        case EaseType::easeInOutQuart:
            return easeInOutQuart;
        case EaseType::easeInQuint:
            return easeInQuint;
        case EaseType::easeOutQuint:
            return easeOutQuint;
        case EaseType::easeInOutQuint:
            return easeInOutQuint;
        case EaseType::easeInSine:
            return easeInSine;
        case EaseType::easeOutSine:
            return easeOutSine;
        case EaseType::easeInOutSine:
            return easeInOutSine;
        case EaseType::easeInExpo:
            return easeInExpo;
        case EaseType::easeOutExpo:
            return easeOutExpo;
        case EaseType::easeInOutExpo:
            return easeInOutExpo;
        case EaseType::easeInCirc:
            return easeInCirc;
        case EaseType::easeOutCirc:
            return easeOutCirc;
        case EaseType::easeInOutCirc:
            return easeInOutCirc;
        case EaseType::linear:
            return linear;
        case EaseType::spring:
            return spring;
        case EaseType::easeInBounce:
            return easeInBounce;
        case EaseType::easeOutBounce:
            return easeOutBounce;
        case EaseType::easeInOutBounce:
            return easeInOutBounce;
        case EaseType::easeInBack:
            return easeInBack;
        case EaseType::easeOutBack:
            return easeOutBack;
        case EaseType::easeInOutBack:
            return easeInOutBack;
        case EaseType::easeInElastic:
            return easeInElastic;
        case EaseType::easeOutElastic:
            return easeOutElastic;
        case EaseType::easeInOutElastic:
            return easeInOutElastic;
        case EaseType::punch:
            // It takes an amplitude and a time, so its signature does not fit EaseFunction;
            // callers must test for null before calling.
            return nullptr;
    }
    // Reached by a number cast to EaseType that matches no enumerator.
    return nullptr;
}

}  // namespace vask::vs2
