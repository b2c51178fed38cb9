/*
 * Checks how treasure chests get onto a map and how they answer the pointer. Map text goes through
 * the map builder, the free cells are read back from the builder's world data, and seeded
 * placement puts copies of the chest template on them. The drawing tests then fit the camera to
 * the map and run a frame, because screen points are worked out from the camera. Presses at those
 * points travel through the scripted pointer to a chest's onOpen listeners. The map holder is
 * tested without any drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Isometric.h"
#include "minigames/DrawnWorld.h"
#include "minigames/chest/TreasureChestDataServer.h"
#include "minigames/chest/TreasureChestPlacement.h"
#include "minigames/chest/TreasureChestTemplate.h"
#include "minigames/chest/TreasureChestTile.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileCatalogue.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec2Int;
using engine::Vec3;

using minigametest::kFrame;
using minigametest::kHeight;
using minigametest::kWidth;
constexpr engine::Rgba8 kBackground{24, 40, 56, 255};

// The builder takes map text rather than cells, so hand-written cells are serialised first and
// reach it by the same road as an asset map.
std::string MapText(const std::vector<TileData>& cells) {
    WorldData map;
    map.data = cells;
    return map.ToJson();
}

// A chest map in the drawn world: the game's tile catalogue, a map builder and the chest
// template.
struct ChestScene : minigametest::DrawnWorld {
    // The base class is constructed first, so the engine and the sprite cache already exist when
    // the catalogue and the chest template are loaded with them.
    ChestScene() : DrawnWorld(kBackground) {
        GameObject& templates = GameObject::Create("Templates");
        GameObject& mapObject = GameObject::Create("Map");
        builder = &mapObject.AddComponent<MapGenerator>();
        builder->tileObject = TileCatalogue::Load(templates, sprites.get());
        builder->tileParent = &GameObject::Create("Tiles", &mapObject).transform();
        chestPrefab = &TreasureChestTemplate::Make(templates, sprites.get());
    }

    // Generate must have run, since the free cells come from the builder's current world data.
    // Each call starts its own generator from the seed, so earlier placements do not shift the
    // result.
    std::vector<TreasureChestTile*> Place(int amount, uint64_t seed = 3) {
        engine::Random random(seed);
        return TreasureChestPlacement::Place(
            *builder, *chestPrefab, TreasureChestPlacement::FreeCells(builder->getWorldData()),
            amount, random);
    }
    // The bounds are recalculated first, so the view fits the map as it stands now. Screen points
    // are only meaningful after this has set the camera.
    void Frame() {
        builder->CalculateMinMax();
        engine::Rect b = builder->GetBound();
        camera->transform().setPosition({b.x, b.y + 0.6f, -10});
        // orthographicSize is half the view's height, so the width is turned into a height by the
        // screen's 960/540 and the larger need wins. A bound 3 wide and 2 high needs max(4.2 * 960
        // / 540, 4) = 7.47, giving a size of about 3.73.
        camera->orthographicSize = std::max((b.width + 1.2f) * kHeight / kWidth, b.height + 2) / 2;
        test.Frame(kFrame);
    }
    using DrawnWorld::At;
    // The middle of a chest's body on screen.
    Vec2 At(const TreasureChestTile& chest) const {
        return At(chest.transform().position() + Vec3{0, 0.44f, 0});
    }

    MapGenerator* builder = nullptr;
    TreasureChestTile* chestPrefab = nullptr;
};

// Of the six cells, the Grass_1, the Stone_1 and the Grass_2 with a last field of 1 are left out.
// The cell at height 1 still counts, and the Grass_2 entry in the trees list is not looked at.
TEST(TreasureChestPlacement, FreeCellsAreUnoccupiedGrass2InMapOrder) {
    WorldData map;
    map.data = {
        {0, 0, 0, TileEnum::Grass_2, 0},  {1, 0, 0, TileEnum::Grass_1, 0},
        {2, 0, 0, TileEnum::Grass_2, 1},  {3, 0, 0, TileEnum::Stone_1, 0},
        {-1, 4, 0, TileEnum::Grass_2, 0}, {5, 5, 1, TileEnum::Grass_2, 0},
    };
    map.trees = {{7, 7, 0, TileEnum::Grass_2, 0}};
    EXPECT_EQ(TreasureChestPlacement::FreeCells(map),
              (std::vector<Vec2Int>{{0, 0}, {-1, 4}, {5, 5}}));
    EXPECT_TRUE(TreasureChestPlacement::FreeCells(WorldData{}).empty());
}

TEST(TreasureChestPlacement, ChestsTakeCellsOfTheirOwnOneLevelUp) {
    struct Case {
        int freeCells;
        int amount;
        int placed;
        bool shortfallLogged;
    };
    // Asking for 7 on 3 cells places 3 and logs one error, whereas asking for 0 or -2 is not a
    // shortfall and stays silent.
    const std::vector<Case> cases = {
        {5, 3, 3, false}, {5, 5, 5, false}, {3, 7, 3, true},
        {0, 2, 0, true},  {4, 0, 0, false}, {4, -2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " on " + std::to_string(c.freeCells));
        ChestScene scene;
        std::vector<TileData> cells;
        // Each free cell at y 0 gets a Grass_1 neighbour at y 1, so a chest found at y 1 would
        // show that the kind of ground was ignored.
        for (int i = 0; i < c.freeCells; ++i) {
            cells.push_back({i, 0, 0, TileEnum::Grass_2, 0});
            cells.push_back({i, 1, 0, TileEnum::Grass_1, 0});
        }
        scene.builder->Generate(MapText(cells));
        // Capture begins after the map is built, so the line counts below belong to placement
        // alone.
        engine::LogCapture log;
        auto chests = scene.Place(c.amount);
        ASSERT_EQ(int(chests.size()), c.placed);
        if (c.shortfallLogged) {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
            EXPECT_EQ(log.Lines()[0].text,
                      "Not enough free cells for treasure chests: " + std::to_string(c.amount) +
                          " asked, " + std::to_string(c.freeCells) + " placed");
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
        std::set<std::pair<float, float>> used;
        for (TreasureChestTile* chest : chests) {
            EXPECT_EQ(chest->gameObject().parent(), &scene.builder->tileRoot());
            EXPECT_TRUE(chest->gameObject().activeInHierarchy());
            EXPECT_EQ(chest->tile, TileEnum::TreasureChest);
            Vec3 iso = chest->GetComponent<engine::IsoTransform>()->isoPosition();
            // The ground cells are at z 0, so a chest stands at z 1, on top of its cell rather
            // than in it.
            EXPECT_EQ(iso.z, 1);
            EXPECT_EQ(iso.y, 0) << "on a Grass_2 cell";
            used.insert({iso.x, iso.y});
        }
        // The set swallows repeats, so its size equals the number placed only if no two chests
        // share a cell.
        EXPECT_EQ(int(used.size()), c.placed) << "each on a cell of its own";
    }
}

TEST(TreasureChestPlacement, TheSameSeedPlacesTheSameCells) {
    // A fresh scene is built for each call, so the seed is the only thing that differs between two
    // runs.
    auto cellsOf = [](uint64_t seed) {
        ChestScene scene;
        auto text = engine::Resources::LoadText(TreasureChestDataServer::kAssetMaps[1]);
        EXPECT_TRUE(text);
        scene.builder->Generate(text.value_or(""));
        std::vector<Vec3> cells;
        for (TreasureChestTile* chest : scene.Place(6, seed))
            cells.push_back(chest->GetComponent<engine::IsoTransform>()->isoPosition());
        return cells;
    };
    // The vectors are compared element by element, so the order in which the chests are placed has
    // to repeat as well as the cells.
    EXPECT_EQ(cellsOf(11), cellsOf(11));
    EXPECT_NE(cellsOf(11), cellsOf(12));
}

// A chest opens when the press that began on it is released, wherever the pointer is then; a
// press that began elsewhere opens nothing.
TEST(TreasureChestTile, OpensOnTheReleaseOfAPressThatBeganOnIt) {
    struct Case {
        const char* name;
        bool pressOnChest;
        bool releaseOnChest;
        int opened;
    };
    const std::vector<Case> cases = {
        {"press and release on it", true, true, 1},
        {"pressed on it, released beside", true, false, 1},
        {"pressed beside, released on it", false, true, 0},
    };
    // Every case runs once with the mouse and once with a finger, each in a new scene so that no
    // press carries over.
    for (bool touch : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (touch ? " (finger)" : " (mouse)"));
            ChestScene scene;
            scene.driver.useTouch = touch;
            // Only one cell is Grass_2, so the single chest must land at (0, 0) whatever the seed.
            scene.builder->Generate(MapText({{0, 0, 0, TileEnum::Grass_2, 0},
                                             {1, 0, 0, TileEnum::Grass_1, 0},
                                             {0, 1, 0, TileEnum::Grass_1, 0}}));
            auto chests = scene.Place(1);
            ASSERT_EQ(chests.size(), 1u);
            std::vector<TreasureChestTile*> opened;
            // The listener holds a reference to the local list, which is declared after the scene;
            // nothing may open a chest once this iteration ends.
            chests[0]->onOpen.AddListener([&](TreasureChestTile& t) { opened.push_back(&t); });
            scene.Frame();
            const Vec2 on = scene.At(*chests[0]);
            // Screen y grows downwards, so this point is 260 pixels above the chest.
            const Vec2 beside = on + Vec2{0, -260};
            scene.driver.Press(c.pressOnChest ? on : beside);
            EXPECT_TRUE(opened.empty()) << "not on the press";
            scene.driver.Release(c.releaseOnChest ? on : beside);
            ASSERT_EQ(int(opened.size()), c.opened);
            if (c.opened) {
                EXPECT_EQ(opened[0], chests[0]);
            }
        }
    }
}

// An empty holder logs once and returns an empty text, which parses to a map without cells, so a
// caller can pass it on unchecked.
TEST(TreasureChestDataServer, GetMapIsTheFirstMap) {
    engine::TestEngine test;
    test.engine();
    GameObject& object = GameObject::Create("TreasureChestDataServer");
    auto& server = object.AddComponent<TreasureChestDataServer>();
    engine::LogCapture log;
    EXPECT_EQ(server.GetMap(), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "TreasureChestDataServer: no map");
    EXPECT_TRUE(WorldData::Parse(server.GetMap()).data.empty());

    server.LoadAssetMaps();
    ASSERT_EQ(server.mapDataList.size(), TreasureChestDataServer::kAssetMaps.size());
    EXPECT_EQ(server.GetMap(), server.mapDataList[0]);
    EXPECT_FALSE(TreasureChestPlacement::FreeCells(WorldData::Parse(server.GetMap())).empty());
    // Replacing the list after loading shows that GetMap reads it at each call instead of keeping
    // the first answer.
    server.mapDataList = {"second", "third"};
    EXPECT_EQ(server.GetMap(), "second");
}

// The chest map from the assets with its chests, and pick-ups flying out of one of them; the
// chests show where they stand and the opened one answers.
TEST(TreasureChestTile, ChestMapWithChestsAndPickUpsMidFlight) {
    ChestScene scene;
    TreasureChestDataServer& server =
        GameObject::Create("Data").AddComponent<TreasureChestDataServer>();
    server.LoadAssetMaps();
    // Capture covers both building the asset map and placing the chests, so a log line from either
    // step fails the check below.
    engine::LogCapture log;
    scene.builder->Generate(server.GetMap());
    scene.Frame();
    // This picture is taken before any chest is placed. The same screen points are read again
    // afterwards, and a chest that did not draw would leave its pixel unchanged.
    const auto before = scene.renderer->ReadPixels();
    auto chests = scene.Place(4);
    ASSERT_EQ(chests.size(), 4u);
    EXPECT_TRUE(log.Lines().empty());
    scene.Frame();
    for (TreasureChestTile* chest : chests) {
        const Vec2 p = scene.At(*chest);
        EXPECT_NE(scene.PixelAt(p), before.PixelBytesAt(int(p.x), int(p.y))) << "a chest shows";
    }

    int opened = 0;
    chests[0]->onOpen.AddListener([&](TreasureChestTile&) { ++opened; });
    scene.driver.Click(scene.At(*chests[0]));
    EXPECT_EQ(opened, 1);
    scene.spawner->SpawnKey(chests[1]->transform(), nullptr);
    scene.spawner->SpawnWood(chests[1]->transform(), nullptr);
    scene.spawner->SpawnChest(chests[2]->transform(), nullptr);
    // A quarter of a second leaves the pick-ups in the air for the saved picture. The two sent
    // from chests[1] are still its children then, which the last check counts.
    scene.test.Run(0.25, kFrame);
    scene.Save("chest_map_with_pickups");
    EXPECT_EQ(chests[1]->gameObject().childCount(), 2);
}

}  // namespace
