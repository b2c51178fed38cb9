/*
 * Runs the four route builds along one path: StartBuild empties config, the layers are filled in,
 * currentMap_ takes a route and ShowAndBound draws it. The two custom builds take a finished route
 * from the caller, so there config only serves lookups through GetMiniGameData. The other two hand
 * config to RoutesMapGenerator, so the layers must be complete before GetMap runs. Camera bounds
 * follow later, in the delayPosition routine.
 */
#include "gathering/route/RoutesMapManager.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/input/CameraMobileControl.h"
#include "gathering/route/RoutesMapGenerator.h"
#include "gathering/route_view/RoutesMapView.h"

namespace Dravik::Tessel {

namespace {

std::string ConfigJson(const GatheringRouteData& config) {
    return nlohmann::ordered_json(config).dump();
}

}  // namespace

// Replacing config drops the earlier layers. AddRowLayers appends, so without this the new row 0
// would not become layer 0.
void RoutesMapManager::StartBuild(int oneColumn) {
    config = GatheringRouteData{};
    if (oneColumn) {
        config.numOfStartingNodes = {1, 1};
        config.numOfPreBossNodes = {1, 1};
    }
}

// Layer 0 sits at height 0 and each later one 2 to 2.5 above the one before, so layer 2 lies
// between 4 and 5.
void RoutesMapManager::SetLayerSpacing(RouteCheckPointLayer& layer, int index) {
    layer.distanceFromPreviousLayer = index == 0 ? FloatMinMax{0, 0} : FloatMinMax{2, 2.5f};
    layer.nodesApartDistance = 3;
}

// A row becomes one layer with one entry per type from ColumnTypes, in that order, so a node's x
// is the type's position in the row. The entries of a row share its two fees. The row pointers
// must not be null.
void RoutesMapManager::AddRowLayers(const Rows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SheetConfigData& row = *rows[i];
        RouteCheckPointLayer layer;
        SetLayerSpacing(layer, static_cast<int>(i));
        if (row.isMultipleGame) engine::Log::Info("multiple type");
        for (MiniGameType type : row.ColumnTypes()) {
            if (row.isMultipleGame)
                engine::Log::Info("multiple type" + std::string(MiniGameTypeName(type)));
            MiniGameData game;
            game.nodeType = type;
            game.startGameStaminaFee = ConfigCells::Int(row.start_stamina, "start_stamina");
            game.SkipLE = ConfigCells::Int(row.skip_stamina, "skip_stamina");
            layer.miniGames.push_back(std::move(game));
        }
        config.layers.push_back(std::move(layer));
    }
}

// The route is taken as it is and not checked against the rows: row i must describe the nodes with
// y = i, or fee lookups return another node's entry.
void RoutesMapManager::GenerateWithCustom(std::unique_ptr<RoutesMap> map, const Rows& rows) {
    StartBuild(1);
    AddRowLayers(rows);
    currentMap_ = std::move(map);
    ShowAndBound();
}

void RoutesMapManager::GenerateWithCustom2(std::unique_ptr<RoutesMap> map,
                                           std::vector<RouteCheckPointLayer> layers) {
    StartBuild(1);
    config.layers = std::move(layers);
    // Spacing is overwritten here, so values the caller set in the layers do not survive.
    for (std::size_t i = 0; i < config.layers.size(); ++i)
        SetLayerSpacing(config.layers[i], static_cast<int>(i));
    currentMap_ = std::move(map);
    ShowAndBound();
}

void RoutesMapManager::GenerateView(const Rows& rows) {
    engine::Log::Info("GenerateView: " + std::to_string(rows.size()));
    StartBuild(1);
    AddRowLayers(rows);
    // GetMap may return null, for example for two rows, which make fewer than three layers.
    // currentMap_ is then empty and ShowAndBound passes the null on.
    currentMap_ = RoutesMapGenerator::GetMap(&config);
    engine::Log::Info("Map data: " + ConfigJson(config));
    ShowAndBound();
}

