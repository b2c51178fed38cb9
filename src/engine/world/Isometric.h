#pragma once
// Isometric placement: a tile's world position and drawing order follow from its tile
// coordinates (x, y along the two ground axes, z the height level).
//
// A ground tile's top face is a 2:1 diamond one world unit wide and half a unit high. Sprites
// of tiles have their pivot at the bottom corner of the block: the top face's centre then lies
// `topFaceCentre` above the tile's position, and one height level lifts a tile by the block's
// side (`heightStep`), so blocks stack.
//
// Drawing order: farther tiles (larger x + y) first, then lower z first. The order is a pure
// function of the coordinates, so two tiles always draw, and are picked under the pointer (the
// topmost drawn wins), the same way; equal orders fall back to the world's hierarchy order.
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

struct IsometricGrid {
    float tileWidth = 1;           // world units across the diamond
    float tileHeight = 0.5f;       // world units from the diamond's bottom to its top corner
    float heightStep = 0.68f;      // world units one z level lifts a tile
    float topFaceCentre = 0.925f;  // the top face's centre above the tile's position

    // The world position (z 0) of the tile at `iso`.
    Vec3 ToWorld(Vec3 iso) const;
    // The tile coordinates (at height level `z`) whose position is the world point `world`.
    Vec3 ToIso(Vec2 world, float z = 0) const;
    // The tile coordinates at height `z` whose top face contains the world point (a ground
    // tile's cell under the pointer), rounded to the cell.
    Vec3 CellAt(Vec2 world, float z = 0) const;

    // Sorting orders: kDepthStep per quarter of x + y, kLevelStep per quarter of z.
    static constexpr int kLevelStep = 1;
    static constexpr int kDepthStep = 64;
    static int SortingOrder(Vec3 iso);
};

// Places its object by tile coordinates: the local position (in the parent's space, the map's
// root) and the sorting order (plus `sortingOffset`) of every world drawable on the object and
// below it, down to objects with an IsoTransform of their own.
class IsoTransform : public Component {
public:
    IsoTransform() = default;
    IsoTransform(const IsoTransform&) = default;

    IsometricGrid grid;
    int sortingOffset = 0;

    Vec3 isoPosition() const { return iso_; }
    void setIsoPosition(Vec3 iso);
    // Applies the current position again (after drawables were added).
    void Refresh() { setIsoPosition(iso_); }
    int sortingOrder() const { return IsometricGrid::SortingOrder(iso_) + sortingOffset; }

    std::string typeName() const override { return "IsoTransform"; }

private:
    Vec3 iso_{};
};

}  // namespace engine
