#pragma once
// Tweens of a transform: position (world or local, whole or one axis), local scale, rotation
// about z, paths, punches and shakes. Each is bound to its transform (it dies with it, and
// KillTarget on the transform or its game object finds it) and reads its start when it starts.
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Vibration.h"

namespace engine {

// Fast: the shorter way round (350 to 10 turns 20 degrees). FastBeyond360: exactly from the start
// angle to the end angle given (0 to 720 turns twice).
enum class RotateMode { Fast, FastBeyond360 };

struct PathSettings {
    bool closed = false;         // back to the start at the end
    int samplesPerSegment = 10;  // straight pieces per curve segment; speed is even along them
};

namespace Tweens {

// World position.
Tween Move(Transform& transform, Vec3 end, float duration);
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween MoveZ(Transform& transform, float end, float duration);
// Local position.
Tween LocalMove(Transform& transform, Vec3 end, float duration);
Tween LocalMoveX(Transform& transform, float end, float duration);
Tween LocalMoveY(Transform& transform, float end, float duration);
Tween LocalMoveZ(Transform& transform, float end, float duration);
// Local scale, on all three axes or one.
Tween Scale(Transform& transform, Vec3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
Tween ScaleX(Transform& transform, float end, float duration);
Tween ScaleY(Transform& transform, float end, float duration);
Tween ScaleZ(Transform& transform, float end, float duration);
// Rotation about z in degrees, of the world or the local angles.
Tween RotateZ(Transform& transform, float endDegrees, float duration,
              RotateMode mode = RotateMode::Fast);
Tween LocalRotateZ(Transform& transform, float endDegrees, float duration,
                   RotateMode mode = RotateMode::Fast);
// From the current (world or local) position along a Catmull-Rom curve through `points`, at an
// even speed. A first point equal to the current position is not visited twice. Relative: the
// points are offsets from the start.
Tween Path(Transform& transform, std::vector<Vec3> points, float duration,
           PathSettings settings = {});
Tween LocalPath(Transform& transform, std::vector<Vec3> points, float duration,
                PathSettings settings = {});
// Springs the local scale / local position by `punch` and back to where it was. Linear ease
// unless set otherwise.
Tween PunchScale(Transform& transform, Vec3 punch, float duration, PunchSettings settings = {});
Tween PunchPosition(Transform& transform, Vec3 punch, float duration, PunchSettings settings = {});
// Shakes the local position / local scale by up to `strength` per axis and ends where it
// started. Random directions come from TweenManager::random(). Linear ease unless set otherwise.
Tween ShakePosition(Transform& transform, float duration, Vec3 strength,
                    ShakeSettings settings = {});
Tween ShakeScale(Transform& transform, float duration, Vec3 strength, ShakeSettings settings = {});

// The signed difference from angle `from` to angle `to` the shorter way, in (-180, 180] degrees.
float DeltaAngle(float from, float to);

}  // namespace Tweens
}  // namespace engine
