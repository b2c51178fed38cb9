// The route builders of GatheringManager: the fixed layout from the rows, and the layered text.
#include <array>

#include <nlohmann/json.hpp>

#include "engine/base/JsonDepth.h"
#include "engine/base/Log.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/trip/GatheringManager.h"

namespace Dravik::Tessel {

namespace {

// x of a node by its column (a row holds at most five).
constexpr std::array<float, 5> kRowColumnX = {0, -2, 2, -4, 4};
// In InitDataServer's layout the nodes of a layer run leftwards in steps of 2, so node 3 sits at x
// -6. The array's size is also the number of nodes placed per layer.
constexpr std::array<float, 5> kLayerColumnX = {0, -2, -4, -6, -8};

// The point keeps the logical column and layer that links refer to, while the position is where
// the node is drawn: layer 3 gives y 6.
std::unique_ptr<RoutesNode> MakeNode(MiniGameType type, RoutesPoint point, float x) {
    auto node = std::make_unique<RoutesNode>(type, std::string(MiniGameTypeName(type)), point);
    node->position = {x, 2.f * static_cast<float>(point.y)};
    return node;
}

}  // namespace

// Links follow the widths of neighbouring rows. With rows of 1, 3, 3 and 1 types, the first node
// links to all three, the next three link straight up to their own column, and those then join in
// the single last node. Only outgoing links are filled here.
std::unique_ptr<RoutesMap> GatheringManager::BuildRouteFromRows(const Rows& rows) {
    RoutesMap::Nodes nodes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto types = rows[i]->ColumnTypes();
        const int layer = static_cast<int>(i);
        for (std::size_t k = 0; k < types.size() && k < kRowColumnX.size(); ++k) {
            auto node = MakeNode(types[k], {static_cast<int>(k), layer}, kRowColumnX[k]);
            // Nodes of the last row get no outgoing link, which the trip half reads as the end of
            // the trip.
            if (i + 1 < rows.size()) {
                const auto next = rows[i + 1]->ColumnTypes();
                for (std::size_t j = 0; j < next.size(); ++j) {
                    if (next.size() == 1 || types.size() == 1 || j == k)
                        node->outgoing.emplace_back(static_cast<int>(j), layer + 1);
                }
                engine::Log::Info("outcomming count: " + std::to_string(node->outgoing.size()) +
                                  "  nexttypes.Length: " + std::to_string(next.size()) +
                                  "   iiii: " + std::to_string(i));
            }
            nodes.push_back(std::move(node));
        }
    }
    return std::make_unique<RoutesMap>("abc", "boss", std::move(nodes), std::vector<RoutesPoint>{});
}

// The numbers are columns in the next layer: {0, 2} at curIndex 3 becomes (0, 4) and (2, 4).
std::vector<RoutesPoint> GatheringManager::outGoingToPoints(
    const std::vector<std::int32_t>& outgoing, int curIndex) {
    std::vector<RoutesPoint> points;
    for (std::int32_t column : outgoing)
        points.emplace_back(column, curIndex + 1);
    return points;
}

// The data holds forward links alone, so incoming ones are found by searching the previous layer
// for this column. If its nodes link to {0, 1} and {1}, node 1 gets both of them, nodes 0 and 1. A
// column listed twice gives its point twice.
std::vector<RoutesPoint> GatheringManager::preToPoints(const std::vector<MiniGameData>& previous,
                                                       int curLayerIndex, int nodeIndex) {
    std::vector<RoutesPoint> points;
    for (std::size_t i = 0; i < previous.size(); ++i) {
        for (std::int32_t column : previous[i].outGoing) {
            if (column == nodeIndex) points.emplace_back(static_cast<int>(i), curLayerIndex - 1);
        }
    }
    return points;
}

void GatheringManager::InitDataServer(const std::string& json) {
    engine::Log::Info("server data");
    // The depth is checked before the parser runs. Text that fails it becomes null, and bad syntax
    // becomes a discarded value instead of an exception, so the one test below covers both.
    auto parsed = engine::JsonDepth::Within(json)
                      ? nlohmann::ordered_json::parse(json, nullptr, false)
                      : nlohmann::ordered_json(nullptr);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Error("InitDataServer: the text is not a JSON object");
        return;
    }
    RouterServerData data = parsed.get<RouterServerData>();
    RoutesMap::Nodes nodes;
    for (std::size_t a = 0; a < data.config.size(); ++a) {
        const auto& games = data.config[a].miniGames;
        const int layer = static_cast<int>(a);
        if (games.size() > kLayerColumnX.size())
            engine::Log::Error("InitDataServer: layer " + std::to_string(a) + " has " +
                               std::to_string(games.size()) + " nodes; only 5 are placed");
        for (std::size_t n = 0; n < games.size() && n < kLayerColumnX.size(); ++n) {
            auto node = MakeNode(games[n].nodeType, {static_cast<int>(n), layer}, kLayerColumnX[n]);
            // Layer 0 has no layer before it, and a - 1 would wrap round on the unsigned index.
            if (a > 0)
                node->incoming =
                    preToPoints(data.config[a - 1].miniGames, layer, static_cast<int>(n));
            node->outgoing = outGoingToPoints(games[n].outGoing, layer);
            nodes.push_back(std::move(node));
        }
    }
    engine::Log::Info("lstConfig: " + std::to_string(data.config.size()) +
                      "  node: " + std::to_string(nodes.size()));
    auto map =
        std::make_unique<RoutesMap>("abc", "boss", std::move(nodes), std::vector<RoutesPoint>{});
    engine::Log::Info("map: " + nlohmann::ordered_json(*map).dump());
    // Both moves come last, since the loops above read the configuration and the log line reads
    // the map.
    if (routesMapManager)
        routesMapManager->GenerateWithCustom2(std::move(map), std::move(data.config));
}

// The reset first means a reused object doesn't keep old layers. Without a "config" array the
// result is an empty configuration, not an error.
void from_json(const nlohmann::ordered_json& json, GatheringManager::RouterServerData& data) {
    data = GatheringManager::RouterServerData{};
    if (!json.is_object()) return;
    auto list = json.find("config");
    if (list == json.end() || !list->is_array()) return;
    for (const auto& layer : *list)
        data.config.push_back(layer.get<RouteCheckPointLayer>());
}

}  // namespace Dravik::Tessel
