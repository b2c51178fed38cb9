/*
 * Lays the pictures out on a grid in one offscreen scene, draws a single frame and samples pixels
 * around each picture's place. The same index picks a name and its place, so both loops must walk
 * the list in the same order. The frame has to come between them, because the pixels are read from
 * what it drew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiningTestScene.h"

namespace mining_test {
namespace {

// Every picture the mining and chopping pieces draw, side by side: each loads and shows.
TEST(MiningArt, EveryPictureLoadsAndDraws) {
    MiningScene scene;
    const std::vector<std::string> pictures = {"mining/stone",          "mining/big_stone",
                                               "mining/gold",           "mining/diamond",
                                               "mining/metal_barrel",   "mining/miner",
                                               "mining/hook",           "mining/rope",
                                               "mining/hammer",         "tilemap/big_tree_dong",
                                               "tilemap/big_tree_ha",   "tilemap/big_tree_thu",
                                               "tilemap/big_tree_xuan", "tilemap/big_stump_dong",
                                               "tilemap/big_stump_ha",  "tilemap/big_stump_thu",
                                               "tilemap/big_stump_xuan"};
    std::vector<Vec2> places;
    for (size_t i = 0; i < pictures.size(); ++i) {
        auto sprite = scene.sprites->Get(pictures[i]);
        ASSERT_TRUE(sprite) << pictures[i];
        GameObject& o = GameObject::Create(pictures[i]);
        // Four to a row, with the integer division picking the row: the seventeenth picture, i 16,
        // lands at (-2.4, -4.3), still inside a view that reaches 3.6 sideways and 6 down.
        const Vec2 at{-2.4f + 1.6f * float(i % 4), 4.5f - 2.2f * float(i / 4)};
        o.transform().setPosition({at.x, at.y, 0});
        o.AddComponent<SpriteRenderer>().sprite = sprite;
        places.push_back(at);
    }
    scene.test.Frame();
    scene.Save("art");
    // Some pixel near each picture's centre is not the earth behind it.
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Up to twenty-five probes, at most 0.2 units out along each axis, so a picture that is
        // see-through at its very centre can still pass.
        bool drawn = false;
        for (int dx = -2; dx <= 2 && !drawn; ++dx) {
            for (int dy = -2; dy <= 2 && !drawn; ++dy) {
                const Vec2 p = places[i] + Vec2{0.1f * float(dx), 0.1f * float(dy)};
                drawn = !gametest::Near(scene.PixelAtWorld(p), kEarth, 6);
            }
        }
        EXPECT_TRUE(drawn) << pictures[i];
    }
}

}  // namespace
}  // namespace mining_test
