/*
 * Checks small behaviours put on scene objects: two timers that remove an effect, a steady
 * rotation and a drifting cloud. DestroyObjectInTime counts real time and goes on while its object
 * is disabled; AutoDestroy counts game time and treats a disable as the moment to remove. Both
 * either destroy the object or just deactivate it, and a pooled copy becomes available again.
 * Tests run the engine for a time just short of the limit and then just past it, often with a
 * changed time scale to show which clock counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsTesting.h"
#include "core/effects/AutoDestroy.h"
#include "core/effects/CloudMovementEffect.h"
#include "core/effects/DestroyObjectInTime.h"
#include "core/effects/Rotate.h"
#include "core/effects/SmartPool.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using effects_test::EffectsScene;
using Module::Vrk::Pattern::SmartPool;

// The template is switched off before the timer is added, so the timer runs on the spawned copies
// and not on the template itself.
engine::GameObject& EffectTemplate(bool isDestroy) {
    auto& prefab = engine::GameObject::Create("Fx");
    prefab.SetActive(false);
    auto& timer = prefab.AddComponent<DestroyObjectInTime>();
    timer.time = 1;
    timer.isDestroy = isDestroy;
    return prefab;
}

TEST(DestroyObjectInTime, ReturnsToThePoolAfterItsRealTimeAndIsReused) {
    EffectsScene scene;
    auto& prefab = EffectTemplate(false);
    engine::GameObject* copy = SmartPool::Spawn(prefab, {});
    ASSERT_NE(copy, nullptr);
    // Real time: a stopped game does not hold the effect.
    engine::Time::setTimeScale(0);
    scene.Run(0.9);
    EXPECT_TRUE(copy->activeSelf());
    scene.Run(0.2);
    EXPECT_FALSE(copy->activeSelf());
    // The same pointer proves that the copy went back on the waiting list; one that was merely
    // deactivated would be passed over for a new copy.
    EXPECT_EQ(SmartPool::Spawn(prefab, {}), copy) << "the pool hands the same copy out again";
}

TEST(DestroyObjectInTime, WithIsDestroyTheEffectIsGone) {
    EffectsScene scene;
    auto& prefab = EffectTemplate(true);
    // A reference that turns false on destruction, needed here because the copy is checked after
    // it is gone.
    engine::Ref<engine::GameObject> copy = SmartPool::Spawn(prefab, {});
    ASSERT_TRUE(copy);
    scene.Run(1.1);
    EXPECT_FALSE(copy);
}

TEST(DestroyObjectInTime, ADisableDoesNotCancelTheTimer) {
    EffectsScene scene;
    auto& prefab = EffectTemplate(true);
    engine::Ref<engine::GameObject> copy = SmartPool::Spawn(prefab, {});
    scene.Run(0.3);
    // Disabled 0.3 seconds in; the wait still ends at 1 second, inside the next 0.8, and destroys
    // the inactive copy.
    copy->SetActive(false);
    scene.Run(0.8);
    EXPECT_FALSE(copy);
}

struct AutoDestroyCase {
    bool isDestroy;
};

// Runs each test once with destruction and once with deactivation, so the two ways of removing
// share the same timing checks.
class AutoDestroyTest : public testing::TestWithParam<AutoDestroyCase> {
protected:
    // An enabled object with its timer, set up before its first enable as a scene builder does.
    engine::Ref<engine::GameObject> Smoke(float duration) {
        auto& object = engine::GameObject::Create("Smoke");
        // Adding the component to an active object would enable it with its default values, before
        // duration and isDestroy are set.
        object.SetActive(false);
        auto& timer = object.AddComponent<AutoDestroy>();
        timer.duration = duration;
        timer.isDestroy = GetParam().isDestroy;
        object.SetActive(true);
        return object;
    }
};

TEST_P(AutoDestroyTest, RemovesAfterItsGameTime) {
    EffectsScene scene;
    engine::Ref<engine::GameObject> ref = Smoke(1);
    // Game time: at half speed a second of wait takes two.
    engine::Time::setTimeScale(0.5f);
    // 1.5 real seconds at half speed are 0.75 of game time, short of the 1 second wait; 0.7 more
    // bring it to 1.1.
    scene.Run(1.5);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->activeSelf());
    scene.Run(0.7);
    if (GetParam().isDestroy)
        EXPECT_FALSE(ref);
    else
        EXPECT_FALSE(ref->activeSelf()) << "recycled: inactive, kept";
}

TEST_P(AutoDestroyTest, DisablingEarlyRemovesAtOnce) {
    EffectsScene scene;
    engine::Ref<engine::GameObject> ref = Smoke(5);
    scene.Run(0.5);
    ref->SetActive(false);
    // Destruction is completed at the end of a frame, so the reference can be checked after this
    // one.
    scene.Frame();
    if (GetParam().isDestroy) {
        EXPECT_FALSE(ref);
    } else {
        ASSERT_TRUE(ref);
        // Enabled again, it waits its whole time anew.
        ref->SetActive(true);
        // 4.5 seconds are short of the full 5, and 0.6 more pass it. Had the earlier 0.5 seconds
        // been kept, the object would be gone by about this point.
        scene.Run(4.5);
        EXPECT_TRUE(ref->activeSelf());
        scene.Run(0.6);
        EXPECT_FALSE(ref->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Removal, AutoDestroyTest,
                         testing::Values(AutoDestroyCase{true}, AutoDestroyCase{false}),
                         [](const auto& info) {
                             // googletest puts this after the test name, so it has to be unique
                             // and free of spaces and punctuation.
                             return info.param.isDestroy ? "Destroyed" : "Recycled";
                         });

TEST(Rotate, TurnsAFullCircleIn3_6SecondsOfGameTime) {
    EffectsScene scene;
    auto& object = engine::GameObject::Create("Spinner");
    object.transform().setEulerAngles({0, 20, 0});
    auto& rotate = object.AddComponent<Rotate>();
    scene.Frame();
    scene.Run(3.6);
    // A full circle in 3.6 seconds is 100 degrees a second. The angle starts from the object's own
    // 20 and is not wrapped at 360, so 380 is expected; 2 degrees allow for about one frame, which
    // is 1.67.
    EXPECT_NEAR(rotate.angle.y, 20 + 360, 2.0);
    EXPECT_NEAR(object.transform().eulerAngles().y, rotate.angle.y, 1e-3);
    engine::Time::setTimeScale(0);
    scene.Run(1);
    EXPECT_NEAR(rotate.angle.y, 20 + 360, 2.0) << "stands still while the game is stopped";
}

// A UI cloud on the 540 x 960 screen: canvas units are half a screen pixel.
TEST(CloudMovementEffect, DriftsLeftAndComesBackAtANewHeightOnceOutOfTheCanvas) {
    EffectsScene scene(true);
    auto& cloud = scene.Box("Cloud", {900, 1500}, {300, 150});
    cloud.AddComponent<engine::ui::Image>().setColor(engine::Color::White());
    auto& drift = cloud.AddComponent<CloudMovementEffect>();
    drift.speed = 200;  // screen pixels a second
    drift.randomDeltaY = 30;
    const engine::Vec3 placed = cloud.transform().position();
    scene.Frame();
    EXPECT_FLOAT_EQ(drift.startX, placed.x);
    EXPECT_FLOAT_EQ(drift.startY, placed.y);
    // One frame at 200 pixels a second moves the cloud 200 / 60 = 3.33 pixels. The height is
    // already random after this frame, within 30 either way.
    EXPECT_NEAR(cloud.transform().position().x, placed.x, 200.f / 60 + 0.01f);
    EXPECT_LE(std::abs(cloud.transform().position().y - placed.y), 30.f);
    scene.Frame();
    EXPECT_TRUE(drift.visible) << "on the canvas";

    scene.Run(1);
    // The two single frames count too: 200 * (1 + 2 / 60) is about 206.7 pixels.
    EXPECT_NEAR(cloud.transform().position().x, placed.x - 200 * (1 + 2.0 / 60), 1.0);
    scene.Save("cloud_drifting");

    // The screen is 540 pixels wide and the cloud 150: gone past the left edge by x ~ -75.
    bool reset = false;
    float lowest = placed.x;
    // From about x 243 to -75 takes some 1.6 seconds, or 96 frames, so 400 is ample and keeps a
    // cloud that fails to return from looping for ever.
    for (int i = 0; i < 400 && !reset; ++i) {
        scene.Frame();
        float x = cloud.transform().position().x;
        lowest = std::min(lowest, x);
        // The cloud is over 200 pixels left of its start here, so being within 10 pixels of it
        // again can only mean the jump back.
        reset = x > placed.x - 10;
    }
    ASSERT_TRUE(reset) << "never came back";
    EXPECT_LT(lowest, -70.f) << "came back before it left the canvas";
    // Allows 5 pixels past the edge and two frames of drift, since being out of view is noticed a
    // little late.
    EXPECT_GE(lowest, -80.f - 200.f / 60 * 2) << "stayed away after leaving";
    EXPECT_LE(std::abs(cloud.transform().position().y - placed.y), 30.f);
}

TEST(CloudMovementEffect, AWorldCloudFollowsTheCameraView) {
    EffectsScene scene;
    auto& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 5;  // 10 units high, 5.6 wide on the phone screen
    auto& cloud = engine::GameObject::Create("Cloud");
    cloud.transform().setPosition({1, 2, 0});
    auto& sprite = cloud.AddComponent<engine::SpriteRenderer>();
    // An empty sprite is enough: in sliced mode the extent is taken from size, here one unit
    // square.
    sprite.sprite = std::make_shared<engine::Sprite>();
    sprite.drawMode = engine::SpriteDrawMode::Sliced;
    sprite.size = {1, 1};
    auto& drift = cloud.AddComponent<CloudMovementEffect>();
    drift.speed = 1;
    drift.randomDeltaY = 3;
    scene.Frame();
    EXPECT_LE(std::abs(cloud.transform().position().y - 2), 3.f);
    scene.Run(2);
    // Two seconds and one frame at one unit a second, from x 1 to about -1.02.
    EXPECT_NEAR(cloud.transform().position().x, 1 - 2 - 1.0 / 60, 0.05);
    EXPECT_TRUE(drift.visible);
    // Half the view is 2.8 units wide: out of view past x ~ -3.3, then back at x 1.
    scene.Run(2.5);
    // The cloud leaves view about 4.3 seconds in, jumps back to x 1 and drifts for the rest of the
    // 4.5 seconds, so it is still well above 0.5.
    EXPECT_GT(cloud.transform().position().x, 0.5f);
}

}  // namespace
