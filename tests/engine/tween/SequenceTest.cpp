/*
 * Plays tween sequences on a hand-driven clock and checks the order of callbacks, the looping,
 * control by target or id, and which tweens a sequence accepts. Sequences are built first and move
 * only when the fixture's Step advances time, by 0.25 s a tick unless a test gives another length.
 * The children write to local floats or a transform, so the expected values can be worked out from
 * the elapsed time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using SequenceTest = TweenFixture;

// Keeps a reference to the float, which must outlive the tween. Linear easing makes the value
// follow elapsed time directly, so a tween from 0 to 1 over 1 s reads 0.75 after three ticks.
Tween FloatTo(float& value, float end, float duration) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunInTimeOrder) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> events;
    // Builds a callback that records its own copy of the name in the shared list.
    auto note = [&](std::string e) { return [&events, e] { events.push_back(e); }; };
    auto sequence = Tweens::NewSequence();
    // The timeline is a from 0 to 1 s, b from 0 to 0.5, a gap until 1.5, then c until 2.5. Join
    // starts b together with a, and InsertCallback uses an absolute time, so neither moves the
    // end. The last callback sits at 2.5, after c.
    sequence.Append(FloatTo(a, 1, 1).OnStart(note("a start")).OnComplete(note("a end")))
        .Join(FloatTo(b, 1, 0.5f).OnStart(note("b start")).OnComplete(note("b end")))
        .AppendInterval(0.5f)
        .Append(FloatTo(c, 1, 1).OnStart(note("c start")).OnComplete(note("c end")))
        .InsertCallback(0.25f, note("quarter"))
        .AppendCallback(note("last"))
        .OnComplete(note("done"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 2.5);

    Step(3);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    Step(7);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "b start", "quarter", "b end", "a end",
                                                "c start", "c end", "last", "done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, PrependIntervalDelaysEverything) {
    float a = 0;
    // The interval is added last but still shifts what is already there: a now runs from 0.5 to 1
    // s.
    Tweens::NewSequence().Append(FloatTo(a, 1, 0.5f)).PrependInterval(0.5f);
    Step(2);
    EXPECT_EQ(a, 0);
    Step(2);
    EXPECT_EQ(a, 1);
}

TEST_F(SequenceTest, FourLegSwingLoopsForeverAndPausesWithItsTarget) {
    auto& pivot = GameObject::Create("pivot");
    Transform& t = pivot.transform();
    t.setLocalEulerAngles({0, 0, 80});
    // Only the end angle is given. Each leg starts from wherever the one before it left the pivot.
    auto leg = [&](float to, Ease ease) { return Tweens::LocalRotateZ(t, to, 0.8f).SetEase(ease); };
    auto swing = Tweens::NewSequence()
                     .Append(leg(0, Ease::InQuad))
                     .Append(leg(-80, Ease::OutQuad))
                     .Append(leg(0, Ease::InQuad))
                     .Append(leg(80, Ease::OutQuad))
                     .SetLoops(-1)
                     .SetTarget(pivot);
    auto angle = [&] { return t.localEulerAngles().z; };
    const float expected[] = {0, -80, 0, 80};
    for (int swingCount = 0; swingCount < 5; ++swingCount) {
        for (float e : expected) {
            // Four ticks of 0.2 s are exactly one leg of 0.8 s, so each check falls on the end of
            // a leg. Repeating the swing shows that no error builds up over the loops.
            Step(4, 0.2);
            EXPECT_NEAR(angle(), e, 1e-2) << "swing " << swingCount;
        }
    }
    Step(2, 0.2);
    EXPECT_NEAR(angle(), 80 * 0.75f, 1e-2);  // InQuad half way down: 80 * (1 - 0.25)

    EXPECT_TRUE(Tweens::IsTweening(pivot, true));
    // The count is 1 because the sequence is controlled as a whole, and its four legs aren't
    // counted separately.
    EXPECT_EQ(Tweens::Pause(pivot), 1);
    float held = angle();
    Step(4);
    EXPECT_EQ(angle(), held);
    Tweens::Play(pivot);
    // The pause came 0.4 s into the leg, so the remaining 0.4 s must bring it to 0. Time spent
    // paused doesn't count.
    Step(2, 0.2);
    EXPECT_NEAR(angle(), 0, 1e-2);
    EXPECT_TRUE(swing.IsActive());
    // An endless sequence never finishes by itself, so it is killed before the test ends.
    EXPECT_EQ(Tweens::KillTarget(pivot), 1);
}

TEST_F(SequenceTest, YoyoPlaysTheChildrenBackwards) {
    float value = 0;
    Tweens::NewSequence()
        .Append(FloatTo(value, 1, 1))
        .Append(FloatTo(value, 2, 1))
        .SetLoops(2, LoopType::Yoyo);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Step(2);
        seen.push_back(value);
    }
    // The third value is 1.5 because the second child starts from the 1 that the first one
    // reached, not from the 0 seen when it was created. After 2 s the same path is run in reverse.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 1.5f, 2, 1.5f, 1, 0.5f, 0}));
}

TEST_F(SequenceTest, RestartLoopFinishesTheLoopBeforeRewinding) {
    float value = 0;
    int lastCalls = 0;
    Tweens::NewSequence()
        .Append(FloatTo(value, 1, 1))
        .AppendCallback([&] { ++lastCalls; })
        .SetLoops(3);
    Step(1, 0.3);
    // This tick goes from 0.9 to 1.2 s. The callback at 1 s must still run before the rewind, and
    // the 0.2 s left over carries into the second loop.
    Step(3, 0.3);  // 1.2 s: past the first loop's end
    EXPECT_EQ(lastCalls, 1);
    EXPECT_NEAR(value, 0.2f, 1e-5);
    Step(6, 0.3);
    EXPECT_EQ(lastCalls, 3);
    EXPECT_EQ(value, 1);
}

TEST_F(SequenceTest, KillingTheSequenceCompletesNoChild) {
    float a = 0;
    int completes = 0, kills = 0;
    auto sequence = Tweens::NewSequence()
                        .Append(FloatTo(a, 1, 1).OnComplete([&] { ++completes; }))
                        .AppendCallback([&] { ++completes; })
                        .OnComplete([&] { ++completes; })
                        .OnKill([&] { ++kills; })
                        .SetId("intro");
    // One tick takes a to 0.25, and it must stay there: a kill neither jumps to the end nor runs
    // the completion callbacks.
    Step();
    EXPECT_EQ(Tweens::Kill("intro"), 1);
    Step(8);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(a, 0.25f);
}

TEST_F(SequenceTest, OnlyCallbacksStillWaitForTheNextTick) {
    int calls = 0;
    Tweens::NewSequence().AppendCallback([&] { ++calls; }).AppendCallback([&] { ++calls; });
    // A sequence of zero length still doesn't run while it is being built. One tick then runs both
    // callbacks.
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 2);
}

TEST_F(SequenceTest, RunningOrTakenTweensCannotJoin) {
    LogCapture log;
    float a = 0, b = 0;
    auto running = FloatTo(a, 1, 1);
    Step();
    auto taken = FloatTo(b, 1, 1);
    auto first = Tweens::NewSequence().Append(taken);
    // Both are refused: one has already been ticked on its own, the other belongs to the first
    // sequence. The second sequence therefore stays empty, with a duration of 0.
    auto second = Tweens::NewSequence().Append(running).Append(taken);
    EXPECT_EQ(log.Count("Sequence.Insert ignored"), 2);
    EXPECT_DOUBLE_EQ(second.Duration(), 0);
    EXPECT_DOUBLE_EQ(first.Duration(), 1);
    // Half a second more takes a from 0.25 to 0.75 and b from 0 to 0.5. If b were driven by both
    // sequences it would be further along.
    Step(2);
    EXPECT_FLOAT_EQ(a, 0.75f);  // still on its own
    EXPECT_FLOAT_EQ(b, 0.5f);   // driven once, by the first sequence
}

}  // namespace
}  // namespace engine
