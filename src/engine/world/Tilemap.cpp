#include "engine/world/Tilemap.h"

#include <algorithm>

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
    int minX = cells_.begin()->first.first, maxX = cells_.rbegin()->first.first;
    int minY = cells_.begin()->first.second, maxY = minY;
    for (const auto& [cell, tile] : cells_) {
        minY = std::min(minY, cell.second);
        maxY = std::max(maxY, cell.second);
    }
    return {{minX, minY, 0}, {maxX - minX + 1, maxY - minY + 1, 1}};
}

std::vector<std::shared_ptr<const TileBase>> Tilemap::GetTilesBlock(
    const CellBounds& bounds) const {
    std::vector<std::shared_ptr<const TileBase>> block;
    if (bounds.size.x <= 0 || bounds.size.y <= 0) return block;
    block.reserve(static_cast<size_t>(bounds.size.x) * static_cast<size_t>(bounds.size.y));
    for (int y = 0; y < bounds.size.y; ++y) {
        for (int x = 0; x < bounds.size.x; ++x)
            block.push_back(GetTile({bounds.position.x + x, bounds.position.y + y, 0}));
    }
    return block;
}

}  // namespace engine
