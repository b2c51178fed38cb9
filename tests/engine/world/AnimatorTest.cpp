/*
 * Checks how an Animator turns elapsed time into sprites, events, state changes and procedural
 * poses. Most tests add states, call Play and then step with Advance, which gives exact times
 * without running the engine; one test runs frames instead, to cover the choice between game and
 * real time. The result is read back from the sprite on the SpriteRenderer that shares the
 * Animator's object, from the transform, or from the names of the events heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"

namespace engine::world_test {
namespace {

// Gives each test an object with a renderer and an Animator that has no states yet. The four
// sprites carry their index in their name, so a test can tell by name which frame is showing.
struct AnimatorScene : WorldScene {
    AnimatorScene() : WorldScene(100, 100, false) {
        for (int i = 0; i < 4; ++i) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = "frame" + std::to_string(i);
            frames.push_back(sprite);
        }
        object = &GameObject::Create("Animated");
        renderer = &object->AddComponent<SpriteRenderer>();
        animator = &object->AddComponent<Animator>();
    }
    std::string Shown() const { return renderer->sprite ? renderer->sprite->name : ""; }

    std::vector<std::shared_ptr<const Sprite>> frames;
    GameObject* object = nullptr;
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

// Four frames at 4 per second last one second. The frame is the elapsed time times the rate,
// rounded down: 0.26 * 4 = 1.04 shows frame1, while 1.1 seconds wraps to frame0 when looping and
// stays on frame3 when not.
TEST(Animator, SpriteStripsAdvanceAtTheirFrameRate) {
    struct Case {
        bool loop;
        float seconds;
        const char* shown;
        bool finished;
    } cases[] = {
        {true, 0, "frame0", false},     {true, 0.26f, "frame1", false},
        {true, 0.99f, "frame3", false}, {true, 1.1f, "frame0", false},  // wrapped
        {false, 1.1f, "frame3", true},                                  // holds the last pose
    };
    for (const Case& c : cases) {
        AnimatorScene scene;
        scene.animator->AddState(
            {.name = "walk", .frames = scene.frames, .frameRate = 4, .loop = c.loop});
        ASSERT_TRUE(scene.animator->Play("walk"));
        scene.animator->Advance(c.seconds);
        EXPECT_EQ(scene.Shown(), c.shown) << c.seconds << (c.loop ? " looping" : " once");
        EXPECT_EQ(scene.animator->isFinished(), c.finished) << c.seconds;
        EXPECT_EQ(scene.animator->currentStateName(), "walk");
    }
}

TEST(Animator, UpdateFollowsGameOrRealTime) {
    AnimatorScene scene;
    scene.animator->AddState({.name = "walk", .frames = scene.frames, .frameRate = 4});
    // This state shows frame3, so a return to the walk's frame0 can be told apart from the idle
    // state simply carrying on.
    scene.animator->AddState({.name = "idle", .frames = {scene.frames[3]}});
    scene.animator->defaultState = "walk";
    // The component was enabled before it had any states, so the object is switched off and on to
    // make the default state start.
    scene.object->SetActive(false);
    scene.object->SetActive(true);
    EXPECT_EQ(scene.animator->currentStateName(), "walk") << "the default state plays when enabled";
    scene.test.Run(0.3);
    EXPECT_EQ(scene.Shown(), "frame1");
    scene.animator->Play("idle");
    scene.object->SetActive(false);
    scene.object->SetActive(true);
    EXPECT_EQ(scene.Shown(), "frame0") << "a re-enabled copy starts again";
    Time::setTimeScale(0);
    scene.test.Run(0.5);
    EXPECT_EQ(scene.Shown(), "frame0") << "game time stands still";
    scene.animator->timeMode = Animator::TimeMode::Real;
    // 0.6 * 4 = 2.4 shows frame2. The half second spent at time scale 0 must not count afterwards,
    // as 1.1 seconds would have wrapped to frame0.
    scene.test.Run(0.6);
    EXPECT_EQ(scene.Shown(), "frame2");
}

TEST(Animator, EventsFireOncePerRunAndMayChangeState) {
    AnimatorScene scene;
    std::vector<std::string> heard;
    scene.animator->onEvent = [&](Animator&, const std::string& name) { heard.push_back(name); };
    scene.animator->AddState({.name = "idle", .frames = {scene.frames[0]}, .frameRate = 1});
    // The strip lasts exactly one second, so the event at 0.5 is due half a second in and the one
    // at 1 falls on the very end, just before the state moves on.
    scene.animator->AddState({
        .name = "pop",
        .frames = scene.frames,
        .frameRate = 4,
        .loop = false,
        .events = {{0, "start", {}}, {0.5f, "middle", {}}, {1.f, "end", {}}},
        .next = "idle",
    });
    scene.animator->AddState({
        .name = "spin",
        .frames = scene.frames,
        .frameRate = 4,
        .events = {{0.25f, "tick", {}}},
    });
    scene.animator->AddState({
        .name = "hop",
        .frames = scene.frames,
        .frameRate = 4,
        .events = {{0.5f, "land", [](Animator& a) { a.Play("idle"); }}, {0.75f, "never", {}}},
    });

    scene.animator->Play("pop");
    // Ten steps make 1.5 seconds, and no step lands on 0.5 or 1: they are passed between 0.45 and
    // 0.6 and between 0.9 and 1.05. Each event must still be heard exactly once.
    for (int i = 0; i < 10; ++i)
        scene.animator->Advance(0.15f);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "middle", "end"}));
    EXPECT_EQ(scene.animator->currentStateName(), "idle") << "moved on to its next state";

    heard.clear();
    scene.animator->Play("spin");
    // The tick is passed at 0.25, 1.25 and 2.25 seconds, so a single long step has to report each
    // turn separately.
    scene.animator->Advance(2.6f);  // two and a half turns in one step
    EXPECT_EQ(heard, (std::vector<std::string>{"tick", "tick", "tick"}));

    heard.clear();
    scene.animator->Play("hop");
    // This step passes both 0.5 and 0.75. The callback at 0.5 switches to idle, which must drop
    // the rest of the hop's events, while onEvent still hears the one that caused the switch.
    scene.animator->Advance(0.9f);
    EXPECT_EQ(heard, (std::vector<std::string>{"land"}));
    EXPECT_EQ(scene.animator->currentStateName(), "idle");
    EXPECT_EQ(scene.Shown(), "frame0");
}

TEST(Animator, ProceduralStatesAndUnknownNames) {
    AnimatorScene scene;
    scene.animator->AddState({
        .name = "grow",
        .loop = false,
        .procedural =
            [](Animator& a, float t) {
                a.transform().setLocalScale({1 + t, 1 + t, 1});
            },
        .length = 0.5f,
    });
    scene.animator->Play("grow");
    EXPECT_FLOAT_EQ(scene.object->transform().localScale().x, 1) << "posed at once";
    // The function receives seconds, not a fraction: a quarter second gives a scale of 1.25
    // although the state is already half done. The next step overshoots, and the time is held at
    // the length of 0.5, giving 1.5.
    scene.animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(scene.object->transform().localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(scene.animator->normalizedTime(), 0.5f);
    scene.animator->Advance(1);
    EXPECT_FLOAT_EQ(scene.object->transform().localScale().x, 1.5f) << "ends on its last pose";
    EXPECT_TRUE(scene.animator->isFinished());

    LogCapture log;
    // A name that was never added makes Play return false and log once, and leaves the current
    // state as it was.
    EXPECT_FALSE(scene.animator->Play("fly"));
    EXPECT_EQ(log.Count("has no state \"fly\""), 1);
    EXPECT_EQ(scene.animator->currentStateName(), "grow");
}

TEST(Animator, CopiesPlayOnTheirOwnObject) {
    AnimatorScene scene;
    scene.animator->AddState({
        .name = "grow",
        .procedural =
            [](Animator& a, float t) {
                a.transform().setLocalScale({1 + t, 1, 1});
            },
    });
    GameObject& copy = Instantiate(*scene.object);
    auto* copied = copy.GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    copied->Play("grow");
    copied->Advance(1);
    EXPECT_FLOAT_EQ(copy.transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(scene.object->transform().localScale().x, 1);
    EXPECT_TRUE(scene.animator->currentStateName().empty());
}

}  // namespace
}  // namespace engine::world_test
