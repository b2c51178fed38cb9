/*
 * Checks easing curves against formulas written a second time, so that a slip in the curves does
 * not repeat itself in the expected values. A table pairs each ease type with its shape, a
 * function from time 0..1 to the fraction of the way covered. The parameterized test fetches the
 * curve for a row, runs it between two numbers and compares it with the shape stretched over the
 * same range. Separate tests cover which types have a curve, and the two helpers that do not fit
 * the table, punch and clerp.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "core/visual_state/EaseCurves.h"

namespace {

using namespace vask::vs2;

constexpr double kPi = std::numbers::pi;

// Closed forms of the shaped time, written independently of the curves' own code.
double OutBounce(double t) {
    // 7.5625 is 2.75 squared, so the first parabola, n * t * t, reaches exactly 1 at t = 1 / 2.75,
    // where the first bounce begins.
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    // A parabola whose lowest point is top, reached at centre. The pieces meet at 1: at t = 2 /
    // 2.75 the first arc gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75.
    const auto arc = [&](double centre, double top) {
        return n * (t - centre) * (t - centre) + top;
    };
    if (t < 2 / d) return arc(1.5 / d, 0.75);
    if (t < 2.5 / d) return arc(2.25 / d, 0.9375);
    // Ends at exactly 1: for t = 1 the square term is 0.125 * 0.125 = 0.015625, added to 0.984375.
    return arc(2.625 / d, 0.984375);
}

// kBack sets how far the back curves overshoot, and the in-out form uses a larger value. kWave
// turns 10 * t into an angle, so one full wave of the elastic curves takes 0.3 of the time.
constexpr double kBack = 1.70158, kBackInOut = kBack * 1.525, kWave = 2 * kPi / 3;

// One row of the table. The shape is in double and knows nothing of start and end; the test does
// the scaling.
struct CurveCase {
    EaseType type;
    std::function<double(double)> shape;
};

const CurveCase kCurves[] = {
    {EaseType::easeInQuad, [](double t) { return t * t; }},
    {EaseType::easeOutQuad, [](double t) { return 1 - (1 - t) * (1 - t); }},
    {EaseType::easeInOutQuad,
     [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(2 - 2 * t, 2) / 2; }},
    {EaseType::easeInCubic, [](double t) { return t * t * t; }},
    {EaseType::easeOutCubic, [](double t) { return 1 - std::pow(1 - t, 3); }},
    {EaseType::easeInOutCubic,
     [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3) / 2; }},
    {EaseType::easeInQuart, [](double t) { return std::pow(t, 4); }},
    {EaseType::easeOutQuart, [](double t) { return 1 - std::pow(1 - t, 4); }},
    {EaseType::easeInOutQuart,
     [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(2 - 2 * t, 4) / 2; }},
    {EaseType::easeInQuint, [](double t) { return std::pow(t, 5); }},
    {EaseType::easeOutQuint, [](double t) { return 1 - std::pow(1 - t, 5); }},
    {EaseType::easeInOutQuint,
     [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(2 - 2 * t, 5) / 2; }},
    {EaseType::easeInSine, [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {EaseType::easeOutSine, [](double t) { return std::sin(t * kPi / 2); }},
    {EaseType::easeInOutSine, [](double t) { return (1 - std::cos(kPi * t)) / 2; }},
    {EaseType::easeInExpo, [](double t) { return std::pow(2, 10 * t - 10); }},
    {EaseType::easeOutExpo, [](double t) { return 1 - std::pow(2, -10 * t); }},
    {EaseType::easeInOutExpo,
     [](double t) {
         // The two halves meet at 0.5, but the ends are not exact: at t = 0 this gives 2^-10 / 2
         // and not 0.
         return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, 10 - 20 * t)) / 2;
     }},
    {EaseType::easeInCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {EaseType::easeOutCirc, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {EaseType::easeInOutCirc,
     [](double t) {
         return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - std::pow(2 - 2 * t, 2)) + 1) / 2;
     }},
    {EaseType::linear, [](double t) { return t; }},
    {EaseType::spring,
     [](double t) {
         // The wobble is multiplied by a power of 1 - t, so it dies out at the end: t = 1 leaves
         // (0 + 1) * 1 = 1.
         return (std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) *
                (1 + 1.2 * (1 - t));
     }},
    {EaseType::easeInBounce, [](double t) { return 1 - OutBounce(1 - t); }},
    {EaseType::easeOutBounce, OutBounce},
    {EaseType::easeInOutBounce,
     [](double t) {
         // Two half-size copies, the first one mirrored. For t = 0.25 it takes OutBounce(0.5) =
         // 0.765625 and gives (1 - 0.765625) / 2, about 0.117.
         return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
     }},
    {EaseType::easeInBack, [](double t) { return (kBack + 1) * t * t * t - kBack * t * t; }},
    {EaseType::easeOutBack,
     [](double t) { return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2); }},
    {EaseType::easeInOutBack,
     [](double t) {
         const double c = kBackInOut;
         return t < 0.5 ? (std::pow(2 * t, 2) * ((c + 1) * 2 * t - c)) / 2
                        : (std::pow(2 * t - 2, 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
     }},
    {EaseType::easeInElastic,
     [](double t) {
         // The ends are set by hand because the wave is not zero at t = 0: the formula would give
         // about -0.0005 there, which over a range of 4 is more than the tolerance of 1e-4.
         return t == 0   ? 0
                : t == 1 ? 1
                         : -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * kWave);
     }},
    {EaseType::easeOutElastic,
     [](double t) {
         // Here t = 1 is the end that needs it, as the formula would stop at about 1.0005.
         return t == 0   ? 0
                : t == 1 ? 1
                         : std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * kWave) + 1;
     }},
    {EaseType::easeInOutElastic,
     [](double t) {
         if (t == 0 || t == 1) return t;
         const double wave = std::sin((20 * t - 10.75) * kWave);
         return t < 0.5 ? -std::pow(2, 20 * t - 10) * wave / 2
                        : std::pow(2, 10 - 20 * t) * wave / 2 + 1;
     }},
};

class Curves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Curves, MatchTheirClosedFormBetweenAStartAndAnEnd) {
    const CurveCase& c = GetParam();
    // The lookup can return null, as it does for punch, so it is checked before the curve is
    // called.
    EaseFunction curve = EaseCurves::GetEasingFunction(c.type);
    ASSERT_NE(curve, nullptr);
    // A range that starts away from 0 and is not 1 wide shows mistakes in offset or scale:
    // easeInQuad at 0.25 must give 2 + 4 * 0.0625 = 2.25.
    const float start = 2, end = 6;
    // Includes 0.5, where the in-out shapes change branch, and both ends, where the elastic ones
    // have special cases.
    for (float t : {0.f, 0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f, 1.f}) {
        EXPECT_NEAR(curve(start, end, t), start + (end - start) * c.shape(t), 1e-4) << "t=" << t;
    }
    // Every curve starts at the start and ends at the end (expo within its 2^-10).
    EXPECT_NEAR(curve(start, end, 0), start, 4.0 / 1024 + 1e-6);
    // The tolerance is 2^-10 of the range of 4, plus a little for rounding. easeOutExpo needs it:
    // it stops at 6 - 4 / 1024, about 5.996.
    EXPECT_NEAR(curve(start, end, 1), end, 4.0 / 1024 + 1e-6);
    // Falling curves mirror rising ones.
    EXPECT_NEAR(curve(end, start, 0.3f), end - (end - start) * c.shape(0.3), 1e-4);
}

// Names each test after the number of its type, since test names may hold only letters and digits
// and must differ from one another.
INSTANTIATE_TEST_SUITE_P(AllEaseTypes, Curves, ::testing::ValuesIn(kCurves), [](const auto& info) {
    return "Type" + std::to_string(static_cast<int>(info.param.type));
});

TEST(Curves, EveryEaseTypeButPunchHasOne) {
    // Together with the loop over 0 to 31 this ties the table's length to the types that have a
    // curve; a row added or dropped by mistake changes the count.
    EXPECT_EQ(std::size(kCurves), 32u);
    for (int i = 0; i <= 31; ++i)
        EXPECT_NE(EaseCurves::GetEasingFunction(static_cast<EaseType>(i)), nullptr) << i;
    // Punch takes a strength and a time and has no start or end, so it cannot be handed out as an
    // ease function.
    EXPECT_EQ(EaseCurves::GetEasingFunction(EaseType::punch), nullptr);
}

TEST(Curves, PunchAndClerp) {
    // Exactly zero at both ends, whatever the formula below leaves: a punch returns to where it
    // began.
    EXPECT_EQ(EaseCurves::punch(2, 0), 0);
    EXPECT_EQ(EaseCurves::punch(2, 1), 0);
    for (float v : {0.05f, 0.1f, 0.3f, 0.62f}) {
        // A sine with a period of 0.3 that shrinks by 2^(-10 * v); at v = 0.3 one full wave is
        // done and the value is close to 0 again.
        EXPECT_NEAR(EaseCurves::punch(2, v), 2 * std::pow(2, -10 * v) * std::sin(v * 2 * kPi / 0.3),
                    1e-5)
            << v;
    }
    // Angles take the shorter way round.
    EXPECT_FLOAT_EQ(EaseCurves::clerp(350, 10, 0.5f), 360);
    // From 10 to 350 the short way is 20 degrees down, so half of it ends at 0.
    EXPECT_FLOAT_EQ(EaseCurves::clerp(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(EaseCurves::clerp(0, 90, 0.5f), 45);
    // The result is not wrapped back into 0..360: 350 plus the whole 20 degrees stays 370.
    EXPECT_FLOAT_EQ(EaseCurves::clerp(350, 10, 1), 370);
}

}  // namespace
