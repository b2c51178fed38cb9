#pragma once
// Builds the mining field under the game: big stones, then a diamond under some of them, then
// metal barrels and small stones, each kind in its band, with no two footprints overlapping.
// The game root calls Build at its scene start (after Clear for a rebuild).
//
// A try draws a template and a point uniformly; an item gets up to 100 tries, then the error
// "Cannot generate <first template's name>" and the next item. Overlaps compare the items'
// footprints, centred on them (edges touching do not count).
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "minigames/mining/MiningRowValues.h"
#include "minigames/mining/RangeItemPos.h"

namespace engine {
class Camera;
class GameObject;
class Random;
}  // namespace engine

namespace Dravik::Tessel {

class GoldControl;

class MiningField {
public:
    static constexpr int kTries = 100;
    static constexpr float kEdgeMargin = 1.5f;

    using Templates = std::vector<engine::Ref<GoldControl>>;
    struct Bands {
        RangeItemPos rangeBigStone, rangeDiamond, rangeGiftBox, rangeStone;
    };
    struct Prefabs {
        Templates metalPrefabs, stonePrefabs, bigStonePrefabs, goldPrefabs, diamondPrefabs;
    };

    MiningField(engine::GameObject& parent, engine::Random& random);

    // Every item placed, for a rebuild.
    std::vector<engine::Ref<engine::GameObject>> generated;

    // Destroys what is still placed.
    void Clear();
    // The field's left edge: the camera's bottom-left corner plus 1.5 (the right edge mirrors
    // it about x 0).
    static float LeftOf(const engine::Camera& camera);
    // Places the row's counts in the bands between `left` and -left.
    void Build(const MiningRowValues& row, const Bands& bands, const Prefabs& prefabs, float left);

    // `amount` items in the band, returning their placement rectangles (also added to `placed`).
    std::vector<engine::Rect> generate(std::vector<engine::Rect>& placed, float top, float bottom,
                                       const Templates& templates, int amount, float left,
                                       float right, bool randomRotation = false);
    // `amount` diamonds, each under a different base rectangle (the middle half of the stone,
    // down to `bottom`).
    void GenerateBelow(std::vector<engine::Rect> baseRects, std::vector<engine::Rect>& placed,
                       const Templates& templates, int amount, float bottom);
    // Whether a placement rectangle's footprint overlaps one of the list's.
    static bool checkCollision(const engine::Rect& rect, const std::vector<engine::Rect>& list);

    // The hookable item holding a world point (the boom's pick), or null.
    static GoldControl* ItemAt(engine::Vec2 worldPoint);

private:
    GoldControl* Draw(const Templates& usable);
    // Up to 100 tries in the range; the rectangle placed, if any.
    std::optional<engine::Rect> TryPlace(const Templates& usable, std::vector<engine::Rect>& placed,
                                         float left, float right, float top, float bottom,
                                         bool randomRotation);
    void Place(GoldControl& original, float x, float y, float degrees);

    engine::GameObject& parent_;
    engine::Random& random_;
};

}  // namespace Dravik::Tessel
