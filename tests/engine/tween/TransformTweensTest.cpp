/*
 * Checks the transform shortcuts for moves, scales, rotations, paths, punches and shakes, plus the
 * path and shake maths beneath them. Tests on the fixture create a game object, start a tween on
 * its transform, advance the clock by hand and read the transform back, so the expected numbers
 * follow from the duration and the step size. Two tests need no engine and call CatmullRomPath and
 * ShakeOffsets directly. Where the way to the end matters as much as the end itself, an OnUpdate
 * callback records what the transform shows while the tween runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "TweenFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using TransformTweensTest = TweenFixture;

float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

TEST_F(TransformTweensTest, ShortcutsReachTheirEnds) {
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> make;
        std::function<Vec3(Transform&)> read;
        Vec3 end;
    };
    auto world = [](Transform& t) { return t.position(); };
    auto local = [](Transform& t) { return t.localPosition(); };
    auto scale = [](Transform& t) { return t.localScale(); };
    // World and local ends differ because the parent sits at x = 10. The child starts at local {1,
    // 2, 0}, which is world {11, 2, 0}, so MoveY to 6 must end at world {11, 6, 0} while
    // LocalMoveX to -3 must end at local {-3, 2, 0}. The single-axis cases also prove that the
    // other axes keep their start values.
    const Case cases[] = {
        {"move",
         [](Transform& t) {
             return Tweens::Move(t, {5, 6, 7}, 1);
         },
         world,
         {5, 6, 7}},
        {"move y", [](Transform& t) { return Tweens::MoveY(t, 6, 1); }, world, {11, 6, 0}},
        {"local move",
         [](Transform& t) {
             return Tweens::LocalMove(t, {1, 2, 3}, 1);
         },
         local,
         {1, 2, 3}},
        {"local move x",
         [](Transform& t) { return Tweens::LocalMoveX(t, -3, 1); },
         local,
         {-3, 2, 0}},
        {"local move z",
         [](Transform& t) { return Tweens::LocalMoveZ(t, 4, 1); },
         local,
         {1, 2, 4}},
        {"scale",
         [](Transform& t) { return Tweens::Scale(t, 0.5f, 1); },
         scale,
         {0.5f, 0.5f, 0.5f}},
        {"scale vector",
         [](Transform& t) {
             return Tweens::Scale(t, {2, 3, 1}, 1);
         },
         scale,
         {2, 3, 1}},
        {"scale x", [](Transform& t) { return Tweens::ScaleX(t, 2, 1); }, scale, {2, 1, 1}},
    };
    auto& parent = GameObject::Create("parent");
    parent.transform().setLocalPosition({10, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& o = GameObject::Create("o", &parent);
        o.transform().setLocalPosition({1, 2, 0});
        c.make(o.transform());
        // Four quarter-second steps add up to the one-second duration, so the tween has just
        // finished when the value is read.
        Step(4);
        Vec3 v = c.read(o.transform());
        EXPECT_NEAR(v.x, c.end.x, 1e-5);
        EXPECT_NEAR(v.y, c.end.y, 1e-5);
        EXPECT_NEAR(v.z, c.end.z, 1e-5);
        DestroyImmediate(&o);
    }
}

TEST_F(TransformTweensTest, RotationTakesTheShortWayOrTheWholeWay) {
    struct Case {
        const char* name;
        float from, to;
        RotateMode mode;
        float halfway, end;
    };
    // Fast turns by the smaller angle: 350 to 10 is +20 and ends at 370, and 10 to 350 is -20 and
    // ends at -10. FastBeyond360 takes the numbers literally, so 350 to 10 turns by -340 and
    // passes 180 halfway. The expected angles are not wrapped into 0 to 360, because the wrapped
    // value would hide which way the turn went.
    const Case cases[] = {
        {"short way across 0", 350, 10, RotateMode::Fast, 360, 370},
        {"short way back", 10, 350, RotateMode::Fast, 0, -10},
        {"beyond 360", 0, 720, RotateMode::FastBeyond360, 360, 720},
        {"long way as given", 350, 10, RotateMode::FastBeyond360, 180, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& o = GameObject::Create("o");
        o.transform().setLocalEulerAngles({0, 0, c.from});
        // Linear easing makes half the time equal half the angle, which the halfway column relies
        // on.
        Tweens::LocalRotateZ(o.transform(), c.to, 1, c.mode).SetEase(Ease::Linear);
        Step(2);
        EXPECT_NEAR(o.transform().localEulerAngles().z, c.halfway, 1e-3);
        Step(2);
        EXPECT_NEAR(o.transform().localEulerAngles().z, c.end, 1e-3);
        DestroyImmediate(&o);
    }
    // The world rotation under a turned parent.
    auto& parent = GameObject::Create("parent");
    parent.transform().setLocalEulerAngles({0, 0, 30});
    auto& child = GameObject::Create("child", &parent);
    // RotateZ aims at a world angle, so under a parent turned by 30 the child has to end at local
    // 90 - 30 = 60.
    Tweens::RotateZ(child.transform(), 90, 0.5f);
    Step(2);
    EXPECT_NEAR(child.transform().eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(child.transform().localEulerAngles().z, 60, 1e-3);
}

TEST(CatmullRomPathTest, PassesThroughEveryPointInThreeDimensions) {
    const std::vector<Vec3> points = {{0, 0, 0}, {2, 3, 1}, {5, -1, -2}, {6, 4, 0}};
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        CatmullRomPath path(points, closed, 10);
        // A closed path has one more segment, from the last point back to the first. With 10
        // samples per segment and one for the very start, four points give 31 samples when open
        // and 41 when closed.
        size_t segments = closed ? points.size() : points.size() - 1;
        EXPECT_EQ(path.samples().size(), segments * 10 + 1);
        for (size_t i = 0; i < points.size(); ++i) {
            Vec3 p = path.PointAt(path.WaypointFraction(static_cast<int>(i)));
            EXPECT_LT(Distance(p, points[i]), 1e-4) << "point " << i;
        }
        EXPECT_EQ(path.PointAt(1), closed ? points.front() : points.back());
        // The curve bends away from the straight chords (it is not a polyline of the points).
        Vec3 mid = path.PointAt(path.WaypointFraction(1) / 2);
        Vec3 chordMid = Vec3::Lerp(points[0], points[1], 0.5f);
        EXPECT_GT(Distance(mid, chordMid), 0.01f);
    }
}

TEST_F(TransformTweensTest, PathTweenVisitsItsPointsAtEvenSpeed) {
    auto& particle = GameObject::Create("particle");
    particle.transform().setLocalPosition({0, 0, 0});
    const std::vector<Vec3> points = {{0, 0, 0}, {1, 2, 0.5f}, {3, 0, 1}};
    std::vector<Vec3> seen;
    int arrivals = 0;
    // The first path point equals the particle's own position, so the recording has no jump at its
    // start that would spoil the speed check.
    Tweens::LocalPath(particle.transform(), points, 0.5f)
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .OnUpdate([&] { seen.push_back(particle.transform().localPosition()); })
        .OnComplete([&] { ++arrivals; });
    test.Run(0.55, 0.005);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(seen.back(), points.back());
    // Frames need not land exactly on the middle waypoint, so the closest recorded position is
    // compared instead. The two straight legs add up to about 5.2 units over some 100 frames, or
    // roughly 0.05 a frame.
    float nearest = 1e9f;
    for (Vec3 p : seen)
        nearest = std::min(nearest, Distance(p, points[1]));
    EXPECT_LT(nearest, 0.05f);
    // Even speed: every whole frame covers about the same distance (the last one may be short).
    std::vector<float> steps;
    for (size_t i = 1; i + 1 < seen.size(); ++i)
        steps.push_back(Distance(seen[i], seen[i - 1]));
    auto [low, high] = std::minmax_element(steps.begin(), steps.end());
    // The longest and shortest frame distances may differ by at most a fifth of the longest.
    // Moving by raw curve parameter instead of distance would tend to speed up and slow down
    // between unevenly spaced points.
    EXPECT_LT(*high - *low, 0.2f * *high);
}

// Keeps the lowest and highest value it was given. The starting bounds are swapped on purpose, so
// the first Add sets both.
struct Trace {
    float low = 1e9f, high = -1e9f;
    void Add(float v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

TEST_F(TransformTweensTest, PunchSpringsOutAndReturnsToItsStart) {
    struct Case {
        float elasticity;
        bool goesBelow;
    };
    // With elasticity 1 the scale swings back below its start of 1; with 0 it returns without
    // crossing it. The punch of 0.5 puts the ceiling at 1.5 in both cases.
    for (Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.elasticity);
        auto& label = GameObject::Create("label");
        Transform& t = label.transform();
        Trace x;
        Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 0.5f, {10, c.elasticity}).OnUpdate([&] {
            x.Add(t.localScale().x);
        });
        test.Run(0.6);
        EXPECT_GT(x.high, 1.25f);
        EXPECT_LT(x.high, 1.5f);
        if (c.goesBelow) {
            EXPECT_LT(x.low, 0.9f);
        } else {
            EXPECT_GE(x.low, 1.f);
        }
        // Compared exactly, since a punch that left a small remainder would let repeated punches
        // drift the scale.
        EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
        EXPECT_FALSE(Tweens::IsTweening(label));
        DestroyImmediate(&label);
    }
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthAndEndsAtItsStart) {
    // A fixed seed makes the shake the same on every run, so the check that it moved far enough
    // can't fail by chance.
    TweenManager::Current().random().Seed(42);
    auto& tree = GameObject::Create("tree");
    Transform& t = tree.transform();
    t.setLocalPosition({2, 1, 0});
    Trace x, y;
    // Strength is given for x alone, so x may range from 1.95 to 2.05 while y has to stay at
    // exactly 1.
    Tweens::ShakePosition(t, 0.15f, {0.05f, 0, 0}, {10, 90, false, true}).OnUpdate([&] {
        x.Add(t.localPosition().x);
        y.Add(t.localPosition().y);
    });
    test.Run(0.2, 0.005);
    EXPECT_GE(x.low, 2 - 0.05f - 1e-6f);
    EXPECT_LE(x.high, 2 + 0.05f + 1e-6f);
    EXPECT_GT(x.high - x.low, 0.005f);  // it did move
    EXPECT_EQ(y.low, 1);
    EXPECT_EQ(y.high, 1);
    EXPECT_EQ(t.localPosition(), (Vec3{2, 1, 0}));

    // Snapping keeps whole units all the way.
    bool whole = true;
    Tweens::ShakeScale(t, 0.5f, {3, 3, 0}, {10, 90, true, false}).OnUpdate([&] {
        Vec3 s = t.localScale();
        // Once false, the flag stays false, so a single frame with a fractional scale fails the
        // check after the run.
        whole = whole && s.x == std::round(s.x) && s.y == std::round(s.y);
    });
    test.Run(0.6);
    EXPECT_TRUE(whole);
    EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
}

TEST(ShakeOffsetsTest, FadeOutShrinksTheCorners) {
    Random random(7);
    auto corners = ShakeOffsets({1, 1, 0}, 1, {10, 0, false, true}, random);
    ASSERT_EQ(corners.size(), 11u);
    EXPECT_EQ(corners.front(), Vec3{});
    EXPECT_EQ(corners.back(), Vec3{});
    // Starts at 2 and stops before the last corner because both ends are zero: a zero vector has
    // no direction, and its dot product could not be negative.
    for (size_t i = 2; i + 1 < corners.size(); ++i) {
        EXPECT_LT(corners[i].Length(), corners[i - 1].Length() + 1e-6f);
        // No randomness: each direction is straight back from the previous one.
        EXPECT_LT(Vec2::Dot(corners[i].xy(), corners[i - 1].xy()), 0);
    }
}

}  // namespace
}  // namespace engine
