/*
 * Checks the map tools in both directions. WorldMapEditor turns arranged tile objects into map
 * data, JSON text and a file, and lays out a palette of sprites. CreateMapDemo reads a tilemap
 * into map data and paints a tilemap from JSON. The editor tests share a fixture with a temporary
 * output folder, while the demo tests build their own engine and scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/TestFolder.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Isometric.h"
#include "engine/world/Tilemap.h"
#include "minigames/tilemap/TileCatalogue.h"
#include "tools/maps/CreateMapDemo.h"
#include "tools/maps/WorldMapEditor.h"

namespace {

using engine::GameObject;

// Binary mode keeps the bytes as written, so the result can be compared with the exported text
// exactly.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The name is the part these tests rely on; nothing here draws the sprite.
std::shared_ptr<engine::Sprite> Named(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

TEST(MapExportTest, SplitsByKindAndCutsPositionsTowardZero) {
    // Positions are cut, not floored or rounded: 2.7 becomes 2, -1.2 becomes -1, -0.5 becomes 0
    // and 3.99 becomes 3.
    WorldData map =
        WorldMapEditor::BuildWorldData({{{2.7f, -1.2f, 0}, TileEnum::Grass_2},
                                        {{0, 0, 1}, TileEnum::obj_root_ice},
                                        {{1, 1, 1}, TileEnum::obj_tree_thu},
                                        {{-0.5f, 3.99f, 0}, TileEnum::obj_none_interact},
                                        {{5, 5, 1}, TileEnum::obj_root_com},
                                        {{6, 5, 1}, TileEnum::TREE_LOCK},
                                        {{7, 5, 0}, static_cast<TileEnum>(-3)},
                                        {{8, 5, 1}, static_cast<TileEnum>(4242)}});
    EXPECT_TRUE(map.dataV2);
    EXPECT_EQ(map.posEntryX, 0);
    EXPECT_EQ(map.posEntryY, 0);
    // Kinds that go to neither tree list stay here in input order, among them obj_none_interact
    // and the negative value -3.
    EXPECT_EQ(map.data, (std::vector<TileData>{{2, -1, 0, TileEnum::Grass_2, 0},
                                               {0, 3, 0, TileEnum::obj_none_interact, 0},
                                               {7, 5, 0, static_cast<TileEnum>(-3), 0}}));
    // The obj_root kinds go to the big trees. The remaining ones, TREE_LOCK and the large value
    // 4242 included, go to the trees below.
    EXPECT_EQ(map.bigTrees, (std::vector<TileData>{{0, 0, 1, TileEnum::obj_root_ice, 0},
                                                   {5, 5, 1, TileEnum::obj_root_com, 0}}));
    EXPECT_EQ(map.trees, (std::vector<TileData>{{1, 1, 1, TileEnum::obj_tree_thu, 0},
                                                {6, 5, 1, TileEnum::TREE_LOCK, 0},
                                                {8, 5, 1, static_cast<TileEnum>(4242), 0}}));
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        test.engine();
        editorObject = &GameObject::Create("Editor");
        // The engine keeps the object and its component; the fixture holds plain pointers to them.
        editor = &editorObject->AddComponent<WorldMapEditor>();
        // Each test exports into its own folder, so no file from another test can satisfy a check.
        editor->outputFolder = folder.path();
    }
    // Builds a tile as the editor expects to find it: an object under the parent with an isometric
    // position and a Tile of the given kind.
    Tile& Place(GameObject& parent, engine::Vec3 iso, TileEnum kind) {
        auto& object = GameObject::Create(TileEnumName(kind), &parent);
        object.AddComponent<engine::IsoTransform>().setIsoPosition(iso);
        auto& tile = object.AddComponent<Tile>();
        tile.tile = kind;
        return tile;
    }

    engine::TestEngine test;
    engine::test::TestFolder folder;
    GameObject* editorObject = nullptr;
    WorldMapEditor* editor = nullptr;
};

TEST_F(EditorTest, ExportsTheArrangedTilesToMapDataAndTheLog) {
    Place(*editorObject, {2.7f, -1.2f, 0}, TileEnum::Grass_2);
    // The trees sit one level deeper than the grass, so the export has to look below the editor's
    // direct children.
    auto& group = GameObject::Create("Trees", editorObject);
    Place(group, {1, 2, 1}, TileEnum::obj_tree_xuan);
    Place(group, {3, 3, 1}, TileEnum::obj_root_com);
    Place(GameObject::Create("Elsewhere"), {9, 9, 0}, TileEnum::Grass_1);  // not below the editor
    {
        // The inner scope closes the stream, so the old text is on disk before the export runs.
        std::ofstream old(folder.path() / "map_data.txt");
        old << "an older, longer export that must be replaced entirely";
    }
    engine::LogCapture log;
    std::string text = editor->GenerateJSONData();
    // The tile field holds the kind's number, such as 1011 for obj_tree_xuan, and the grass
    // position is cut to 2 and -1 as in the test above.
    EXPECT_EQ(text,
              R"({"data":[{"x":2,"y":-1,"z":0,"tile":2,"obj":0}],"posEntryX":0,"posEntryY":0,)"
              R"("dataV2":true,"trees":[{"x":1,"y":2,"z":1,"tile":1011,"obj":0}],)"
              R"("bigTrees":[{"x":3,"y":3,"z":1,"tile":1012,"obj":0}]})");
    // An exact match shows that nothing of the longer old file is left behind the new text.
    EXPECT_EQ(ReadAll(folder.path() / "map_data.txt"), text);
    EXPECT_TRUE(log.Contains(text));
}

TEST_F(EditorTest, AFolderItCannotWriteToIsAnError) {
    // This subfolder is never made; the export does not create it but returns an empty text and
    // logs one error.
    editor->outputFolder = folder.path() / "missing";
    engine::LogCapture log;
    EXPECT_EQ(editor->GenerateJSONData(), "");
    EXPECT_EQ(log.Count("WorldMapEditor: cannot write"), 1);
}

TEST_F(EditorTest, ThePaletteLiesInTwoRowsAndItsNamesArePrinted) {
    auto& templates = GameObject::Create("Templates");
    // The templates hang below an inactive parent, so they do not act as live objects beside the
    // copies made from them.
    templates.SetActive(false);
    editor->prefab = &TileCatalogue::MakeTemplate(templates, TileEnum::Ground_Com, nullptr);
    editor->prefabObj =
        &TileCatalogue::MakeTemplate(templates, TileEnum::obj_none_interact, nullptr);
    editor->world = &GameObject::Create("World", editorObject);
    // Grounds and objects fill separate rows, each counting x from 0: the second ground lands at
    // (1, 0, 0), while the first object starts again at (0, 0, 1).
    editor->grounds = {Named("ground+grass"), Named("ground+sand")};
    editor->objs = {Named("obj+rock")};
    editor->CreateTile();
    auto& world = *editor->world;
    // Fatal on a mismatch, since the loop below asks for children 0 to 2.
    ASSERT_EQ(world.childCount(), 3);
    const char* names[] = {"ground+grass", "ground+sand", "obj+rock"};
    const engine::Vec3 places[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(world.child(i).name(), names[i]);
        EXPECT_EQ(world.child(i).GetComponent<engine::IsoTransform>()->isoPosition(), places[i]);
        EXPECT_EQ(world.child(i).GetComponent<Tile>()->sprite->sprite->name, names[i]);
    }
    // Captured after CreateTile, so the single expected line can come from DebugName alone.
    engine::LogCapture log;
    editor->DebugName();
    ASSERT_EQ(log.Lines().size(), 1u);
    // Each + in a name becomes an underscore, and all names go out in one log entry, each followed
    // by a comma and a line break.
    EXPECT_EQ(log.Lines()[0].text, "ground_grass,\nground_sand,\nobj_rock,\n");
}

// Makes a tile asset known by its name, which is what the demo matches against the tile kinds.
std::shared_ptr<engine::TileBase> Asset(const std::string& name) {
    return std::make_shared<engine::TileBase>(engine::TileBase{name, nullptr});
}

TEST(CreateMapDemoTest, TheTileMapBecomesAFirstVersionMapColumnByColumn) {
    engine::TestEngine test;
    test.engine();
    auto& object = GameObject::Create("Demo");
    auto& tilemap = object.AddComponent<engine::Tilemap>();
    auto grass = Asset("Grass_2"), water = Asset("Water_1"), odd = Asset("water_1");
    // The cells start at (-2, -1), and the export shifts that corner to (0, 0).
    tilemap.SetTile({-2, -1, 0}, grass);
    tilemap.SetTile({0, -1, 0}, water);
    tilemap.SetTile({-1, 0, 0}, odd);
    auto& demo = object.AddComponent<CreateMapDemo>();
    demo.tilemap = &tilemap;
    WorldData map = demo.ReadTilemap();
    EXPECT_FALSE(map.dataV2);
    // Entries run by x, then hold the shifted cells: (-2, -1) becomes (0, 0), (-1, 0) becomes (1,
    // 1) and (0, -1) becomes (2, 0). Empty cells add nothing. Names match by exact case, so
    // water_1 falls back to kind 0 while Water_1 is found.
    EXPECT_EQ(map.data, (std::vector<TileData>{{0, 0, 0, TileEnum::Grass_2, 0},
                                               {1, 1, 0, static_cast<TileEnum>(0), 0},
                                               {2, 0, 0, TileEnum::Water_1, 0}}));
}

TEST(CreateMapDemoTest, PaintsAMapTextWhenItStarts) {
    engine::TestEngine test;
    test.engine();
    auto& object = GameObject::Create("Demo");
    auto& tilemap = object.AddComponent<engine::Tilemap>();
    tilemap.SetTile({40, 40, 0}, Asset("Grass_1"));  // cleared by the painting
    auto& demo = object.AddComponent<CreateMapDemo>();
    demo.tilemap = &tilemap;
    auto first = Asset("Grass_2"), later = Asset("Grass_2");
    // Two assets share the name Grass_2, and the later one wins; the name that matches no kind is
    // stored under kind 0. Four assets thus leave three entries.
    demo.tileBaseList = {first, Asset("Water_1"), later, Asset("no such kind")};
    demo.isLoadJson = true;
    // The first tile's z of 3 is not used for painting, since it is found at z 0 below. Kind 1009
    // has no asset in the list, so the third tile paints nothing.
    demo.mapData = R"({"data":[{"x":1,"y":2,"z":3,"tile":2},{"x":0,"y":0,"tile":7},)"
                   R"({"x":5,"y":5,"tile":1009}]})";
    // The demo does its painting when the first frame starts it, so its fields have to be set
    // before this call.
    test.Frame();
    EXPECT_EQ(demo.tileBaseDict.size(), 3u);  // Grass_2, Water_1 and kind 0
    EXPECT_EQ(demo.tileBaseDict.at(TileEnum::Grass_2), later);
    EXPECT_EQ(tilemap.tileCount(), 2);
    EXPECT_EQ(tilemap.GetTile({1, 2, 0}), later);
    EXPECT_EQ(tilemap.GetTile({0, 0, 0})->name, "Water_1");
    EXPECT_EQ(tilemap.GetTile({40, 40, 0}), nullptr);
    // The tiles at (0, 0) and (1, 2) span 2 columns, 3 rows and 1 layer; the cleared tile at (40,
    // 40) no longer stretches the bounds.
    EXPECT_EQ(tilemap.cellBounds(), (engine::CellBounds{{0, 0, 0}, {2, 3, 1}}));
}

}  // namespace
