/*
 * Pins down the life of a tween: when it starts, how it steps, what it reports and what ends it.
 * Most tests start tweens on local variables or transforms, count callbacks in captured integers
 * and move the clock in quarter-second steps, so a one-second linear tween advances by a quarter
 * of its range per step. Creating a tween changes nothing by itself; values move when a frame
 * runs. Handles, ids and targets are separate ways to reach the same running tweens, and a handle
 * stays usable after its tween, or even its engine, is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using TweenTest = TweenFixture;

// Tweens a plain float through a getter and a setter. Both lambdas hold a reference, so the
// variable has to outlive the tween or the tween has to be killed first.
Tween FloatTo(float& value, float end, float duration) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

TEST_F(TweenTest, MovesOnlyFromTheNextUpdateAndEndsExactly) {
    float value = 0;
    int completes = 0, kills = 0;
    auto tween = FloatTo(value, 10, 1).SetEase(Ease::Linear);
    tween.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    EXPECT_EQ(value, 0);  // nothing happens inside To()
    EXPECT_TRUE(tween.IsPlaying());

    // A quarter of the second on a linear ease gives a quarter of the way: 10 * 0.25 = 2.5.
    Step();
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_DOUBLE_EQ(tween.Elapsed(), 0.25);
    Step(3);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);  // dropped after finishing
    EXPECT_FALSE(tween.IsActive());

    // A handle to a dropped tween is harmless.
    tween.Kill();
    tween.Restart();
    // Setters on a dropped tween still return a handle that can be chained, but the new callback
    // is discarded, so the count stays at 1.
    tween.SetEase(Ease::InQuad).OnComplete([&] { ++completes; });
    Step();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = 0;
    FloatTo(value, 10, 1);
    Step(2);
    // OutQuad is 1 - (1 - t)^2, so at t = 0.5 it gives 0.75 and the value is 7.5, not the 5 of a
    // linear tween.
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, IntTweenRoundsEachStepAndReportsEveryUpdate) {
    struct Case {
        int from, to;
        std::vector<int> shown;
    };
    // From 0 to 10 in eighths the raw values are 1.25, 2.5, 3.75 and so on. They are rounded to
    // the nearest integer with these halves going up, so 2.5 shows as 3 and 7.5 as 8; truncation
    // would show 2 and 7.
    const Case cases[] = {
        {0, 10, {1, 3, 4, 5, 6, 8, 9, 10}},
        {1200, 1000, {1175, 1150, 1125, 1100, 1075, 1050, 1025, 1000}},
    };
    for (const auto& c : cases) {
        int value = c.from;
        std::vector<int> shown;
        Tweens::To([&] { return value; }, [&](int v) { value = v; }, c.to, 1)
            .SetEase(Ease::Linear)
            .OnUpdate([&] { shown.push_back(value); });
        // Ten steps of 0.125 run past the one-second end, so the eight expected entries also prove
        // that nothing is reported afterwards.
        Step(10, 0.125);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(TweenTest, EveryKindOfValueReachesItsEnd) {
    double d = 0;
    Vec2 v2{};
    Vec3 v3{};
    Color color = Color::Black();
    Tweens::To([&] { return d; }, [&](double x) { d = x; }, 2.5, 0.5);
    Tweens::To([&] { return v2; }, [&](Vec2 x) { v2 = x; }, Vec2{1, -2}, 0.5);
    Tweens::To([&] { return v3; }, [&](Vec3 x) { v3 = x; }, Vec3{1, 2, 3}, 0.5);
    Tweens::To([&] { return color; }, [&](Color x) { color = x; }, Color{1, 0.5f, 0, 0}, 0.5);
    Step();
    // Halfway through, green must already have risen and alpha fallen, which shows that alpha is
    // tweened along with the colour channels.
    EXPECT_GT(color.g, 0);
    EXPECT_LT(color.a, 1);
    Step();
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(v2, (Vec2{1, -2}));
    EXPECT_EQ(v3, (Vec3{1, 2, 3}));
    EXPECT_EQ(color, (Color{1, 0.5f, 0, 0}));
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    float value = 3;
    // The end of 2 is added to the start of 3, giving 5. Without SetRelative the tween would move
    // down to 2.
    FloatTo(value, 2, 0.5f).SetRelative();
    Step(2);
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, KillingNeverCompletesUnlessAsked) {
    struct Case {
        const char* name;
        // Returns how many tweens were reached, so that the different ways of killing can share
        // one check.
        std::function<int(Tween&, GameObject&)> kill;
        bool completes;
    };
    const Case cases[] = {
        {"handle",
         [](Tween& t, GameObject&) {
             // The handle stands for one tween, so the lambda supplies the count itself.
             t.Kill();
             return 1;
         },
         false},
        {"id", [](Tween&, GameObject&) { return Tweens::Kill("popup"); }, false},
        {"target", [](Tween&, GameObject& o) { return Tweens::KillTarget(o.transform()); }, false},
        {"game object", [](Tween&, GameObject& o) { return Tweens::KillTarget(o); }, false},
        {"all", [](Tween&, GameObject&) { return Tweens::KillAll(); }, false},
        {"handle, completing",
         [](Tween& t, GameObject&) {
             t.Kill(true);
             return 1;
         },
         true},
        {"id, completing", [](Tween&, GameObject&) { return Tweens::Kill("popup", true); }, true},
        {"target, completing", [](Tween&, GameObject& o) { return Tweens::KillTarget(o, true); },
         true},
        {"Complete(id)", [](Tween&, GameObject&) { return Tweens::Complete("popup"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& box = GameObject::Create("box");
        int completes = 0, kills = 0;
        auto tween = Tweens::LocalMoveX(box.transform(), 8, 1)
                         .SetEase(Ease::Linear)
                         .SetId("popup")
                         .OnComplete([&] { ++completes; })
                         .OnKill([&] { ++kills; });
        Step();
        EXPECT_EQ(c.kill(tween, box), 1);
        EXPECT_EQ(completes, c.completes ? 1 : 0);
        EXPECT_EQ(kills, 1);
        // One linear quarter of the way to 8 is 2. A plain kill leaves the object there, while a
        // completing kill first jumps to the end.
        EXPECT_FLOAT_EQ(box.transform().localPosition().x, c.completes ? 8.f : 2.f);
        EXPECT_FALSE(tween.IsActive());
        // Runs past the original end to show that a killed tween neither writes the position nor
        // calls back again.
        Step(4);
        EXPECT_FLOAT_EQ(box.transform().localPosition().x, c.completes ? 8.f : 2.f);
        EXPECT_EQ(completes, c.completes ? 1 : 0);
        EXPECT_EQ(kills, 1);
        Destroy(&box);
    }
}

TEST_F(TweenTest, IdsAndTargetsReachOnlyTheirOwnTweens) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    float x = 0, y = 0;
    int owner = 0;
    Tweens::Scale(a.transform(), 2, 1);
    Tweens::Move(a.transform(), {1, 1, 0}, 1);
    // The address of a local serves as an id here, next to the integer and string ids below.
    // Lookups have to keep the kinds apart.
    Tweens::Scale(b.transform(), 2, 1).SetId(&owner);
    FloatTo(x, 1, 1).SetId(7);
    FloatTo(y, 1, 1).SetId(std::string("seven"));

    EXPECT_EQ(Tweens::TweensById(7).size(), 1u);
    EXPECT_EQ(Tweens::TweensById("seven").size(), 1u);
    EXPECT_EQ(Tweens::TweensById(&owner).size(), 1u);
    EXPECT_TRUE(Tweens::TweensById(8).empty());
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(a.transform()));

    EXPECT_EQ(Tweens::KillTarget(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
    EXPECT_EQ(Tweens::Kill(&owner), 1);
    EXPECT_FALSE(Tweens::IsTweening(b));
    EXPECT_EQ(Tweens::Kill(7), 1);
    // An empty id matches nothing, even though a tween is still running.
    EXPECT_EQ(Tweens::Kill(TweenId()), 0);
    // Five tweens were started: two went with target a, one by pointer id and one by number, which
    // leaves the one called "seven".
    EXPECT_EQ(TweenManager::Current().activeCount(), 1);
    Step(4);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    auto& box = GameObject::Create("box");
    int calls = 0;
    auto tween = Tweens::LocalMoveX(box.transform(), 10, 1)
                     .OnUpdate([&] { ++calls; })
                     .OnComplete([&] { ++calls; })
                     .OnKill([&] { ++calls; });
    // The delayed call has no target of its own. Binding it to the box lets it end with the box;
    // otherwise it would still fire at half a second.
    auto delayed = Tweens::DelayedCall(0.5f, [&] { ++calls; }).SetTarget(box);
    Step();
    EXPECT_EQ(calls, 1);
    Destroy(&box);
    Step(8);  // the box is freed at the end of the first of these frames
    // All four callbacks share this counter, and its single count is the first step's OnUpdate.
    // Nothing is added after Destroy, not even by OnKill or by the delayed call, which would have
    // come due in the very next frame.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_EQ(TweenManager::Current().activeCount(), 0);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    float game = 0, real = 0;
    int gameCalls = 0, realCalls = 0;
    FloatTo(game, 1, 1).SetEase(Ease::Linear);
    FloatTo(real, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    // The last argument puts this call on scaled game time. The call below leaves it out and runs
    // on real time.
    Tweens::DelayedCall(
        0.5f, [&] { ++gameCalls; }, false);
    Tweens::DelayedCall(0.5f, [&] { ++realCalls; });
    Time::setTimeScale(0);
    Step(2);
    EXPECT_EQ(game, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_EQ(realCalls, 1);

    Time::setTimeScale(2);
    // At double speed one quarter-second step is half a second of game time, enough to bring the
    // tween to 0.5 and fire the waiting call.
    Step();
    EXPECT_FLOAT_EQ(game, 0.5f);
    EXPECT_EQ(gameCalls, 1);
}

// One loop setting with the values it should show. stepCompletes counts the passes finished within
// those steps, and complete says whether the tween as a whole ended.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> values;  // after each quarter second
    int stepCompletes;
    bool complete;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    // When a restarting pass ends, the value already shows the start of the next one, so the
    // fourth entry is 0 and not 1; the last pass stays at its end. Two yoyo passes finish back at
    // 0, and incremental passes continue from 1 to 2. The endless case runs 13 steps, or 3.25
    // seconds, and so finishes three passes.
    const LoopCase cases[] = {
        {"restart", 2, LoopType::Restart, {.25f, .5f, .75f, 0, .25f, .5f, .75f, 1, 1}, 2, true},
        {"yoyo", 2, LoopType::Yoyo, {.25f, .5f, .75f, 1, .75f, .5f, .25f, 0, 0}, 2, true},
        {"incremental",
         2,
         LoopType::Incremental,
         {.25f, .5f, .75f, 1, 1.25f, 1.5f, 1.75f, 2, 2},
         2,
         true},
        {"yoyo forever",
         -1,
         LoopType::Yoyo,
         {.25f, .5f, .75f, 1, .75f, .5f, .25f, 0, .25f, .5f, .75f, 1, .75f},
         3,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0;
        int steps = 0, completes = 0;
        auto tween = FloatTo(value, 1, 1)
                         .SetEase(Ease::Linear)
                         .SetLoops(c.loops, c.type)
                         .OnStepComplete([&] { ++steps; })
                         .OnComplete([&] { ++completes; });
        std::vector<float> values;
        for (size_t i = 0; i < c.values.size(); ++i) {
            Step();
            values.push_back(value);
        }
        // Exact comparison works because quarters are represented exactly in binary floating
        // point.
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(steps, c.stepCompletes);
        EXPECT_EQ(completes, c.complete ? 1 : 0);
        EXPECT_EQ(tween.IsActive(), !c.complete);
        // The endless tween is still running and refers to this iteration's locals, so it has to
        // be killed before they go out of scope.
        tween.Kill();
    }
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
    float value = 0;
    int starts = 0;
    auto tween =
        FloatTo(value, 8, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step();
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(tween.IsPlaying());
    value = 4;  // changed while waiting: the tween starts from here
    // This step uses up the half-second delay. The tween starts and reads 4, but has not moved
    // yet.
    Step();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(value, 4);
    Step(2);
    // Half of the way from 4 to 8. Had the start been read at creation, this would be 4. Elapsed
    // below leaves out the delay.
    EXPECT_EQ(value, 6);
    EXPECT_DOUBLE_EQ(tween.Elapsed(), 0.5);
    Step(2);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextTickAndMayChainItself) {
    float value = 0;
    int completes = 0;
    FloatTo(value, 5, 0).OnComplete([&] { ++completes; });
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completes, 0);
    Step();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completes, 1);

    // A mover that picks its next zero-length move when one ends (a fish with no speed) moves
    // once per frame instead of recursing.
    int moves = 0;
    // The function captures itself by reference so that a finished move can start the next one. It
    // therefore has to outlive the tweens it creates.
    std::function<void()> next = [&] {
        ++moves;
        FloatTo(value, static_cast<float>(moves), 0).OnComplete(next);
    };
    next();
    Step(5);
    // The direct call makes the first move and five frames complete one each, giving 6. The value
    // is 5 because the sixth tween is still waiting for its first update.
    EXPECT_EQ(moves, 6);
    EXPECT_EQ(value, 5);
    // That waiting tween would call back into locals of this test, so it is dropped before they
    // are destroyed.
    Tweens::KillAll();
}

TEST_F(TweenTest, FailingCallbacksAreLoggedAndTheRestGoesOn) {
    LogCapture log;
    float a = 0, b = 0, c = 0;
    FloatTo(a, 1, 1).SetEase(Ease::Linear).OnUpdate([] { throw std::runtime_error("boom"); });
    auto broken = Tweens::To([&] { return b; },
                             [](float) { throw std::runtime_error("bad setter"); }, 1.f, 1.f);
    FloatTo(c, 1, 1).SetEase(Ease::Linear);
    Step(2);
    // A throwing OnUpdate is logged at both steps and its tween carries on to 0.5. A throwing
    // setter means the value can't be written, so that tween is dropped after one log entry.
    EXPECT_EQ(log.Count("Exception in a tween's OnUpdate: boom"), 2);
    EXPECT_EQ(log.Count("Exception in a tween update: bad setter"), 1);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(TweenTest, PauseAndPlayByTarget) {
    auto& hook = GameObject::Create("hook");
    auto& other = GameObject::Create("other");
    Tweens::LocalMoveY(hook.transform(), -4, 1).SetEase(Ease::Linear);
    Tweens::ScaleX(hook.transform(), 3, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveY(other.transform(), 4, 1).SetEase(Ease::Linear);
    Step();
    EXPECT_EQ(Tweens::Pause(hook), 2);
    Step(2);
    EXPECT_FLOAT_EQ(hook.transform().localPosition().y, -1);
    EXPECT_FLOAT_EQ(hook.transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(other.transform().localPosition().y, 3);
    EXPECT_TRUE(Tweens::IsTweening(hook));
    // Passing true asks for tweens that are playing, so paused ones no longer count.
    EXPECT_FALSE(Tweens::IsTweening(hook, true));

    EXPECT_EQ(Tweens::Play(hook), 2);
    Step();
    // Continues from -1 by one step. The half second spent paused is not caught up.
    EXPECT_FLOAT_EQ(hook.transform().localPosition().y, -2);
    Step(2);
    EXPECT_FLOAT_EQ(hook.transform().localPosition().y, -4);
    EXPECT_FALSE(Tweens::IsTweening(hook));
}

TEST_F(TweenTest, KeptTweenCanBeSoughtCompletedAndRestarted) {
    float value = 0;
    int completes = 0;
    // Without this the tween would be dropped on completing, and the Restart below would do
    // nothing.
    auto tween = FloatTo(value, 4, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
        ++completes;
    });
    Step();
    // Goto writes the value straight away, without waiting for a frame; Complete and Restart below
    // do the same.
    tween.Goto(0.5);
    EXPECT_EQ(value, 2);
    tween.Complete();
    EXPECT_EQ(value, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());

    tween.Restart();
    EXPECT_EQ(value, 0);
    Step(4);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, HandlesOutliveTheirEngine) {
    Tween kept;
    {
        TestEngine other;
        float value = 0;
        kept = FloatTo(value, 1, 1);
        other.Frame();
        EXPECT_TRUE(kept.IsActive());
    }
    // The second engine is gone along with its tweens. The handle has to notice that instead of
    // reaching into it, and Kill must do nothing.
    EXPECT_FALSE(kept.IsActive());
    kept.Kill();
}

}  // namespace
}  // namespace engine
