/*
 * Parses and checks the reply in stages, from raw text to JSON tree to typed rows, and returns at
 * the first failure with the reason in the caller's string. Rows are gathered in a local result,
 * so a failure late in the list hands out none of the earlier ones. Conversion of the cells is
 * left to the JSON readers of the row types.
 */
#include "gathering/config/RouteConfigReader.h"

#include <nlohmann/json.hpp>

#include "engine/base/JsonDepth.h"
#include "gathering/config/ConfigCells.h"

namespace Dravik::Tessel {

namespace {

// An empty cell fails too, and absent keys are read as empty text, so each cell checked through
// here is in effect required.
bool ReadIntCell(const std::string& text, const std::string& where, std::int32_t& value,
                 std::string& error) {
    auto number = ConfigCells::TryInt(text);
    if (!number) {
        error = where + " is not a 32-bit integer: \"" + ConfigCells::Excerpt(text) + "\"";
        return false;
    }
    value = *number;
    return true;
}

}  // namespace

std::optional<RouteConfiguration> RouteConfigReader::Read(std::string_view text,
                                                          std::string& error) {
    if (!engine::JsonDepth::Within(text)) {
        error = "the reply is nested too deeply";
        return std::nullopt;
    }
    // The last argument turns exceptions off: malformed text yields a discarded value, tested
    // next.
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "the reply is not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "the reply is not a JSON object";
        return std::nullopt;
    }
    // Checked here because the row readers are lenient: they would turn a missing or non-object
    // entry into a blank row.
    auto init = json.find("init_route");
    if (init == json.end() || !init->is_object()) {
        error = "the reply has no \"init_route\" object";
        return std::nullopt;
    }

    RouteConfiguration result;
    result.config = json.get<ConfigArr>();
    const auto& first = result.config.init_route;
    if (!ReadIntCell(first.init_stamina, "init_route.init_stamina", result.initStamina, error) ||
        !ReadIntCell(first.max_stamina, "init_route.max_stamina", result.maxStamina, error))
        return std::nullopt;

    for (int n = 1; n <= kMaxRows; ++n) {
        const std::string key = "checkpoint_" + std::to_string(n);
        auto it = json.find(key);
        // A gap ends the list: with rows 1, 2 and 4 present, only two are read.
        if (it == json.end()) break;
        if (!it->is_object()) {
            error = key + " is not an object";
            return std::nullopt;
        }
        auto row = std::make_shared<SheetConfigData>(it->get<SheetConfigData>());
        // Only a target for the check; the row keeps its fees as text.
        std::int32_t fee = 0;
        if (!ReadIntCell(row->start_stamina, key + ".start_stamina", fee, error) ||
            !ReadIntCell(row->skip_stamina, key + ".skip_stamina", fee, error))
            return std::nullopt;
        const auto columns = row->ColumnTypes().size();
        if (columns > static_cast<std::size_t>(kMaxNodesInRow)) {
            error = key + " has " + std::to_string(columns) + " nodes; a row holds at most " +
                    std::to_string(kMaxNodesInRow);
            return std::nullopt;
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

}  // namespace Dravik::Tessel
