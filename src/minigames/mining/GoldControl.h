#pragma once
// An item of the mining field (stone, gold, metal barrel, diamond); the templates carry its
// weight, score and kind, and the local gathering server rewards it by its kind. Every hookable
// item's object carries the tag "gold" and a collider.
#include <array>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "gathering/server/MiningItemType.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Dravik::Tessel {

class GoldControl : public engine::Component {
public:
    static constexpr const char* kTag = "gold";

    engine::Ref<engine::Animator> _ani;  // may be empty: "effect" when hooked, "idle"
    float streng = 1;                    // weight: multiplies the reel-back time
    float score = 0;
    bool _isStone = false;  // a stone leaves the hook's stone list when destroyed
    bool _isKc = false;
    MiningItemType type = MiningItemType::Stone;
    engine::Ref<engine::GameObject> _gold;  // what hoaGold turns it into
    engine::Vec2 randomScale{1, 1};         // range of a uniform random scale at the start

    // The placement rectangle of this template at (x, y): its local scale as the size (1 x 1
    // when the scale's x is below 1), the position (x + width / 2, y + height / 2): the top
    // right corner of the item's footprint.
    engine::Rect getRect(float x, float y) const;
    // The item's footprint of a placement rectangle, centred on the item.
    static engine::Rect Footprint(const engine::Rect& placement);

    // Plays "effect" when there is an animator; [weight, score].
    std::array<float, 2> CollisionMoc();
    void RunIdle();
    // A copy of `_gold` at the item's place with no rotation; the item is destroyed.
    void hoaGold();

    std::string typeName() const override { return "GoldControl"; }

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Dravik::Tessel
