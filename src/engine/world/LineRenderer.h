#pragma once
// A line through points, `widthMultiplier` world units wide, coloured along its length by a
// gradient. Points are world positions, or (useWorldSpace false) positions in the object's own
// space under its full world transform, parent rotation and scale included.
//
// With a sprite the line is textured: Stretch lays the texture once from start to end, Tile
// once every width along it; textureScale.x repeats it that many times more (a dotted line
// keeps its dots at any length by setting it to length / width). A line with fewer than two
// points draws nothing.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/world/Gradient.h"
#include "engine/world/WorldDrawable.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public WorldDrawable {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    bool useWorldSpace = true;
    float widthMultiplier = 1;  // world units
    Gradient colorGradient;
    std::shared_ptr<const Sprite> sprite;  // null: plain colour
    LineTextureMode textureMode = LineTextureMode::Stretch;
    Vec2 textureScale{1, 1};  // x: repeats along the line; y is not repeated

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (or the origin), shrinks from the end.
    void setPositionCount(int count);
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);  // out of range: ignored
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    const std::vector<Vec3>& positions() const { return positions_; }

    // The points in world space.
    std::vector<Vec2> WorldPoints() const;
    // Length in world units.
    float WorldLength() const;

    void Draw(const WorldDrawContext& context) const override;
    Rect bounds() const override;

    std::string typeName() const override { return "LineRenderer"; }

private:
    std::vector<Vec3> positions_;
    mutable Mesh mesh_;
};

}  // namespace engine
