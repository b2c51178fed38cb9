#pragma once
// A tween of one value read and written through a getter and a setter.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// How each kind of value moves from a to b (t past 1 goes on: incremental loops use that).
template <class T>
struct TweenValue {
    static T Lerp(T a, T b, float t) { return a + (b - a) * t; }
    static T Add(T a, T b) { return a + b; }
};
template <>
struct TweenValue<double> {
    static double Lerp(double a, double b, float t) { return a + (b - a) * t; }
    static double Add(double a, double b) { return a + b; }
};
template <>
struct TweenValue<int> {
    // Rounded at each step, so the setter only ever sees whole numbers on the way.
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
};
template <>
struct TweenValue<Color> {
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

template <class T>
class ValueTween : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), endInput_(end) {
        duration = seconds;
    }

protected:
    void Startup() override {
        start_ = getter_();
        end_ = settings.relative ? TweenValue<T>::Add(start_, endInput_) : endInput_;
    }

    void ApplyAt(double loopTime, int loopIndex) override {
        float progress = EasedProgress(loopTime);
        int extra = settings.loopType == LoopType::Incremental ? loopIndex : 0;
        if (extra == 0 && progress == 1.f) {
            setter_(end_);  // exactly the end value, free of rounding
        } else {
            setter_(TweenValue<T>::Lerp(start_, end_, progress + static_cast<float>(extra)));
        }
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endInput_;
    T start_{};
    T end_{};
};

}  // namespace engine::detail