void RoutesMapManager::GenerateNewMap() {
    StartBuild(0);
    constexpr std::array kTypes = {MiniGameType::Chopping, MiniGameType::Fishing,
                                   MiniGameType::Mining};
    auto& random = engine::Random::Shared();
    // Fills layers 0 to 13; the boss layer added below makes 15. The stamina fee is 100 in layer 0
    // and 0 above it, while SkipLE climbs from 50 to 180.
    for (int i = 0; i < kRandomLayers - 1; ++i) {
        RouteCheckPointLayer layer;
        SetLayerSpacing(layer, i);
        for (int column = 0; column < 3; ++column) {
            MiniGameData game;
            // The draw indexes kTypes, so its upper bound of 3 must change with the number of
            // types.
            game.nodeType = kTypes[static_cast<std::size_t>(random.Range(0, 3))];
            game.startGameStaminaFee = i == 0 ? 100 : 0;
            game.SkipLE = 50 + 10 * i;
            layer.miniGames.push_back(std::move(game));
        }
        config.layers.push_back(std::move(layer));
    }
    RouteCheckPointLayer boss;
    boss.distanceFromPreviousLayer = {2, 3};
    for (int column = 0; column < 3; ++column) {
        MiniGameData game;
        game.nodeType = MiniGameType::Boss;
        boss.miniGames.push_back(std::move(game));
    }
    config.layers.push_back(std::move(boss));

    engine::Log::Info("Mapconfig: " + ConfigJson(config));
    currentMap_ = RoutesMapGenerator::GetMap(&config);
    engine::Log::Info("");
    ShowAndBound();
}

void RoutesMapManager::SaveMap() {
    if (currentMap_) engine::Log::Info("TODO save map");
}

// The pointer leads into config, so it is valid only until the next build or other change to the
// layers.
const MiniGameData* RoutesMapManager::GetMiniGameData(const RoutesPoint& point) const {
    if (point.y < 0 || point.y >= static_cast<int>(config.layers.size())) return nullptr;
    const auto& games = config.layers[static_cast<std::size_t>(point.y)].miniGames;
    if (point.x < 0 || point.x >= static_cast<int>(games.size())) return nullptr;
    return &games[static_cast<std::size_t>(point.x)];
}

void RoutesMapManager::ShowAndBound() {
    if (showMap)
        showMap(currentMap_.get());
    else if (view)
        view->ShowMap(currentMap_.get());
    // On an inactive object the route is still shown, but no bounds are sent to the camera.
    if (gameObject().activeInHierarchy()) StartRoutine(delayPosition());
}

std::optional<engine::Rect> RoutesMapManager::DrawnBound() const {
    if (viewBound) return viewBound();
    // Nothing drawn: the camera keeps the bounds it has.
    if (!view || !view->HasDrawnObjects()) return std::nullopt;
    return view->getBound();
}

void RoutesMapManager::SetCameraBounds(engine::Vec2 boundaryMin, engine::Vec2 boundaryMax) {
    if (setCameraBounds) {
        setCameraBounds(boundaryMin, boundaryMax);
    } else if (cammeraControl) {
        cammeraControl->boundaryMin = boundaryMin;
        cammeraControl->boundaryMax = boundaryMax;
        cammeraControl->ComputeCamBoundaries();
    }
}

engine::Routine RoutesMapManager::delayPosition() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    // Read after the waits, so the bounds are those of whatever is drawn by then.
    auto bound = DrawnBound();
    if (!bound) co_return;
    // Width and height hold the maximum corner, not a size. Bounds (0, 0, 4, 10) with padding (-1,
    // -1, 1, 1) give the corners (-1, -1) and (5, 11).
    const engine::Vec2 min{bound->x + cameraPaddingBound.x, bound->y + cameraPaddingBound.y};
    const engine::Vec2 max{bound->width + cameraPaddingBound.width,
                           bound->height + cameraPaddingBound.height};
    SetCameraBounds(min, max);
}

}  // namespace Dravik::Tessel
