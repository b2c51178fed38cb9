/*
 * Pins down the projection from isometric cells to world points, its inverse, and the drawing
 * order derived from a cell. The first tests call the grid alone with exact numbers; the later
 * ones place objects in a scene and read back transforms, sorting orders or rendered pixels. In
 * those, renderers are attached before the cell is set, because setting the cell is what writes
 * their sorting order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldTestSupport.h"
#include "engine/world/Isometric.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

using world_test::VecNear;

TEST(IsometricTest, TheGroundDiamondIsOneUnitWideAndHalfAUnitHigh) {
    IsometricGrid grid;
    EXPECT_TRUE(VecNear(grid.ToWorld({0, 0, 0}), {0, 0, 0}));
    EXPECT_TRUE(VecNear(grid.ToWorld({1, 0, 0}), {0.5f, 0.25f, 0}));
    EXPECT_TRUE(VecNear(grid.ToWorld({0, 1, 0}), {-0.5f, 0.25f, 0}));
    EXPECT_TRUE(VecNear(grid.ToWorld({1, 1, 0}), {0, 0.5f, 0}));
    EXPECT_TRUE(VecNear(grid.ToWorld({0, 0, 1}), {0, 0.68f, 0}));
    // A step in x adds (0.5, 0.25), a step in y adds (-0.5, 0.25) and a level adds 0.68 upwards,
    // so x is (2.5 + 1) / 2 = 1.75 and y is (2.5 - 1) / 4 + 2 * 0.68.
    EXPECT_TRUE(VecNear(grid.ToWorld({2.5f, -1, 2}), {1.75f, 0.375f + 1.36f, 0}));
}

TEST(IsometricTest, WorldPointsGoBackToTheirCells) {
    IsometricGrid grid;
    for (Vec3 iso : std::vector<Vec3>{{0, 0, 0}, {3, -2, 0}, {-7, 11, 1}, {2.5f, 0.25f, 2}}) {
        // A flat world point fits some cell on any level, so the level has to be handed to ToIso
        // rather than recovered from the point.
        EXPECT_TRUE(VecNear(grid.ToIso(grid.ToWorld(iso).xy(), iso.z), iso));
        // The top face's centre and points near it lie on the cell.
        Vec2 centre = grid.ToWorld({std::round(iso.x), std::round(iso.y), iso.z}).xy() +
                      Vec2{0, grid.topFaceCentre};
        // The offsets stay inside the diamond, whose half extents are 0.5 across and 0.25 up.
        // std::round takes 2.5 to 3, so the last point is probed around cell (3, 0).
        for (Vec2 offset : {Vec2{0, 0}, Vec2{0.4f, 0}, Vec2{-0.4f, 0}, Vec2{0, 0.2f}})
            EXPECT_TRUE(VecNear(grid.CellAt(centre + offset, iso.z),
                                {std::round(iso.x), std::round(iso.y), iso.z}));
    }
}

TEST(IsometricTest, FartherTilesDrawFirstAndHigherLevelsLater) {
    using G = IsometricGrid;
    EXPECT_LT(G::SortingOrder({1, 1, 0}), G::SortingOrder({0, 0, 0}));
    EXPECT_LT(G::SortingOrder({2, 0, 0}), G::SortingOrder({1, 0, 0}));
    // On one level the sum x + y alone decides, so 2 + 0 ties with 0 + 2.
    EXPECT_EQ(G::SortingOrder({2, 0, 0}), G::SortingOrder({0, 2, 0}));
    EXPECT_GT(G::SortingOrder({0, 0, 1}), G::SortingOrder({0, 0, 0}));
    // A tall object on a farther cell still draws behind the nearer cell's object.
    EXPECT_LT(G::SortingOrder({1, 0, 3}), G::SortingOrder({0, 0, 1}));
    // Far maps stay in range.
    EXPECT_LT(G::SortingOrder({1e9f, 1e9f, 0}), G::SortingOrder({0, 0, 0}));
}

TEST(IsometricTest, PlacingSetsThePositionAndTheOrderOfTheDrawablesBelow) {
    TestEngine test;
    test.engine();
    auto& map = GameObject::Create("Map");
    map.transform().setPosition({10, 20, 0});
    auto& tile = GameObject::Create("Tile", &map);
    auto& renderer = tile.AddComponent<SpriteRenderer>();
    auto& child = GameObject::Create("Stump", &tile);
    // An inactive child must get the order too, or it would sort wrongly once switched on.
    child.SetActive(false);
    auto& stump = child.AddComponent<SpriteRenderer>();
    auto& onTop = GameObject::Create("Placed apart", &tile);
    auto& onTopRenderer = onTop.AddComponent<SpriteRenderer>();
    onTop.AddComponent<IsoTransform>().setIsoPosition({0, 0, 5});
    // This child has its own IsoTransform, so placing the tile must leave its order alone; the
    // value is kept for the comparison below.
    int apart = onTopRenderer.sortingOrder;

    auto& iso = tile.AddComponent<IsoTransform>();
    iso.sortingOffset = 2;
    iso.setIsoPosition({2, 1, 1});
    // The cell is relative to the parent: (2, 1, 1) gives (0.5, 0.75 + 0.68), added to the map's
    // (10, 20).
    EXPECT_TRUE(VecNear(tile.transform().position(), Vec3{10.5f, 20.75f + 0.68f, 0}));
    EXPECT_EQ(renderer.sortingOrder, IsometricGrid::SortingOrder({2, 1, 1}) + 2);
    EXPECT_EQ(stump.sortingOrder, renderer.sortingOrder);
    EXPECT_EQ(onTopRenderer.sortingOrder, apart);
    EXPECT_EQ(iso.isoPosition(), (Vec3{2, 1, 1}));
}

TEST(IsometricTest, TheNearerTileCoversTheFartherOne) {
    world_test::WorldScene scene(100, 100);
    scene.camera->orthographicSize = 1;  // 50 pixels a unit, world y -0.5 to 1.5
    scene.camera->transform().setPosition({0, 0.5f, -10});
    // With the pivot at the bottom centre, red spans world y 0 to 1 and blue, placed at y 0.5,
    // spans 0.5 to 1.5. Pixel row 37 is y = 1.5 - 37 / 50 = 0.76, inside both; row 10 is y = 1.3,
    // inside blue only.
    auto red = scene.Solid(100, 100, {220, 40, 40, 255}, {0.5f, 0});
    auto blue = scene.Solid(100, 100, {40, 40, 220, 255}, {0.5f, 0});
    // Made near first, so hierarchy order alone would put the far one on top.
    for (auto [cell, sprite] : {std::pair{Vec3{0, 0, 0}, red}, std::pair{Vec3{1, 1, 0}, blue}}) {
        auto& object = GameObject::Create("Tile");
        object.AddComponent<SpriteRenderer>().sprite = sprite;
        object.AddComponent<IsoTransform>().setIsoPosition(cell);
    }
    scene.Frame();
    scene.Save("isometric_order");
    // The overlap (world y 0.5 to 1) shows the near red tile; above it only blue.
    EXPECT_TRUE(world_test::Near(scene.Pixel(50, 37), {220, 40, 40, 255}));
    EXPECT_TRUE(world_test::Near(scene.Pixel(50, 10), {40, 40, 220, 255}));
}

}  // namespace
}  // namespace engine
