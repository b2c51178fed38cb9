/*
 * Spawns pick-ups from a tree in a drawn world, runs frames and checks their flight, their growth,
 * the taps on them and their pixels. A spawn makes a child of the given transform and sends it
 * along one of the spawner's paths, chosen by its generator. A tap goes to the callback given at
 * the spawn or, for a fish, to claimFish. Path points are in the parent's space, so the flight
 * checks compare local positions. A test that needs a known path must replace the list before it
 * spawns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "minigames/DrawnWorld.h"
#include "minigames/pickups/ItemsDropSpawner.h"
#include "minigames/pickups/PickupTemplates.h"

namespace Dravik::Tessel {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

using minigametest::kFrame;
constexpr engine::Rgba8 kBackground{40, 70, 40, 255};

float Distance(Vec3 a, Vec3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

// The drawn world (the camera shows 10 units of height around the origin) with a "Tree" the
// pick-ups pop out of; paths are drawn from a seeded generator.
struct PickupScene : minigametest::DrawnWorld {
    // The spawner gets only the generator's address, so the generator has to outlive the spawns.
    // The tree stands at y -1, which keeps local and world positions from being equal by chance.
    PickupScene() : DrawnWorld(kBackground) {
        spawner->random = &random;
        tree = &GameObject::Create("Tree");
        tree->transform().setPosition({0, -1, 0});
        test.Frame();
    }

    using DrawnWorld::At;
    // Declaring At here would hide the base's own At from callers that pass a point; the using
    // line above keeps both in reach.
    Vec2 At(const GameObject& object) const { return At(object.transform().position()); }
    engine::Rgba8 PixelAt(Vec3 world) const { return DrawnWorld::PixelAt(At(world)); }

    // The generator test replays this seed of 7, so the two must change together.
    engine::Random random{7};
    GameObject* tree = nullptr;
};

TEST(ItemsDropSpawner, APickUpGrowsWhileItFliesThroughThePathsPoints) {
    const auto paths = PickupTemplates::FlightPaths();
    for (size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE("path " + std::to_string(i));
        PickupScene scene;
        // With one path in the list the draw can choose no other, which ties the waypoints checked
        // below to this flight.
        scene.spawner->paths = {paths[i]};
        GameObject* wood = scene.spawner->SpawnWood(scene.tree->transform(), nullptr);
        ASSERT_NE(wood, nullptr);
        EXPECT_EQ(wood->parent(), scene.tree);
        EXPECT_TRUE(wood->activeInHierarchy());
        EXPECT_EQ(wood->transform().localScale().x, 0) << "it starts from nothing";

        // Every waypoint is passed through, not only the end.
        std::vector<float> nearest(paths[i].path.size(), 1e9f);
        float halfwayScale = 0;
        for (int frame = 0; frame < 40; ++frame) {
            scene.test.Frame(kFrame);
            for (size_t p = 0; p < nearest.size(); ++p)
                nearest[p] = std::min(
                    nearest[p], Distance(wood->transform().localPosition(), paths[i].path[p]));
            // The fifteenth frame falls in mid-flight, where the scale must lie between the 0 it
            // starts from and the final 0.3.
            if (frame == 14) halfwayScale = wood->transform().localScale().x;
        }
        for (size_t p = 0; p < nearest.size(); ++p)
            EXPECT_LT(nearest[p], 0.06f) << "waypoint " << p;
        EXPECT_GT(halfwayScale, 0.05f);
        EXPECT_LT(halfwayScale, 0.28f) << "it grows while it flies";
        EXPECT_NEAR(wood->transform().localScale().x, 0.3f, 1e-5f);
        EXPECT_NEAR(wood->transform().localScale().y, 0.3f, 1e-5f);
        EXPECT_EQ(wood->transform().localScale().z, 0);
        EXPECT_LT(Distance(wood->transform().localPosition(), paths[i].path.back()), 1e-4f)
            << "it waits where the path ends";
        // Two more seconds show that the pick-up neither drifts nor starts its flight again.
        scene.test.Run(2, kFrame);
        EXPECT_LT(Distance(wood->transform().localPosition(), paths[i].path.back()), 1e-4f);
    }
}

TEST(ItemsDropSpawner, ThePathIsDrawnFromTheSpawnersGenerator) {
    PickupScene scene;
    const auto paths = scene.spawner->paths;
    ASSERT_GE(paths.size(), 2u);
    // The same seed gives the same draws, provided that the spawner makes exactly one Range call
    // per spawn. An extra draw there would put the two generators out of step from the next
    // pick-up on.
    engine::Random replay(7);
    for (int n = 0; n < 6; ++n) {
        GameObject* key = scene.spawner->SpawnKey(scene.tree->transform(), nullptr);
        ASSERT_NE(key, nullptr);
        scene.test.Run(0.6, kFrame);
        const auto& expected = paths[size_t(replay.Range(0, int(paths.size())))].path.back();
        EXPECT_LT(Distance(key->transform().localPosition(), expected), 1e-4f) << n;
    }
}

TEST(ItemsDropSpawner, WithoutPathsAPickUpGrowsInPlace) {
    // An empty list and a list holding one path without points must end alike: the pick-up stays
    // at its parent's origin while its scale still goes from nothing to 0.3.
    for (bool emptyPath : {false, true}) {
        PickupScene scene;
        scene.spawner->paths.clear();
        if (emptyPath) scene.spawner->paths = {Vec3Path{}};
        GameObject* chest = scene.spawner->SpawnChest(scene.tree->transform(), nullptr);
        ASSERT_NE(chest, nullptr);
        scene.test.Run(0.6, kFrame);
        EXPECT_EQ(chest->transform().localPosition(), (Vec3{0, 0, 0})) << emptyPath;
        EXPECT_NEAR(chest->transform().localScale().x, 0.3f, 1e-5f) << emptyPath;
    }
}

// A tap is a real press on the drawn pick-up: during the flight it already reaches the handler,
// and the handler's destroy takes the pick-up away for good.
TEST(ItemsDropSpawner, TapsReachTheHandlerDuringAndAfterTheFlight) {
    // The first tap falls within the flight; the second comes after it, as flights are over by 0.6
    // s in the other tests.
    for (double tapAt : {0.3, 1.0}) {
        SCOPED_TRACE("tap at " + std::to_string(tapAt) + " s");
        PickupScene scene;
        std::vector<GameObject*> tapped;
        GameObject* wood = scene.spawner->SpawnWood(
            scene.tree->transform(), [&](GameObject& object) { tapped.push_back(&object); });
        scene.test.Run(tapAt, kFrame);
        scene.driver.Press(scene.At(*wood));
        ASSERT_EQ(tapped.size(), 1u) << "on the press";
        EXPECT_EQ(tapped[0], wood);
        scene.driver.Release(scene.At(*wood));
        // The press has already counted and the release adds nothing, so this click makes the
        // second tap. The handler here only records, which is why the wood is still there to be
        // hit.
        scene.driver.Click(scene.At(*wood));
        EXPECT_EQ(tapped.size(), 2u) << "it stays until the handler takes it away";

        engine::Destroy(wood);
        scene.test.Run(0.5, kFrame);
        // Fixed places are clicked, because wood may no longer be asked for its position once it
        // is destroyed.
        scene.driver.Click(scene.At(Vec3{0, -1, 0} + Vec3{0.75f, 0.35f, 0}));
        scene.driver.Click(scene.At(Vec3{0, -1, 0}));
        EXPECT_EQ(tapped.size(), 2u);
    }
}

TEST(ItemsDropSpawner, TwoPickUpsOnOnePathAreEachTappable) {
    PickupScene scene;
    scene.spawner->paths = {PickupTemplates::FlightPaths()[1]};
    std::vector<std::string> taps;
    auto take = [&](GameObject& object) {
        taps.push_back(object.name());
        engine::Destroy(&object);
    };
    GameObject* first = scene.spawner->SpawnKey(scene.tree->transform(), take);
    GameObject* second = scene.spawner->SpawnChest(scene.tree->transform(), take);
    ASSERT_TRUE(first && second);
    // The handler records names, so they have to be set before the first click.
    first->setName("first");
    second->setName("second");
    scene.test.Run(0.6, kFrame);
    EXPECT_EQ(first->transform().position(), second->transform().position()) << "they overlap";
    // The place is worked out once and kept: the second click destroys first, and the third could
    // no longer ask it where it is.
    const Vec2 spot = scene.At(*first);
    scene.driver.Click(spot);
    scene.driver.Click(spot);
    scene.driver.Click(spot);
    EXPECT_EQ(taps, (std::vector<std::string>{"second", "first"}))
        << "the one drawn on top first, then the other, each once";
}

TEST(ItemsDropSpawner, ATappedFishIsClaimedThroughTheFishingGamesHook) {
    PickupScene scene;
    scene.spawner->paths.clear();
    scene.spawner->SpawnFish(scene.tree->transform());
    scene.test.Run(0.6, kFrame);
    ASSERT_EQ(scene.tree->childCount(), 1);
    GameObject& fish = scene.tree->child(0);

    // The same fish gives the log line now and reaches claimFish further down, although the hook
    // is set after the spawn. It must therefore be looked up when the tap comes, and a tap without
    // it has to leave the fish in place.
    engine::LogCapture log;
    scene.driver.Click(scene.At(fish));
    ASSERT_EQ(log.Lines().size(), 1u) << "no fishing game yet";
    EXPECT_EQ(log.Lines()[0].text, "No fishing game to claim the fish");
    EXPECT_FALSE(fish.isDestroying());

    std::vector<GameObject*> claimed;
    scene.spawner->claimFish = [&](GameObject& object) { claimed.push_back(&object); };
    scene.driver.Click(scene.At(fish));
    EXPECT_EQ(claimed, (std::vector<GameObject*>{&fish}));
}

TEST(ItemsDropSpawner, InstanceIsTheLiveSpawnerOnly) {
    auto scene = std::make_unique<PickupScene>();
    EXPECT_EQ(ItemsDropSpawner::Instance.get(), scene->spawner);
    // Destroyed at once, as the check follows without a frame between. Instance must then read as
    // empty instead of pointing at the dead spawner.
    engine::DestroyImmediate(&scene->spawner->gameObject());
    EXPECT_FALSE(ItemsDropSpawner::Instance);
}

TEST(ItemsDropSpawner, AMissingTemplateMakesNothing) {
    PickupScene scene;
    scene.spawner->woodPrefab = nullptr;
    engine::LogCapture log;
    EXPECT_EQ(scene.spawner->SpawnWood(scene.tree->transform(), nullptr), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "ItemsDropSpawner: the pick-up has no template");
    EXPECT_EQ(scene.tree->childCount(), 0);
}

// Each kind drawn mid-flight and at rest; the picture must show at each pick-up's place.
TEST(ItemsDropSpawner, PickUpsAreDrawnMidFlightAndAtRest) {
    PickupScene scene;
    // Half the height is now 3, so 6 units fill the picture instead of 10 and the pick-ups appear
    // larger.
    scene.camera->orthographicSize = 3;
    const auto paths = PickupTemplates::FlightPaths();
    // Spots from left to right, each flying inwards so that all stay in view.
    const size_t pathOf[4] = {1, 2, 3, 0};
    std::vector<GameObject*> pickups;
    for (size_t i = 0; i < 4; ++i) {
        scene.spawner->paths = {paths[pathOf[i]]};
        auto& spot = GameObject::Create("Spot", scene.tree);
        // The four spots stand at x -1.05, -0.35, 0.35 and 1.05 from the tree.
        spot.transform().setLocalPosition({float(i) * 0.7f - 1.05f, 0, 0});
        if (i == 3) {
            // The fish is fetched as the spot's child 0, which holds because each spot gets a
            // single pick-up.
            scene.spawner->SpawnFish(spot.transform());
            pickups.push_back(&spot.child(0));
        } else {
            // Only i 0 to 2 reach this table, in the order key, wood, chest; a further kind needs
            // both a longer table and a new spot.
            GameObject* (ItemsDropSpawner::*spawn[3])(engine::Transform&,
                                                      ItemsDropSpawner::TapCallback) = {
                &ItemsDropSpawner::SpawnKey, &ItemsDropSpawner::SpawnWood,
                &ItemsDropSpawner::SpawnChest};
            pickups.push_back((scene.spawner->*spawn[i])(spot.transform(), nullptr));
        }
    }
    // At 0.3 s the pick-ups are still flying; the later run takes them to 0.8 s, past the end of
    // their paths.
    scene.test.Run(0.3, kFrame);
    scene.Save("pickups_mid_flight");
    for (GameObject* p : pickups) {
        EXPECT_FALSE(gametest::Near(scene.PixelAt(p->transform().position()), kBackground, 6))
            << p->name();
    }
    scene.test.Run(0.5, kFrame);
    scene.Save("pickups_at_rest");
    for (GameObject* p : pickups) {
        EXPECT_FALSE(gametest::Near(scene.PixelAt(p->transform().position()), kBackground, 6))
            << p->name();
    }
}

}  // namespace
}  // namespace Dravik::Tessel
