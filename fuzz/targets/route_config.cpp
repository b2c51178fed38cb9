// The route configuration reader takes any reply body: it gives the rows or a reason, never a
// crash. Every row it gives must survive what the trip does with it: its types by column, at
// most five of them, and the copy of a several-type row cut to each of its columns.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/config/RouteConfigReader.h"

using namespace Dravik::Tessel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body = fuzz::Text(data, size);
    std::string error;
    const auto config = RouteConfigReader::Read(body, error);
    if (!config) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!error.empty() || config->rows.size() > RouteConfigReader::kMaxRows) std::abort();
    for (const auto& row : config->rows) {
        const auto columns = row->ColumnTypes();
        if (columns.empty() || columns.size() > RouteConfigReader::kMaxNodesInRow) std::abort();
        if (!ConfigCells::TryInt(row->start_stamina) || !ConfigCells::TryInt(row->skip_stamina))
            std::abort();
        // The several-type copy: written and read back, it is the same row.
        const auto copy = nlohmann::ordered_json(*row).get<SheetConfigData>();
        if (copy.types != row->types || copy.gameType != row->gameType) std::abort();
        for (std::size_t k = 0; k < columns.size(); ++k) {
            (void)ConfigCells::HashPiece(row->action_stamina, static_cast<int>(k),
                                         "action_stamina");
            (void)ConfigCells::HashPiece(row->time_countdown, static_cast<int>(k),
                                         "time_countdown");
        }
    }
    return 0;
}
