#pragma once
// The visual state's own easing curves. Each takes the start and end values and the normalised
// time in [0, 1] and returns start + (end - start) x the shaped time, unless said otherwise.
// The quad to circ and bounce families are Robert Penner's equations; back overshoots by 1.70158
// (in-out by 1.70158 x 1.525); elastic has the period 0.3 and the amplitude of the change.
#include "core/visual_state/EaseType.h"

namespace vask::vs2 {

using EaseFunction = float (*)(float start, float end, float value);

class EaseCurves {
public:
    // The curve of `type`; null for punch, which has no start and end (see VisualState).
    static EaseFunction GetEasingFunction(EaseType type);

    static float linear(float start, float end, float value);
    // Angles in degrees along the shorter arc.
    static float clerp(float start, float end, float value);
    static float spring(float start, float end, float value);
    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    static float easeInElastic(float start, float end, float value);
    static float easeOutElastic(float start, float end, float value);
    static float easeInOutElastic(float start, float end, float value);
    // A decaying shake: 0 at 0 and 1, else amplitude x 2^(-10 value) x sin(value x 2 pi / 0.3).
    static float punch(float amplitude, float value);
};

}  // namespace vask::vs2
