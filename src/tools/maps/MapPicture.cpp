/*
 * Renders a map once into an offscreen image fitted around its cells. The area the cells cover in
 * world units sets the image size, the scale and the camera, so these have to agree with each
 * other. The scene is then built in a temporary engine: ground through the map builder from the
 * map's JSON text, trees spawned one by one, then the camera. A single frame is run and saved
 * before the renderer is taken away from the world.
 */
#include "tools/maps/MapPicture.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

namespace MapPicture {
namespace {

// Room around the cells' positions for the art: half a tile to each side, the block and a tall
// tree above.
constexpr float kSide = 0.6f, kBelow = 0.1f, kAbove = 2.8f;

engine::Rect WorldArea(const WorldData& map) {
    engine::IsometricGrid grid;
    // The first cell sets both corners; starting from zero would stretch the area to the origin
    // for a map that lies far from it. A map with no cells keeps zero corners and gets just the
    // margins, 1.2 by 2.9 units.
    bool any = false;
    engine::Vec2 low{}, high{};
    for (const auto* list : {&map.data, &map.trees, &map.bigTrees}) {
        for (const TileData& cell : *list) {
            engine::Vec2 p = grid.ToWorld({float(cell.x), float(cell.y), float(cell.z)}).xy();
            low = any ? engine::Vec2{std::min(low.x, p.x), std::min(low.y, p.y)} : p;
            high = any ? engine::Vec2{std::max(high.x, p.x), std::max(high.y, p.y)} : p;
            any = true;
        }
    }
    return engine::Rect::FromMinMax(low - engine::Vec2{kSide, kBelow},
                                    high + engine::Vec2{kSide, kAbove});
}

void PlaceTrees(MapGenerator& builder, const std::vector<TileData>& cells) {
    for (const TileData& cell : cells) {
        // A cell for which the builder returns no tile is skipped. The position is set here from
        // the cell's own coordinates, z included.
        if (Tile* tree = builder.SpawnTile(cell)) {
            tree->GetComponent<engine::IsoTransform>()->setIsoPosition(
                {float(cell.x), float(cell.y), float(cell.z)});
        }
    }
}

}  // namespace

bool Save(const WorldData& map, const std::filesystem::path& png, std::string& error,
          const Options& options) {
    engine::Rect area = WorldArea(map);
    float ppu = options.pixelsPerUnit;
    float side = std::max(area.width, area.height) * ppu;
    // Scales the longer side down to the limit: 8192 pixels at 64 per unit against a limit of 4096
    // gives 32 per unit. Smaller maps are not enlarged.
    if (side > float(options.largestSide)) ppu *= float(options.largestSide) / side;

    engine::TestEngine test;
    test.engine();
    engine::RendererSettings settings;
    settings.headless = true;
    settings.logicalWidth = std::max(16, int(std::ceil(area.width * ppu)));
    settings.logicalHeight = std::max(16, int(std::ceil(area.height * ppu)));
    auto renderer = engine::Renderer::Create(settings);
    if (!renderer) {
        error = "cannot make an offscreen renderer";
        return false;
    }
    auto& world = engine::WorldSystem::Current();
    // The world gets a plain pointer while the `unique` owner stays local, so the pointer has to
    // be cleared before this function returns.
    world.SetRenderer(renderer.get());
    test.engine().AddHook(
        engine::FramePhase::Render,
        [&] { renderer->BeginFrame(engine::Color::FromBytes(38, 74, 104)); }, -1000);

    engine::SpriteCache sprites(*renderer, engine::Paths::AssetsDir());
    auto& templates = engine::GameObject::Create("Tile templates");
    auto& mapObject = engine::GameObject::Create("Map");
    auto& builder = mapObject.AddComponent<MapGenerator>();
    builder.tileObject = TileCatalogue::Load(templates, &sprites);
    builder.Generate(map.ToJson());
    PlaceTrees(builder, map.bigTrees);
    PlaceTrees(builder, map.trees);

    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    engine::Vec2 centre = area.Center();
    cameraObject.transform().setPosition({centre.x, centre.y, -10});
    // Half the view's height in world units. It uses the rounded pixel height rather than the
    // area's, so one unit stays exactly `ppu` pixels.
    cameraObject.AddComponent<engine::Camera>().orthographicSize =
        float(settings.logicalHeight) / ppu / 2;

    test.Frame();
    bool saved = renderer->SaveFrame(png);
    // The renderer is declared after the engine and so is destroyed before it; clearing the
    // pointer keeps the world from holding a dead one.
    world.SetRenderer(nullptr);
    if (!saved) error = "cannot save " + png.string();
    return saved;
}

}  // namespace MapPicture
