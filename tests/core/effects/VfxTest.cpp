/*
 * Spawns pooled effects from inactive templates and checks when they hide, return to the pool or
 * get destroyed, along with the label text and the curve of flying particles. The helpers build a
 * template, show a copy of it and read its pool mark; the tests then advance the scene past the
 * moments of interest. The flight tests share a fixture that collects the index of each particle
 * that arrives, so a missing, doubled or early arrival shows in one list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EffectsTesting.h"
#include "core/effects/PoolIdentify.h"
#include "core/effects/SmartPool.h"
#include "core/effects/VFXBase.h"
#include "core/effects/VFXLeFly.h"
#include "core/effects/VFXWater.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace effects_test {
namespace {

using Module::Vrk::Pattern::PoolIdentify;
using Module::Vrk::Pattern::SmartPool;

// Stays inactive itself and is only the source of copies, which take over the duration and
// isDestroy set here.
engine::GameObject& EffectTemplate(const char* name, float duration, bool isDestroy = false) {
    engine::GameObject& o = engine::GameObject::Create(name);
    o.SetActive(false);
    auto& effect = o.AddComponent<VFXBase>();
    effect.duration = duration;
    effect.isDestroy = isDestroy;
    return o;
}

// The reference stays usable after the effect hides as long as it goes back to the pool; with
// isDestroy set it dangles after the end.
VFXBase& ShowCopy(engine::GameObject& prefab) {
    engine::GameObject* copy = SmartPool::Spawn(prefab, {}, {});
    auto* effect = copy->GetComponent<VFXBase>();
    effect->Show();
    return *effect;
}

bool InPool(const VFXBase& effect) {
    auto* identify = effect.gameObject().GetComponent<PoolIdentify>();
    return identify && identify->inPool;
}

TEST(VFXBase, HidesAfterItsDurationInRealTime) {
    EffectsScene scene;
    engine::GameObject& prefab = EffectTemplate("Spark", 0.5f);
    engine::Time::setTimeScale(0);
    VFXBase& effect = ShowCopy(prefab);
    scene.Run(0.45);
    EXPECT_TRUE(effect.gameObject().activeSelf()) << "the paused game does not hold it back";
    EXPECT_TRUE(effect.isShown());
    scene.Run(0.1);
    EXPECT_FALSE(effect.gameObject().activeSelf());
    EXPECT_FALSE(effect.isShown());
    EXPECT_TRUE(InPool(effect));
    EXPECT_EQ(&ShowCopy(prefab), &effect) << "reused by the next spawn";
}

TEST(VFXBase, ShowingAgainRestartsTheTimer) {
    EffectsScene scene;
    engine::GameObject& prefab = EffectTemplate("Spark", 0.5f);
    VFXBase& effect = ShowCopy(prefab);
    scene.Run(0.3);
    effect.Show();
    // The second Show at 0.3 moves the end from 0.5 to 0.8: still active at 0.6, hidden at 0.85.
    scene.Run(0.3);
    EXPECT_TRUE(effect.gameObject().activeSelf());
    scene.Run(0.25);
    EXPECT_FALSE(effect.gameObject().activeSelf());
    EXPECT_EQ(effect.showCount(), 2u);
}

TEST(VFXBase, AnEffectThatIsDestroyedIsNeverReused) {
    EffectsScene scene;
    engine::GameObject& prefab = EffectTemplate("Burst", 0.2f, true);
    // A Ref turns false once its object is destroyed, where a plain reference could not be tested.
    engine::Ref<VFXBase> first = &ShowCopy(prefab);
    scene.Run(0.3);
    EXPECT_FALSE(first) << "destroyed at its end";
    VFXBase& second = ShowCopy(prefab);
    EXPECT_EQ(second.gameObject().name(), "Burst_01");
}

TEST(VFXWater, ShowsTheAmount) {
    EffectsScene scene;
    engine::GameObject& prefab = engine::GameObject::Create("Water");
    prefab.SetActive(false);
    auto& water = prefab.AddComponent<VFXWater>();
    engine::GameObject& label = engine::ui::CreateUiObject("Number", &prefab);
    // Set before the spawn, because the copy's link to its own label is derived from this one.
    water.txtWater = &label.AddComponent<engine::ui::Text>();
    engine::GameObject* copy = SmartPool::Spawn(prefab, {}, {});
    auto* shown = copy->GetComponent<VFXWater>();
    shown->Show(5);
    ASSERT_TRUE(shown->txtWater);
    EXPECT_NE(shown->txtWater.get(), water.txtWater.get()) << "the copy's own label";
    EXPECT_EQ(shown->txtWater->text(), "+5");
    EXPECT_TRUE(copy->activeSelf());
}

TEST(VFXLeFly, BendsEvenParticlesOneWayAndOddOnesTheOther) {
    struct Case {
        int index;
        float r;
        engine::Vec3 expected;
    } cases[] = {
        {0, 10, {2 + 2, 5, -1}},
        {1, 10, {2 - 2, 5, -1}},
        {2, 5, {2 + 1, 5, -1}},
        {3, 0, {2, 5, -1}},
    };
    for (const Case& c : cases) {
        // The bend lies half way between the two points, x = 2 and y = 5, then moves sideways by a
        // fifth of r: 10 gives 2, added for even indexes and subtracted for odd.
        engine::Vec3 bend = VFXLeFly::BendPoint({0, 0, -1}, {4, 10, 3}, c.index, c.r);
        EXPECT_FLOAT_EQ(bend.x, c.expected.x) << c.index;
        EXPECT_FLOAT_EQ(bend.y, c.expected.y) << c.index;
        EXPECT_FLOAT_EQ(bend.z, c.expected.z) << "the origin's depth";
    }
    // With both points at the origin only the shift is left: 10 / 5 * 50 = 100.
    EXPECT_FLOAT_EQ(VFXLeFly::BendPoint({0, 0, 0}, {0, 0, 0}, 0, 10, 50).x, 100)
        << "counted in units of 50";
}

// The base class is built first, so the objects made in the constructor body have a scene to live
// in. The arrival callbacks hold this, so the fixture must outlive its flights.
struct FlightScene : EffectsScene {
    FlightScene() {
        prefab = &engine::GameObject::Create("LeFly");
        prefab->SetActive(false);
        // Longer than the flight of half a second, so unless a test shortens it, the arrival and
        // not the timer hides the particle.
        prefab->AddComponent<VFXLeFly>().duration = 1;
        from = &engine::GameObject::Create("From").transform();
        to = &engine::GameObject::Create("To").transform();
        to->setPosition({0, 600, 0});
        engine::Random::Shared().Seed(7);
    }
    VFXLeFly& Fly(int index) {
        auto* fly = SmartPool::Spawn(*prefab, {}, {})->GetComponent<VFXLeFly>();
        fly->Show(index, *from, *to, [this](int i) { arrivals.push_back(i); });
        return *fly;
    }
    engine::GameObject* prefab = nullptr;
    engine::Transform* from = nullptr;
    engine::Transform* to = nullptr;
    std::vector<int> arrivals;
};

TEST(VFXLeFly, FliesItsCurveInHalfASecondOfRealTime) {
    FlightScene scene;
    engine::Time::setTimeScale(0);
    VFXLeFly& even = scene.Fly(0);
    VFXLeFly& odd = scene.Fly(1);
    scene.Run(0.25);
    EXPECT_GT(even.transform().position().x, 1) << "bent to the right";
    EXPECT_LT(odd.transform().position().x, -1) << "bent to the left";
    EXPECT_GT(even.transform().position().y, 200);
    EXPECT_LT(even.transform().position().y, 400);
    EXPECT_TRUE(scene.arrivals.empty());
    scene.Run(0.27);
    EXPECT_EQ(scene.arrivals, (std::vector<int>{0, 1}));
    EXPECT_FALSE(even.gameObject().activeSelf()) << "hidden at its arrival";
    EXPECT_NEAR(even.transform().position().y, 600, 1e-3);
    EXPECT_NEAR(even.transform().position().x, 0, 1e-3);
    scene.Run(1);
    EXPECT_EQ(scene.arrivals.size(), 2u) << "each arrival once";
}

TEST(VFXLeFly, AFlightWhoseParticleWasHiddenStillArrives) {
    FlightScene scene;
    scene.prefab->GetComponent<VFXLeFly>()->duration = 0.2f;  // shorter than the flight
    VFXLeFly& fly = scene.Fly(0);
    scene.Run(0.25);
    EXPECT_FALSE(fly.gameObject().activeSelf()) << "its own timer hid it";
    EXPECT_TRUE(InPool(fly));

    // Taken again for a second flight before the first one would have landed.
    VFXLeFly& again = scene.Fly(1);
    EXPECT_EQ(&again, &fly);
    // Now at 0.55: the first flight landed at 0.5, while the second, begun at 0.25, was hidden at
    // 0.45 and lands at 0.75.
    scene.Run(0.3);
    EXPECT_EQ(scene.arrivals, (std::vector<int>{0})) << "the first flight's callback still runs";
    EXPECT_FALSE(again.gameObject().activeSelf()) << "the second flight's own timer";

    scene.Run(0.3);
    EXPECT_EQ(scene.arrivals, (std::vector<int>{0, 1}));
    EXPECT_EQ(SmartPool::Instance().Find(*scene.prefab)->inactive.size(), 1u)
        << "kept once, so never handed out twice";
    VFXLeFly& third = scene.Fly(2);
    EXPECT_EQ(&third, &fly);
    // The one pooled particle is in use by the third flight, so this spawn has to give another
    // object.
    EXPECT_NE(SmartPool::Spawn(*scene.prefab, {}, {}), &fly.gameObject());
}

TEST(VFXLeFly, ADestroyedParticleStillArrives) {
    FlightScene scene;
    VFXLeFly& fly = scene.Fly(3);
    scene.Run(0.1);
    engine::Destroy(&fly.gameObject());
    // Runs to 0.6, past the landing due at 0.5; the arrival does not depend on the particle being
    // alive.
    scene.Run(0.5);
    EXPECT_EQ(scene.arrivals, (std::vector<int>{3}));
}

}  // namespace
}  // namespace effects_test
