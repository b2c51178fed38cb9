/*
 * Checks the map art in the assets folder by loading the real catalogue and by building and
 * drawing each map there with a headless renderer. One test looks only at the catalogue's
 * pictures; the other takes each map through parsing, building, framing, drawing, saving and a
 * pixel check. The engine, renderer, sprite cache and camera are set up in that order and shared
 * by the maps of a run, so each map's objects are destroyed before the next one is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/base/FileText.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/Isometric.h"
#include "engine/world/WorldSystem.h"
#include "minigames/tilemap/MapGenerator.h"
#include "minigames/tilemap/TileCatalogue.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr Rgba8 kBackground{20, 24, 28, 255};
constexpr int kSize = 480;

// Directory iteration has no fixed order, so the paths are sorted to visit the maps in the same
// order on each run.
std::vector<fs::path> MapFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Paths::AssetsDir() / "maps")) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class MapPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test.engine();
        RendererSettings settings;
        settings.headless = true;
        settings.logicalWidth = kSize;
        settings.logicalHeight = kSize;
        renderer = Renderer::Create(settings);
        ASSERT_TRUE(renderer);
        WorldSystem::Current().SetRenderer(renderer.get());
        test.engine().AddHook(
            FramePhase::Render,
            [this] {
                renderer->BeginFrame(Color::FromBytes(kBackground.r, kBackground.g, kBackground.b));
            },
            -1000);
        sprites = std::make_unique<SpriteCache>(*renderer, Paths::AssetsDir());
        auto& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        camera = &cameraObject.AddComponent<Camera>();
    }
    // The renderer is destroyed before the engine, because test is declared ahead of it, so the
    // world system must drop its raw pointer first.
    void TearDown() override { WorldSystem::Current().SetRenderer(nullptr); }

    TestEngine test;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SpriteCache> sprites;
    Camera* camera = nullptr;
};

TEST_F(MapPicturesTest, EveryCatalogueEntryHasItsPictures) {
    auto text = ReadFileText(Paths::AssetsDir() / TileCatalogue::kAssetPath);
    ASSERT_TRUE(text.text);
    LogCapture log;
    auto catalogue = TileCatalogue::Load(GameObject::Create("Templates"), sprites.get());
    // The message indexes the first line only when the check fails, and then there is one; gtest
    // does not evaluate it otherwise.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    EXPECT_GE(catalogue->data.size(), 20u);
    for (const auto& tile : catalogue->data) {
        EXPECT_TRUE(tile->sprite->sprite) << TileEnumName(tile->tile);
        EXPECT_EQ(tile->sprite->sprite->pivot, (Vec2{0.5f, 0}));
    }
    for (const auto& view : catalogue->dynamicTileView) {
        EXPECT_TRUE(view.sprite) << TileEnumName(view.tile);
        // Kinds from 900 up, starting with TREE_LOCK, need a root picture as well; TILE_LOCK at
        // 800 does not.
        if (TileNumber(view.tile) >= 900) {
            EXPECT_TRUE(view.root) << TileEnumName(view.tile);
        }
    }
}

// Each map is built by the game's builder from the catalogue (the trees of a second-version map
// where the chopping game puts them), drawn and saved; every kind it uses has its art, and the
// nearest cell's top face shows on screen.
TEST_F(MapPicturesTest, EachMapBuildsAndDraws) {
    auto files = MapFiles();
    // Without this an empty folder would pass, as the loop would have nothing to check.
    ASSERT_GE(files.size(), 8u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        auto text = ReadFileText(file);
        ASSERT_TRUE(text.text);
        std::string error;
        auto map = WorldData::TryParse(*text.text, error);
        ASSERT_TRUE(map) << error;

        LogCapture log;
        auto& templates = GameObject::Create("Templates");
        auto& mapObject = GameObject::Create("Map");
        auto& builder = mapObject.AddComponent<MapGenerator>();
        builder.tileObject = TileCatalogue::Load(templates, sprites.get());
        builder.Generate(*text.text);
        for (const auto* trees : {&map->bigTrees, &map->trees}) {
            for (const TileData& cell : *trees) {
                Tile* tree = builder.SpawnTile(cell);
                ASSERT_NE(tree, nullptr);
                tree->GetComponent<IsoTransform>()->setIsoPosition(
                    {float(cell.x), float(cell.y), float(cell.z)});
            }
        }
        EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
        EXPECT_EQ(builder.tileRoot().childCount(),
                  int(map->data.size() + map->trees.size() + map->bigTrees.size()));

        // Generate measured the bounds before the trees were spawned, so they are taken again
        // here.
        builder.CalculateMinMax();
        Rect bound = builder.GetBound();
        camera->transform().setPosition({bound.x, bound.y + 0.8f, -10});
        // The frame is square, so the larger of the width and the padded height decides. A bound
        // of 5 by 3 gives max(5, 5.5) / 2 + 0.5 = 3.25.
        camera->orthographicSize = std::max(bound.width, bound.height + 2.5f) / 2 + 0.5f;
        test.Frame();
        EXPECT_TRUE(renderer->SaveFrame(fs::path(std::getenv("TESSEL_ARTIFACTS_DIR")
                                                     ? std::getenv("TESSEL_ARTIFACTS_DIR")
                                                     : "artifacts") /
                                        "tilemap" / (file.stem().string() + ".png")));

        // Nearest means the smallest x + y on the ground: (0, 4) with 4 beats (11, 5) with 16, and
        // the first of equals is kept. The map must have at least one cell for front() to be
        // valid.
        const TileData* nearest = &map->data.front();
        for (const TileData& cell : map->data) {
            if (cell.z == 0 && cell.x + cell.y < nearest->x + nearest->y) nearest = &cell;
        }
        IsometricGrid grid;
        Vec3 face = grid.ToWorld({float(nearest->x), float(nearest->y), 0}) +
                    Vec3{0, grid.topFaceCentre, 0};
        Vec3 screen = camera->WorldToScreenPoint(face);
        // Screen y counts up from the bottom and pixel rows down from the top, so the row is
        // flipped: y 0 reads row 479.
        Rgba8 pixel = renderer->ReadPixels().PixelBytesAt(int(screen.x), kSize - 1 - int(screen.y));
        EXPECT_FALSE(pixel.r == kBackground.r && pixel.g == kBackground.g &&
                     pixel.b == kBackground.b);

        DestroyImmediate(&mapObject);
        DestroyImmediate(&templates);
    }
}

}  // namespace
