/*
 * Checks how map cells become tile objects, both one at a time through SpawnTile and as whole JSON
 * maps through Generate. The fixture fills a small catalogue with templates under an inactive
 * holder and with views, then points a generator at it. Kinds without a template of their own
 * borrow one and take their pictures from a view, which the tests recognise by sprite name. The
 * catalogue's lookups are built on first use, so a test that swaps templates does it before
 * anything is spawned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Isometric.h"
#include "minigames/chopping/TreeTile.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileCatalogue.h"

namespace {

using engine::GameObject;

// A further kind of tree: the builder dresses only exact TreeTiles with a stump.
class CarvedTree : public TreeTile {
public:
    // Declaring the copy constructor below suppresses the implicit default one, which
    // AddComponent<CarvedTree>() needs since it passes no arguments.
    CarvedTree() = default;
    CarvedTree(const CarvedTree&) = default;
};

std::shared_ptr<const engine::Sprite> Picture(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

std::string Map(const std::vector<TileData>& cells) {
    WorldData map;
    map.data = cells;
    return map.ToJson();
}

class MapGeneratorTest : public ::testing::Test {
protected:
    // The holder is switched off once its templates are attached, so they stay out of the active
    // scene, while copies hang under Tiles and must come out active. None of the seven kinds given
    // a view has a template, which forces SpawnTile to borrow one.
    void SetUp() override {
        test.engine();
        holder = &GameObject::Create("Templates");
        catalogue = std::make_shared<TileObject>();
        AddTemplate(TileEnum::Grass_2);
        AddTemplate(TileEnum::Ground_Com);
        AddTemplate(TileEnum::obj_none_interact);
        AddTemplate(TileEnum::Tree_Com, true);
        holder->SetActive(false);
        for (TileEnum kind : {TileEnum::obj_tree3_dong, TileEnum::obj_rock4_com,
                              TileEnum::TILE_LOCK, TileEnum::TREE_LOCK, static_cast<TileEnum>(0),
                              static_cast<TileEnum>(-5), static_cast<TileEnum>(4242)}) {
            AddView(kind);
        }
        auto& mapObject = GameObject::Create("Map");
        generator = &mapObject.AddComponent<MapGenerator>();
        generator->tileObject = catalogue;
        generator->tileParent = &GameObject::Create("Tiles", &mapObject).transform();
    }

    // The picture bears the kind's bare name, without the prefix AddView uses, so a sprite name
    // tells whether a copy kept its template's picture or was given a view.
    void AddTemplate(TileEnum kind, bool tree = false) {
        auto& tile = TileCatalogue::MakeTemplate(*holder, kind, Picture(TileEnumName(kind)), tree,
                                                 tree ? Picture("stump") : nullptr);
        catalogue->data.emplace_back(&tile);
    }
    // Kinds outside the enum table are named by their number, so 4242 gets the pictures "view
    // 4242" and "root 4242".
    void AddView(TileEnum kind) {
        catalogue->dynamicTileView.push_back(
            {Picture("view " + TileEnumName(kind)), Picture("root " + TileEnumName(kind)), kind});
    }
    int TileCount() const { return generator->tileRoot().childCount(); }

    engine::TestEngine test;
    GameObject* holder = nullptr;
    std::shared_ptr<TileObject> catalogue;
    MapGenerator* generator = nullptr;
};

struct FallbackCase {
    std::int32_t kind;
    const char* templateName;  // the object copied
    const char* picture;
    bool stump;
};

// For 1005 there is a view but no template: the copy is named Tree_Com, shows "view
// obj_tree3_dong", has the stump "root obj_tree3_dong" and still reports 1005 as its kind. The
// 800s split, with 800 borrowing Ground_Com and 803 obj_none_interact. Zero and -5 go to the
// ground, 4242 to the tree.
TEST_F(MapGeneratorTest, KindsWithoutTemplatesFallBackByTheirNumberGroup) {
    const FallbackCase cases[] = {
        {2, "Grass_2", "Grass_2", false},  // its own template
        {1005, "Tree_Com", "view obj_tree3_dong", true},
        {803, "obj_none_interact", "view obj_rock4_com", false},
        {800, "Ground_Com", "view TILE_LOCK", false},
        {900, "Tree_Com", "view TREE_LOCK", true},
        {0, "Ground_Com", "view 0", false},
        {-5, "Ground_Com", "view -5", false},
        {4242, "Tree_Com", "view 4242", true},
    };
    for (const auto& c : cases) {
        TileData cell{1, 2, 0, static_cast<TileEnum>(c.kind), 0};
        Tile* tile = generator->SpawnTile(cell);
        ASSERT_NE(tile, nullptr) << c.kind;
        EXPECT_EQ(tile->gameObject().name(), c.templateName) << c.kind;
        EXPECT_EQ(tile->gameObject().parent(), &generator->tileRoot());
        EXPECT_TRUE(tile->gameObject().activeInHierarchy());
        EXPECT_EQ(TileNumber(tile->tile), c.kind);
        ASSERT_TRUE(tile->sprite);
        EXPECT_EQ(tile->sprite->sprite->name, c.picture) << c.kind;
        auto* tree = dynamic_cast<TreeTile*>(tile);
        EXPECT_EQ(tree != nullptr, c.stump) << c.kind;
        if (tree) {
            ASSERT_TRUE(tree->rootImg);
            EXPECT_EQ(tree->rootImg->sprite->name, "root " + TileEnumName(cell.tile));
            EXPECT_EQ(tree->rootImg->gameObject().parent(), &tile->gameObject());
        }
    }
    // The copies are not positioned by SpawnTile, and the templates stay as they were.
    EXPECT_EQ(TileCount(), 8);
    // Three of the copies came from this template with other pictures, so its unchanged name shows
    // that SpawnTile dressed the copies' own renderers.
    EXPECT_EQ(catalogue->GetTile(TileEnum::Tree_Com)->sprite->sprite->name, "Tree_Com");
}

// The kind has a view with both a main and a root picture. The carved copy must take the main one
// and leave its stump bare, since the root picture is meant for TreeTile itself and not for a
// subclass.
TEST_F(MapGeneratorTest, OnlyAnExactTreeTileGetsTheStumpPicture) {
    auto& object = GameObject::Create("Carved", holder);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& stump = GameObject::Create("Root", &object).AddComponent<engine::SpriteRenderer>();
    auto& carved = object.AddComponent<CarvedTree>();
    carved.sprite = &renderer;
    carved.rootImg = &stump;
    carved.tile = TileEnum::Tree_Com;
    // Index 3 is the fourth AddTemplate call in SetUp. The swap takes effect because nothing has
    // yet asked the catalogue for a tile, so its lookup is still unbuilt.
    catalogue->data.erase(catalogue->data.begin() + 3);  // the plain Tree_Com template
    catalogue->data.emplace_back(&carved);

    Tile* tile = generator->SpawnTile({0, 0, 0, TileEnum::obj_tree3_dong, 0});
    ASSERT_NE(dynamic_cast<CarvedTree*>(tile), nullptr);
    EXPECT_EQ(tile->sprite->sprite->name, "view obj_tree3_dong");
    EXPECT_EQ(static_cast<CarvedTree*>(tile)->rootImg->sprite, nullptr);
}

TEST_F(MapGeneratorTest, CellsThatCannotBeBuiltAreLoggedTwiceAndSkipped) {
    catalogue = std::make_shared<TileObject>();  // no Ground_Com template, one view
    AddTemplate(TileEnum::Tree_Com, true);
    generator->tileObject = catalogue;
    engine::LogCapture log;
    // Grass_1 finds no template even after the fallback and yields the same line twice.
    // obj_tree_ha gets as far as the view, so that is reported first and the tile second. The
    // third cell has its own template, needs no view, and is built in spite of the two failures
    // before it.
    generator->Generate(Map({{0, 0, 0, TileEnum::Grass_1, 0},
                             {1, 0, 0, TileEnum::obj_tree_ha, 0},
                             {2, 0, 0, TileEnum::Tree_Com, 0}}));
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Cannot find tile: Grass_1", "Cannot find tile: Grass_1",
                         "Cannot find view: obj_tree_ha", "Cannot find tile: obj_tree_ha"}));
    EXPECT_EQ(TileCount(), 1);
    EXPECT_EQ(generator->GetTiles(TileEnum::Tree_Com).size(), 1u);
    EXPECT_TRUE(generator->GetTiles(TileEnum::Grass_1).empty());
}

TEST_F(MapGeneratorTest, PlacesTilesByTheirCoordinatesGroupedByKindInMapOrder) {
    generator->Generate(Map({{0, 0, 0, TileEnum::Grass_2, 0},
                             {3, 1, 0, TileEnum::obj_rock4_com, 0},
                             {1, 0, 0, TileEnum::Grass_2, 5},
                             {2, 2, 1, TileEnum::Grass_2, 0}}));
    const auto& grass = generator->GetTiles(TileEnum::Grass_2);
    ASSERT_EQ(grass.size(), 3u);
    engine::IsometricGrid grid;
    // The grass cells in map order, with the rock at index 1 left out; the last is raised to z 1,
    // which position and sorting order must both reflect.
    const engine::Vec3 cells[] = {{0, 0, 0}, {1, 0, 0}, {2, 2, 1}};
    for (size_t i = 0; i < grass.size(); ++i) {
        auto* iso = grass[i]->GetComponent<engine::IsoTransform>();
        ASSERT_NE(iso, nullptr);
        EXPECT_EQ(iso->isoPosition(), cells[i]);
        engine::Vec3 world = grass[i]->transform().position();
        EXPECT_EQ(world.xy(), grid.ToWorld(cells[i]).xy());
        EXPECT_EQ(grass[i]->sprite->sortingOrder, engine::IsometricGrid::SortingOrder(cells[i]));
    }
    EXPECT_EQ(generator->GetTiles().size(), 2u);
    EXPECT_TRUE(generator->GetTiles(TileEnum::Water_1).empty());

    // Results follow the order of the kinds asked for, not the map: no water, then the rock, then
    // the grass, 0 + 1 + 3 = 4.
    const TileEnum kinds[] = {TileEnum::Water_1, TileEnum::obj_rock4_com, TileEnum::Grass_2};
    auto listed = generator->GetTiles(kinds);
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0]->tile, TileEnum::obj_rock4_com);
    EXPECT_EQ(listed[1].get(), grass[0].get());
    EXPECT_EQ(listed[3].get(), grass[2].get());
}

TEST_F(MapGeneratorTest, BoundsOfThePlacedTiles) {
    // World positions (-2, 1) and (3, 4): cells (0, 4) and (11, 5) on the ground.
    generator->Generate(Map({{0, 4, 0, TileEnum::Grass_2, 0}, {11, 5, 0, TileEnum::Grass_2, 0}}));
    // GetBound holds centre and size, getBoundMinMax the two extremes: (-2 + 3) / 2 = 0.5 and 3 -
    // (-2) = 5 across, (1 + 4) / 2 = 2.5 and 4 - 1 = 3 upward.
    EXPECT_EQ(generator->GetBound(), (engine::Rect{0.5f, 2.5f, 5, 3}));
    EXPECT_EQ(generator->getBoundMinMax(), (engine::Rect{-2, 1, 3, 4}));

    // A chest the game puts on top widens the bounds once they are measured again.
    Tile* chest = generator->SpawnTile({20, 5, 1, TileEnum::Grass_2, 0});
    chest->GetComponent<engine::IsoTransform>()->setIsoPosition({20, 5, 1});
    // Bounds are stored, not computed on request, so the new tile has no effect before
    // CalculateMinMax runs.
    EXPECT_EQ(generator->GetBound(), (engine::Rect{0.5f, 2.5f, 5, 3}));
    generator->CalculateMinMax();
    engine::Vec3 far = engine::IsometricGrid{}.ToWorld({20, 5, 1});
    EXPECT_EQ(generator->getBoundMinMax(), (engine::Rect{-2, 1, far.x, far.y}));
    EXPECT_EQ(generator->GetTiles(TileEnum::Grass_2).size(), 2u);  // only the map's own cells
}

TEST_F(MapGeneratorTest, AnEmptyMapKeepsTheStartExtremes) {
    for (const char* text : {R"({"data":[]})", "not a map"}) {
        engine::LogCapture log;
        generator->Generate(text);
        EXPECT_EQ(TileCount(), 0);
        // With no tiles the minimum stays at 2147483648 and the maximum at -2147483648, so the
        // centre is 0 and the distance 4294967296. These are powers of two, which a float holds
        // exactly.
        EXPECT_EQ(generator->GetBound(), (engine::Rect{0, 0, 4294967296.f, 4294967296.f}));
        EXPECT_EQ(generator->getBoundMinMax(),
                  (engine::Rect{2147483648.f, 2147483648.f, -2147483648.f, -2147483648.f}));
        EXPECT_TRUE(generator->GetTiles().empty());
    }
}

TEST_F(MapGeneratorTest, KeepsTheParsedMapAndItsEntry) {
    generator->Generate(
        R"({"data":[{"tile":2}],"posEntryX":1.5,"posEntryY":-2,"dataV2":true,"trees":[{"tile":1009}]})");
    EXPECT_EQ(generator->GetEntry(), (engine::Vec2{1.5f, -2}));
    EXPECT_TRUE(generator->getWorldData().dataV2);
    EXPECT_EQ(generator->getWorldData().trees.size(), 1u);
    EXPECT_EQ(TileCount(), 1);  // the trees are the chopping game's to place
}

TEST_F(MapGeneratorTest, CatalogueLookupsAreBuiltOnceAndKeepTheFirstOfAKind) {
    engine::LogCapture log;
    Tile* grass = catalogue->GetTile(TileEnum::Grass_2);
    ASSERT_NE(grass, nullptr);
    AddTemplate(TileEnum::Water_1);  // added after the first lookup: not seen
    EXPECT_EQ(catalogue->GetTile(TileEnum::Water_1), nullptr);

    auto second = std::make_shared<TileObject>();
    second->dynamicTileView = {{Picture("a"), nullptr, TileEnum::Bush},
                               {Picture("b"), nullptr, TileEnum::Bush}};
    EXPECT_EQ(second->GetView(TileEnum::Bush)->sprite->name, "a");
    EXPECT_EQ(second->GetView(TileEnum::Tree_1), nullptr);
    // The duplicate is reported while the lookup is being built, so the second GetView call adds
    // no further line.
    EXPECT_EQ(log.Count("lists Bush twice"), 1);
}

}  // namespace
