/*
 * Resets the record before filling it, so a reply without an initial row leaves no earlier values
 * behind.
 */
#include "gathering/config/ConfigArr.h"

#include <nlohmann/json.hpp>

namespace Dravik::Tessel {

void from_json(const nlohmann::ordered_json& json, ConfigArr& config) {
    config = ConfigArr{};
    if (!json.is_object()) return;
    if (auto it = json.find("init_route"); it != json.end())
        config.init_route = it->get<SheetConfigData>();
}

}  // namespace Dravik::Tessel
