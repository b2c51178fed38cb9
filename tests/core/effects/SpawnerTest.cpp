/*
 * Checks the visual effects of the farm screen: the stream of particles from a card to a counter,
 * the effects placed on cards and the spark at a press. HarvestTweenHelper times the stream and
 * takes its particles from the pools that VFXSpawner fills at its start; the spawner also places
 * the other effects and plays their sounds. The recording audio device notes each sound with its
 * time, and the tests read the timing from that. The random generator is seeded, so the scenes
 * repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EffectsTesting.h"
#include "core/effects/HarvestTweenHelper.h"
#include "core/effects/SmartPool.h"
#include "core/effects/VFXSpawner.h"
#include "core/effects/VFXWater.h"
#include "core/effects/VfxTemplates.h"
#include "engine/base/Random.h"
#include "engine/input/InputService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"

namespace effects_test {
namespace {

using Module::Vrk::Pattern::SmartPool;

// Times keep the order of the calls, which ExpectTimes relies on when it compares entry by entry.
std::vector<double> TimesOf(const engine::RecordingAudioDevice& audio, const char* clip) {
    std::vector<double> times;
    for (const auto& call : audio.OneShots()) {
        if (call.clip == clip) times.push_back(call.time);
    }
    return times;
}

// Each time within one frame (and a little rounding) of the expected one.
void ExpectTimes(const std::vector<double>& got, std::vector<double> expected, const char* what) {
    // A failed assertion returns from this helper alone, which keeps the loop from indexing past
    // the shorter list; the calling test goes on.
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1.0 / 60 + 1e-6) << what << " #" << i;
}

// A canvas with a spawner, one card with an inner box as the source of particles, and a counter
// near the top right as their target.
struct FarmScene : EffectsScene {
    explicit FarmScene(bool draw = false) : EffectsScene(draw) {
        spawner = &vfx_templates::BuildVfxSpawner(canvas);
        card = &Box("Card", {300, 500}, {420, 300});
        cardLe = &Box("boxLe", {0, -60}, {10, 10}, card);
        // Box anchors to the lower left; with the anchors in the middle, {0, -60} means 60 units
        // below the card's centre.
        engine::ui::Rt(*cardLe).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        counter = &Box("boxLe", {820, 1780}, {10, 10});
        engine::Random::Shared().Seed(3);
    }
    VFXSpawner* spawner = nullptr;
    engine::GameObject* card = nullptr;
    engine::GameObject* cardLe = nullptr;
    engine::GameObject* counter = nullptr;
};

TEST(VFXSpawner, PublishesItselfAndPreloadsTheLeEffects) {
    FarmScene scene;
    EXPECT_EQ(VFXSpawner::Instance(), scene.spawner);
    for (auto* prefab : {scene.spawner->vfxLeStart.get(), scene.spawner->vfxLeFly.get(),
                         scene.spawner->vfxLeReceive.get()}) {
        ASSERT_NE(prefab, nullptr);
        auto* pool = SmartPool::Instance().Find(*prefab);
        ASSERT_NE(pool, nullptr) << prefab->name();
        EXPECT_EQ(pool->prefabContrainer->name(), prefab->name() + "_pool");
        // Ten copies suffice for two streams of five at once without making more during play.
        EXPECT_EQ(pool->prefabContrainer->childCount(), 10);
        EXPECT_EQ(pool->inactive.size(), 10u);
    }
    // These effects are not preloaded: their pools come into being at the first spawn.
    for (auto* prefab : {scene.spawner->vfxTap.get(), scene.spawner->vfxWater.get(),
                         scene.spawner->vfxChaseWater.get(), scene.spawner->vfxWaterWT.get()}) {
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(SmartPool::Instance().Find(*prefab), nullptr) << prefab->name();
    }
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_TRUE(engine::Camera::main()->matchScreenPixels);
    // The published instance must be cleared with the object, or later calls would reach a
    // destroyed spawner.
    engine::Destroy(&scene.spawner->gameObject());
    scene.Frame();
    EXPECT_EQ(VFXSpawner::Instance(), nullptr);
}

TEST(HarvestTweenHelper, FiveParticlesLeaveTwoTenthsApartInRealTime) {
    FarmScene scene;
    // With game time stopped, anything timed by it would stand still, so the stream must run on
    // real time.
    engine::Time::setTimeScale(0);
    std::vector<double> starts, ends;
    double called = scene.Now();
    HarvestTweenHelper::TweenHarvestLe(
        5, scene.cardLe->transform(), scene.counter->transform(),
        [&] { starts.push_back(scene.Now()); }, [&] { ends.push_back(scene.Now()); });
    // Five particles leave at 0 to 0.8 and fly for 0.5 seconds, so the last lands at 1.3 and 2
    // seconds cover the whole stream.
    scene.Run(2);

    ASSERT_EQ(starts.size(), 1u) << "the first start, once";
    ASSERT_EQ(ends.size(), 1u) << "the first arrival, once";
    // Times are measured from the first start and not from the call, which takes out the wait of
    // up to a frame before it.
    const double t0 = starts[0];
    EXPECT_LE(t0 - called, 1.0 / 60 + 1e-6) << "the first particle leaves at once";
    std::vector<double> leave = TimesOf(*scene.audio, "UI_fx_LE_harvest_Sound_B_1");
    std::vector<double> land = TimesOf(*scene.audio, "UI_fx_LE_harvest_Sound_B_2");
    for (auto& t : leave)
        t -= t0;
    for (auto& t : land)
        t -= t0;
    ExpectTimes({ends[0] - t0}, {0.5}, "first arrival");
    ExpectTimes(leave, {0, 0.2, 0.4, 0.6, 0.8}, "leaving");
    // Each landing is its own departure plus 0.5, so from 0.5 on landings and departures overlap.
    ExpectTimes(land, {0.5, 0.7, 0.9, 1.1, 1.3}, "landing");
    for (const auto& call : scene.audio->OneShots())
        EXPECT_FLOAT_EQ(call.volume, 0.5f) << call.clip;
}

TEST(HarvestTweenHelper, ParticlesFlyFromTheCardToTheCounter) {
    FarmScene scene;
    HarvestTweenHelper::TweenHarvestLe(5, scene.cardLe->transform(), scene.counter->transform(), {},
                                       {});
    scene.Run(0.3);
    auto* pool = SmartPool::Instance().Find(*scene.spawner->vfxLeFly);
    std::vector<engine::GameObject*> flying;
    // Flying copies are children of the spawner and not of their pool's holder, so they are looked
    // for here.
    for (auto* child : scene.spawner->gameObject().children()) {
        // A search fixed at position 0 is a test for a prefix; it leaves out other effects under
        // the same parent. Inactive copies are skipped as already finished.
        if (child->name().rfind("vfxLeFly_", 0) == 0 && child->activeSelf())
            flying.push_back(child);
    }
    // At 0.3 seconds the particles of 0 and 0.2 have left and the one of 0.4 has not.
    ASSERT_EQ(flying.size(), 2u) << "the first two are on their way";
    for (auto* fly : flying)
        EXPECT_FLOAT_EQ(fly->transform().localScale().x, VFXSpawner::kLeFlyScale);
    engine::Vec3 from = scene.cardLe->transform().position();
    engine::Vec3 to = scene.counter->transform().position();
    float firstY = flying[0]->transform().position().y;
    // The first particle is 0.3 seconds into its 0.5 and should have covered at least 40 percent
    // of the climb without having arrived.
    EXPECT_GT(firstY, from.y + 0.4f * (to.y - from.y));
    EXPECT_LT(firstY, to.y);
    EXPECT_EQ(pool->inactive.size(), 8u);
    scene.Run(1.5);
    EXPECT_EQ(pool->inactive.size(), 10u) << "every particle back in its pool";
    EXPECT_EQ(pool->nextId, 10) << "no particle made beyond the preloaded ten";
}

// Callers hang their number updates on the callbacks, so both have to run once and on time even
// when nothing can be drawn.
TEST(HarvestTweenHelper, WithoutASpawnerTheCallbacksStillRun) {
    EffectsScene scene;
    engine::GameObject& from = scene.Box("From", {100, 100}, {10, 10});
    engine::GameObject& to = scene.Box("To", {900, 1800}, {10, 10});
    int starts = 0, ends = 0;
    HarvestTweenHelper::TweenHarvestLe(
        5, from.transform(), to.transform(), [&] { ++starts; }, [&] { ++ends; });
    scene.Run(0.3);
    EXPECT_EQ(starts, 1);
    // The first arrival is due at 0.5 seconds, so none may be reported at 0.3.
    EXPECT_EQ(ends, 0);
    scene.Run(1.5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);

    // A card that goes away mid-stream stops the particles, not the numbers.
    FarmScene farm;
    starts = ends = 0;
    HarvestTweenHelper::TweenHarvestLe(
        5, farm.cardLe->transform(), farm.counter->transform(), [&] { ++starts; }, [&] { ++ends; });
    // Destroying the card takes its inner box along, which is the transform the particles start
    // from. The helper must cope with a source that vanishes before the stream is over.
    engine::Destroy(farm.card);
    farm.Run(1.5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST(VFXSpawner, CardEffectsSitOnTheirBoxAndPlayTheirSounds) {
    FarmScene scene;
    scene.spawner->SpawnWater(scene.cardLe->transform(), 2);
    scene.spawner->SpawnChaseCrow(scene.cardLe->transform());
    // Children keep the order of spawning, so child 0 is the water and child 1 the chase effect.
    ASSERT_EQ(scene.cardLe->childCount(), 2);
    engine::GameObject& water = scene.cardLe->child(0);
    engine::GameObject& chase = scene.cardLe->child(1);
    EXPECT_EQ(water.name(), "vfxWater_00");
    EXPECT_EQ(chase.name(), "vfxChaseWater_00");
    for (auto* effect : {&water, &chase}) {
        EXPECT_TRUE(effect->activeSelf());
        // Put under the box with zero offset and unit scale, the effect sits exactly on it,
        // whatever placement a reused copy had before.
        EXPECT_EQ(effect->transform().localPosition(), (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(effect->transform().localScale(), (engine::Vec3{1, 1, 1}));
    }
    auto* label = water.GetComponent<VFXWater>()->txtWater.get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "+2");
    auto* animator = water.GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentStateName(), "give_water_number");
    EXPECT_EQ(scene.audio->CountOneShots("UI_fx_Give_water_farm"), 1);
    EXPECT_EQ(scene.audio->CountOneShots("UI_fx_Give_water_farm_earn_point"), 1);
    EXPECT_EQ(scene.audio->CountOneShots("UI_fx_chase_crows"), 1);

    scene.spawner->SpawnWaterWT(scene.card->transform(), 5);
    EXPECT_EQ(scene.audio->CountOneShots("UI_fx_water_worldtree"), 1);
    EXPECT_EQ(scene.audio->CountOneShots("UI_fx_water_worldtree_earn_point"), 1);
    // Searched by name because the card already has the inner box as a child.
    engine::GameObject* tree = scene.card->Find("vfxWaterWT_00");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetComponent<VFXWater>()->txtWater->text(), "+5");

    // Both effects end by themselves within 2 seconds; the objects still exist and are merely
    // inactive, so the references remain valid.
    scene.Run(2);
    EXPECT_FALSE(water.activeSelf());
    EXPECT_FALSE(chase.activeSelf());
}

TEST(VFXSpawner, EveryPressSparksWhereThePointerIs) {
    FarmScene scene;
    auto& input = engine::Input::service();
    // A queued event is handled in the next frame, so each press or release is followed by one.
    input.Queue(engine::InputEvent::Mouse(engine::InputEvent::Kind::MouseDown, {100, 200}));
    scene.Frame();
    engine::GameObject* tap = scene.spawner->gameObject().Find("vfxTap_00");
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(tap->activeSelf());
    engine::Vec3 at = tap->transform().position();
    EXPECT_NEAR(at.x, 100, 1e-3);
    // Pointer positions count y downwards and the world counts it upwards: 200 on a screen 960
    // high becomes 760.
    EXPECT_NEAR(at.y, 960 - 200, 1e-3);
    EXPECT_NEAR(at.z, VFXSpawner::kTapDepth, 1e-3);
    ASSERT_EQ(scene.audio->OneShots().size(), 1u);
    EXPECT_EQ(scene.audio->OneShots()[0].clip, "GameUI_openpopup");
    EXPECT_FLOAT_EQ(scene.audio->OneShots()[0].volume, 0.3f);

    input.Queue(engine::InputEvent::Mouse(engine::InputEvent::Kind::MouseUp, {100, 200}));
    scene.Frame();
    // The count is still the one from the press.
    EXPECT_EQ(scene.audio->OneShots().size(), 1u) << "a release makes no spark";
    input.Queue(engine::InputEvent::Mouse(engine::InputEvent::Kind::MouseDown, {300, 400}));
    scene.Frame();
    // The first spark is still active and so not available for reuse, which makes the pool create
    // number 01.
    EXPECT_NE(scene.spawner->gameObject().Find("vfxTap_01"), nullptr) << "the first still shows";
}

}  // namespace
}  // namespace effects_test
