#pragma once
// A plain 2D tile map: tile assets at integer cells. It keeps cells and their bounds only (it
// draws nothing); tools convert it to and from map texts.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/VectorInt.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// A tile asset: a name (tools match it against tile kinds) and its picture.
struct TileBase {
    std::string name;
    std::shared_ptr<const Sprite> sprite;
};

// Cell bounds: the minimum corner and the size, covering every cell set (z is always 0 here).
struct CellBounds {
    Vec3Int position{};
    Vec3Int size{};
    constexpr bool operator==(const CellBounds&) const = default;
};

class Tilemap : public Component {
public:
    Tilemap() = default;
    Tilemap(const Tilemap&) = default;

    // A null tile clears the cell.
    void SetTile(Vec3Int cell, std::shared_ptr<const TileBase> tile);
    std::shared_ptr<const TileBase> GetTile(Vec3Int cell) const;
    void ClearAllTiles() { cells_.clear(); }
    int tileCount() const { return static_cast<int>(cells_.size()); }

    // The smallest box around the set cells (empty: zero size at the origin).
    CellBounds cellBounds() const;
    // The cells of `bounds`, x fastest then y, null where no tile is set; empty (with a warning)
    // for a block of more than kLargestBlock cells.
    static constexpr long long kLargestBlock = 1 << 24;
    std::vector<std::shared_ptr<const TileBase>> GetTilesBlock(const CellBounds& bounds) const;

    std::string typeName() const override { return "Tilemap"; }

private:
    // Ordered by (x, y): a block read walks it the same way every time.
    std::map<std::pair<int, int>, std::shared_ptr<const TileBase>> cells_;
};

}  // namespace engine
