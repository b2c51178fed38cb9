#pragma once
// Reads a route configuration reply as a whole before anything of it is used: the body is one
// JSON object with an "init_route" object and rows "checkpoint_1", "checkpoint_2" ... read in
// order up to the first missing number (at most 100). Checked here, so that nothing is applied
// from a configuration that fails: the trip controller's own integer cells (init and max
// stamina of the initial row, start and skip fees of every row) and at most 5 nodes a row.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gathering/config/ConfigArr.h"
#include "gathering/config/SheetConfigData.h"

namespace Dravik::Tessel {

struct RouteConfiguration {
    ConfigArr config;
    // Row N of the reply is entry N - 1: the layer it describes.
    std::vector<std::shared_ptr<SheetConfigData>> rows;
    std::int32_t initStamina = 0;
    std::int32_t maxStamina = 0;
};

class RouteConfigReader {
public:
    static constexpr int kMaxRows = 100;
    static constexpr int kMaxNodesInRow = 5;

    // The configuration, or nothing with `error` set to a short reason.
    static std::optional<RouteConfiguration> Read(std::string_view text, std::string& error);
};

}  // namespace Dravik::Tessel
