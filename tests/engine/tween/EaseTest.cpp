/*
 * Checks the easing curves against a table of known values, then checks how the optional
 * parameters change the back and elastic shapes. The table fixes the start, middle and end of each
 * listed curve, while the later tests sample whole curves and compare peaks or crossings, because
 * a parameter's effect shows between those points.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float half;  // value at t = 0.5 with the default parameters
};

// Halfway, InQuad is 0.5 * 0.5 = 0.25 and OutQuad mirrors it as 1 - 0.25 = 0.75. The In and Out
// values of a family add up to 1 in this way, except for the elastic pair. The InOut curves pass
// through 0.5.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InSine", Ease::InSine, 0.292893f},
    {"OutSine", Ease::OutSine, 0.707107f},
    {"InOutSine", Ease::InOutSine, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.5f},
    {"InQuart", Ease::InQuart, 0.0625f},
    {"OutQuart", Ease::OutQuart, 0.9375f},
    {"InOutQuart", Ease::InOutQuart, 0.5f},
    {"InQuint", Ease::InQuint, 0.03125f},
    {"OutQuint", Ease::OutQuint, 0.96875f},
    {"InOutQuint", Ease::InOutQuint, 0.5f},
    {"InExpo", Ease::InExpo, 0.03125f},
    {"OutExpo", Ease::OutExpo, 0.96875f},
    {"InOutExpo", Ease::InOutExpo, 0.5f},
    {"InCirc", Ease::InCirc, 0.133975f},
    {"OutCirc", Ease::OutCirc, 0.866025f},
    {"InOutCirc", Ease::InOutCirc, 0.5f},
    {"InElastic", Ease::InElastic, -0.052884f},
    {"OutElastic", Ease::OutElastic, 0.978366f},
    {"InOutElastic", Ease::InOutElastic, 0.5f},
    {"InBack", Ease::InBack, -0.087698f},
    {"OutBack", Ease::OutBack, 1.087698f},
    {"InOutBack", Ease::InOutBack, 0.5f},
    {"InBounce", Ease::InBounce, 0.234375f},
    {"OutBounce", Ease::OutBounce, 0.765625f},
    {"InOutBounce", Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryCurveAtItsKnownPoints) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The tolerance is tight on purpose: the bare exponential 2^(10 * (t - 1)) is about
        // 0.00098 at t = 0, so a curve without an exact start would fail.
        EXPECT_NEAR(EaseValue(c.ease, 0), 0, 1e-5);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5);
        EXPECT_NEAR(EaseValue(c.ease, 1), 1, 1e-5);
        // Time outside 0..1 is clamped.
        EXPECT_NEAR(EaseValue(c.ease, -0.5f), 0, 1e-5);
        EXPECT_NEAR(EaseValue(c.ease, 2), 1, 1e-5);
    }
}

// Samples 1001 evenly spaced points, so the true peak may lie slightly higher between two of them.
// The result is never below 0. The third argument is the overshoot for back curves and the
// amplitude for elastic ones.
float Peak(Ease ease, float overshoot) {
    float peak = 0;
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, EaseValue(ease, i / 1000.f, overshoot));
    return peak;
}

TEST(EaseTest, BackOvershootFollowsItsParameter) {
    float byDefault = Peak(Ease::OutBack, kDefaultOvershoot);
    float gentle = Peak(Ease::OutBack, 1.0f);
    EXPECT_NEAR(byDefault, 1.1, 0.005);  // the familiar 10% past the end
    EXPECT_GT(gentle, 1.0f);
    EXPECT_LT(gentle, byDefault);
    // No overshoot at all is a plain cubic.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.3f, 0), EaseValue(Ease::OutCubic, 0.3f), 1e-6);
    // With overshoot 1 this is 0.09 * (2 * 0.3 - 1) = -0.036.
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f, 1.0f), 0);  // pulls back before leaving
}

TEST(EaseTest, ElasticPeriodAndAmplitudeShapeTheWobble) {
    // A shorter period wobbles more often: count the crossings of the end value.
    auto crossings = [](float period) {
        int count = 0;
        // Starts just after 0 and stops before 1, because the curve is fixed at both ends and only
        // the wobble between them should count.
        bool above = EaseValue(Ease::OutElastic, 0.001f, 1.f, period) > 1;
        for (int i = 2; i < 1000; ++i) {
            bool now = EaseValue(Ease::OutElastic, i / 1000.f, 1.f, period) > 1;
            // Adds one whenever the curve has changed sides of the end value since the last
            // sample.
            count += now != above ? 1 : 0;
            above = now;
        }
        return count;
    };
    EXPECT_GT(crossings(0.1f), crossings(0.3f));
    EXPECT_GT(Peak(Ease::OutElastic, 2.f), Peak(Ease::OutElastic, 1.f));
}

}  // namespace
}  // namespace engine
