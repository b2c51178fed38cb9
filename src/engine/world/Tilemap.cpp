/*
 * Stores tiles in an ordered map keyed by x and y, ignoring z, so an absent key means an empty
 * cell. Block reads go through GetTile cell by cell.
 */
#include "engine/world/Tilemap.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/Log.h"

namespace engine {

void Tilemap::SetTile(Vec3Int cell, std::shared_ptr<const TileBase> tile) {
    if (tile)
        cells_[{cell.x, cell.y}] = std::move(tile);
    else
        cells_.erase({cell.x, cell.y});
}

std::shared_ptr<const TileBase> Tilemap::GetTile(Vec3Int cell) const {
    auto found = cells_.find({cell.x, cell.y});
    return found == cells_.end() ? nullptr : found->second;
}

CellBounds Tilemap::cellBounds() const {
    if (cells_.empty()) return {};
    // Keys sort by x first, so the map's ends give the x range; y needs the full scan.
    int minX = cells_.begin()->first.first, maxX = cells_.rbegin()->first.first;
    int minY = cells_.begin()->first.second, maxY = minY;
    for (const auto& [cell, tile] : cells_) {
        minY = std::min(minY, cell.second);
        maxY = std::max(maxY, cell.second);
    }
    // Cells at both ends of the integers span more than an int holds: the size saturates.
    auto span = [](int low, int high) {
        std::int64_t size = std::int64_t(high) - low + 1;
        return int(std::min<std::int64_t>(size, std::numeric_limits<int>::max()));
    };
    return {{minX, minY, 0}, {span(minX, maxX), span(minY, maxY), 1}};
}

std::vector<std::shared_ptr<const TileBase>> Tilemap::GetTilesBlock(
    const CellBounds& bounds) const {
    std::vector<std::shared_ptr<const TileBase>> block;
    if (bounds.size.x <= 0 || bounds.size.y <= 0) return block;
    // Multiplied in 64 bits, as 65536 by 65536 would overflow an int, and checked before any
    // memory is reserved.
    const auto cells = std::int64_t(bounds.size.x) * bounds.size.y;
    if (cells > kLargestBlock) {
        Log::Warning("Tilemap: a block of " + std::to_string(cells) +
                     " cells is too large to read");
        return block;
    }
    block.reserve(static_cast<size_t>(cells));
    for (std::int64_t y = 0; y < bounds.size.y; ++y) {
        // Row by row: in a block 3 wide, the cell at x 1, y 2 from the corner lands at index 7.
        for (std::int64_t x = 0; x < bounds.size.x; ++x)
            block.push_back(GetTile({int(bounds.position.x + x), int(bounds.position.y + y), 0}));
    }
    return block;
}

}  // namespace engine
