#pragma once
// Easing curves: pure functions from normalised time to normalised progress. Every curve maps
// 0 to 0 and 1 to 1; Back and Elastic overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The library default ease: what a tween uses unless told otherwise. Sequences, punches and
// shakes default to Linear instead (their shape is already in their timeline).
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Back's overshoot (about 10% past the end) and the amplitude the elastic curves receive by
// default.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Progress at normalised time `t` (clamped to 0..1). `overshootOrAmplitude` is Back's overshoot or
// Elastic's amplitude (below 1 counts as 1); `period` is Elastic's period (0: 0.3, or 0.45 for
// InOutElastic). Other curves ignore both.
float EaseValue(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                float period = 0);

}  // namespace engine
