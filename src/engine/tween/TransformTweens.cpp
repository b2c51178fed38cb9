/*
 * Builds ready-made tweens for a transform's position, scale and z rotation. The factories at the
 * end choose a getter and setter pair, then hand it either to Tweens::To or, for rotations, paths,
 * punches and shakes, to a TweenCore subclass that Bind registers with the current TweenManager.
 * Those subclasses read the transform in Startup, not when they are made, so a delayed tween
 * begins from wherever the transform is by then. After that ApplyAt turns loop time into eased
 * progress and writes an absolute value through the setter.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

using Vec3Get = std::function<Vec3()>;
using Vec3Set = std::function<void(Vec3)>;

// The lambda keeps a bare pointer, not ownership. It relies on the tween being bound to the same
// transform, because TweenCore::Advance checks that target before it moves anything.
Vec3Get WorldPosition(Transform* t) {
    return [t] { return t->position(); };
}
Vec3Set SetWorldPosition(Transform* t) {
    return [t](Vec3 p) { t->setPosition(p); };
}
Vec3Get LocalPosition(Transform* t) {
    return [t] { return t->localPosition(); };
}
Vec3Set SetLocalPosition(Transform* t) {
    return [t](Vec3 p) { t->setLocalPosition(p); };
}
Vec3Get LocalScale(Transform* t) {
    return [t] { return t->localScale(); };
}
Vec3Set SetLocalScale(Transform* t) {
    return [t](Vec3 s) { t->setLocalScale(s); };
}

// Add comes first because it returns the handle that SetTarget is called on. The target is what
// ends the tween with its transform.
Tween Bind(Transform& transform, std::shared_ptr<detail::TweenCore> core) {
    return TweenManager::Current().Add(std::move(core)).SetTarget(transform);
}

Tween Vector(Transform& transform, Vec3Get get, Vec3Set set, Vec3 end, float duration) {
    return Tweens::To<Vec3>(transform, std::move(get), std::move(set), end, duration);
}

// One axis of a vector property: the other axes keep whatever they hold at each step.
Tween Axis(Transform& transform, Vec3Get get, Vec3Set set, float Vec3::*axis, float end,
           float duration) {
    // `get` is copied, not moved, since the setter below needs it as well.
    auto getAxis = [get, axis] { return get().*axis; };
    // Rereading the whole vector at each step lets MoveX and MoveY run on one transform together.
    // If it holds (1, 2, 3) and the x tween reaches 5, (5, 2, 3) is written, with y and z as
    // another tween left them.
    auto setAxis = [get, set, axis](float v) {
        Vec3 value = get();
        value.*axis = v;
        set(value);
    };
    return Tweens::To<float>(transform, getAxis, setAxis, end, duration);
}

// Rotation about z, choosing the shorter way round when asked.
class RotateTween final : public detail::ValueTween<float> {
public:
    RotateTween(std::function<float()> get, std::function<void(float)> set, float end,
                float duration, RotateMode mode)
        : ValueTween(std::move(get), std::move(set), end, duration), mode_(mode) {}

protected:
    // The base call must come first, as the turn is measured from the start_ it reads. From 350 to
    // 10, DeltaAngle gives 20 and end_ becomes 370, so the value climbs through 360 instead of
    // falling by 340. A relative end is left as the base set it, so an offset of 720 still makes
    // two full turns.
    void Startup() override {
        ValueTween::Startup();
        if (mode_ == RotateMode::Fast && !settings.relative)
            end_ = start_ + Tweens::DeltaAngle(start_, end_);
    }

private:
    RotateMode mode_;
};

// Shared by the world and local versions; `local` is captured so that reading and writing use the
// same set of angles.
Tween Rotate(Transform& transform, bool local, float end, float duration, RotateMode mode) {
    Transform* t = &transform;
    std::function<float()> get = [t, local] {
        return (local ? t->localEulerAngles() : t->eulerAngles()).z;
    };
    // Reads the angles back at each step and replaces only z, so x and y keep what they hold at
    // that moment.
    std::function<void(float)> set = [t, local](float z) {
        Vec3 angles = local ? t->localEulerAngles() : t->eulerAngles();
        angles.z = z;
        if (local) {
            t->setLocalEulerAngles(angles);
        } else {
            t->setEulerAngles(angles);
        }
    };
    // A negative duration becomes 0, which TweenCore treats as a loop that ends as soon as it is
    // reached.
    return Bind(transform, std::make_shared<RotateTween>(std::move(get), std::move(set), end,
                                                         std::max(0.f, duration), mode));
}

// A vector tween whose shape is an offset (or a place) computed from the start value.
class ShapeTween : public detail::TweenCore {
public:
    // Clamps the length as Rotate does, since these tweens do not go through Tweens::To.
    ShapeTween(Vec3Get get, Vec3Set set, float seconds)
        : get_(std::move(get)), set_(std::move(set)) {
        duration = std::max(0.f, seconds);
    }

protected:
    // start_ has to be read before Prepare, because PathTween builds its curve from it. TweenCore
    // runs this once, so Restart replays from the same start value.
    void Startup() override {
        start_ = get_();
        Prepare();
    }
    // The loop index is ignored, so each loop repeats the same shape from the same start.
    void ApplyAt(double loopTime, int) override { set_(ValueAt(EasedProgress(loopTime))); }
    virtual void Prepare() {}
    // Returns the absolute value to write, not an offset; `progress` has already been eased.
    virtual Vec3 ValueAt(float progress) const = 0;

    Vec3 start_{};

private:
    Vec3Get get_;
    Vec3Set set_;
};

// Moves along a curve that begins at the transform's position at startup, followed by the given
// points.
class PathTween final : public ShapeTween {
public:
    PathTween(Vec3Get get, Vec3Set set, std::vector<Vec3> points, float seconds,
              PathSettings settings)
        : ShapeTween(std::move(get), std::move(set), seconds),
          points_(std::move(points)),
          pathSettings_(settings) {}

protected:
    // The curve waits until startup because start_ and the relative setting are only settled then.
    // With start (1, 0, 0) and relative points (0, 0, 0) and (2, 0, 0), the first lands on the
    // start and is skipped, leaving a curve from (1, 0, 0) to (3, 0, 0).
    void Prepare() override {
        std::vector<Vec3> through;
        through.reserve(points_.size() + 1);
        through.push_back(start_);
        for (size_t i = 0; i < points_.size(); ++i) {
            Vec3 p = settings.relative ? start_ + points_[i] : points_[i];
            // Only the first point is compared with the start; repeated points later in the list
            // are kept.
            if (i == 0 && (p - start_).Length() < 1e-4f) continue;
            through.push_back(p);
        }
        path_ = CatmullRomPath(through, pathSettings_.closed, pathSettings_.samplesPerSegment);
    }
    Vec3 ValueAt(float progress) const override { return path_.PointAt(progress); }

private:
    std::vector<Vec3> points_;
    PathSettings pathSettings_;
    CatmullRomPath path_;
};

// Adds a punch offset to the start value, computed afresh from progress, so nothing accumulates
// between frames.
class PunchTween final : public ShapeTween {
public:
    PunchTween(Vec3Get get, Vec3Set set, Vec3 punch, float seconds, PunchSettings settings)
        : ShapeTween(std::move(get), std::move(set), seconds),
          punch_(punch),
          punchSettings_(settings) {
        // The parameter `settings` hides the member of that name, hence `this->`. It is set in the
        // constructor so that a later SetEase in the chain still wins.
        this->settings.ease = Ease::Linear;
    }

protected:
    Vec3 ValueAt(float progress) const override {
        return start_ + PunchOffset(punch_, progress, duration, punchSettings_);
    }

private:
    Vec3 punch_;
    PunchSettings punchSettings_;
};

// Moves through random offsets around the start value that are drawn once, at startup.
class ShakeTween final : public ShapeTween {
public:
    ShakeTween(Vec3Get get, Vec3Set set, Vec3 strength, float seconds, ShakeSettings settings)
        : ShapeTween(std::move(get), std::move(set), seconds),
          strength_(strength),
          shakeSettings_(settings) {
        this->settings.ease = Ease::Linear;
    }

protected:
    // Drawing the corners here rather than in ValueAt keeps the motion a pure function of
    // progress, so Goto, yoyo loops and Restart retrace the same shake.
    void Prepare() override {
        corners_ =
            ShakeOffsets(strength_, duration, shakeSettings_, TweenManager::Current().random());
    }
    Vec3 ValueAt(float progress) const override {
        // Returns the start exactly, before any rounding: with snapping, a start of 0.5 still ends
        // at 0.5.
        if (progress >= 1) return start_;
        Vec3 v = start_ + ShakeOffsetAt(corners_, progress);
        // Rounds the final value, not the offset, so a start of 0.4 with an offset of 0.3 shows 1.
        if (shakeSettings_.snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
        return v;
    }

private:
    Vec3 strength_;
    ShakeSettings shakeSettings_;
    std::vector<Vec3> corners_;
};

}  // namespace

namespace Tweens {

// fmod keeps the sign of the difference and leaves it between -360 and 360, so one correction is
// enough. From 350 to 10 the difference is -340, which becomes 20; from 0 to -180 it becomes 180,
// as the lower bound is excluded.
float DeltaAngle(float from, float to) {
    float delta = std::fmod(to - from, 360.f);
    if (delta > 180) delta -= 360;
    if (delta <= -180) delta += 360;
    return delta;
}

Tween Move(Transform& t, Vec3 end, float duration) {
    return Vector(t, WorldPosition(&t), SetWorldPosition(&t), end, duration);
}
// The member pointer picks the axis that Axis reads and writes.
Tween MoveX(Transform& t, float end, float duration) {
    return Axis(t, WorldPosition(&t), SetWorldPosition(&t), &Vec3::x, end, duration);
}
Tween MoveY(Transform& t, float end, float duration) {
    return Axis(t, WorldPosition(&t), SetWorldPosition(&t), &Vec3::y, end, duration);
}
Tween MoveZ(Transform& t, float end, float duration) {
    return Axis(t, WorldPosition(&t), SetWorldPosition(&t), &Vec3::z, end, duration);
}

Tween LocalMove(Transform& t, Vec3 end, float duration) {
    return Vector(t, LocalPosition(&t), SetLocalPosition(&t), end, duration);
}
Tween LocalMoveX(Transform& t, float end, float duration) {
    return Axis(t, LocalPosition(&t), SetLocalPosition(&t), &Vec3::x, end, duration);
}
Tween LocalMoveY(Transform& t, float end, float duration) {
    return Axis(t, LocalPosition(&t), SetLocalPosition(&t), &Vec3::y, end, duration);
}
Tween LocalMoveZ(Transform& t, float end, float duration) {
    return Axis(t, LocalPosition(&t), SetLocalPosition(&t), &Vec3::z, end, duration);
}

Tween Scale(Transform& t, Vec3 end, float duration) {
    return Vector(t, LocalScale(&t), SetLocalScale(&t), end, duration);
}
// Calls the vector overload, so all three axes are written together, unlike ScaleX and its
// siblings.
Tween Scale(Transform& t, float end, float duration) {
    return Scale(t, Vec3{end, end, end}, duration);
}
Tween ScaleX(Transform& t, float end, float duration) {
    return Axis(t, LocalScale(&t), SetLocalScale(&t), &Vec3::x, end, duration);
}
Tween ScaleY(Transform& t, float end, float duration) {
    return Axis(t, LocalScale(&t), SetLocalScale(&t), &Vec3::y, end, duration);
}
Tween ScaleZ(Transform& t, float end, float duration) {
    return Axis(t, LocalScale(&t), SetLocalScale(&t), &Vec3::z, end, duration);
}

Tween RotateZ(Transform& t, float endDegrees, float duration, RotateMode mode) {
    return Rotate(t, false, endDegrees, duration, mode);
}
Tween LocalRotateZ(Transform& t, float endDegrees, float duration, RotateMode mode) {
    return Rotate(t, true, endDegrees, duration, mode);
}

Tween Path(Transform& t, std::vector<Vec3> points, float duration, PathSettings settings) {
    return Bind(t, std::make_shared<PathTween>(WorldPosition(&t), SetWorldPosition(&t),
                                               std::move(points), duration, settings));
}
Tween LocalPath(Transform& t, std::vector<Vec3> points, float duration, PathSettings settings) {
    return Bind(t, std::make_shared<PathTween>(LocalPosition(&t), SetLocalPosition(&t),
                                               std::move(points), duration, settings));
}

Tween PunchScale(Transform& t, Vec3 punch, float duration, PunchSettings settings) {
    return Bind(t, std::make_shared<PunchTween>(LocalScale(&t), SetLocalScale(&t), punch, duration,
                                                settings));
}
// Works on the local position, so the parent can move during the punch without being overridden.
Tween PunchPosition(Transform& t, Vec3 punch, float duration, PunchSettings settings) {
    return Bind(t, std::make_shared<PunchTween>(LocalPosition(&t), SetLocalPosition(&t), punch,
                                                duration, settings));
}

// Duration comes before strength here, the reverse of the punch functions.
Tween ShakePosition(Transform& t, float duration, Vec3 strength, ShakeSettings settings) {
    return Bind(t, std::make_shared<ShakeTween>(LocalPosition(&t), SetLocalPosition(&t), strength,
                                                duration, settings));
}
Tween ShakeScale(Transform& t, float duration, Vec3 strength, ShakeSettings settings) {
    return Bind(t, std::make_shared<ShakeTween>(LocalScale(&t), SetLocalScale(&t), strength,
                                                duration, settings));
}

}  // namespace Tweens
}  // namespace engine
