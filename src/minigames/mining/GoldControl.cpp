/*
 * Gives a field item its size for placement, its reaction to the hook and its clean-up. The static
 * rectangle methods serve the field builder before a copy exists, working from the template's
 * scale. Once hooked, the item hands back its weight and score in one call, and a destroyed stone
 * reports itself to the miner through the shared controller instance.
 */
#include "minigames/mining/GoldControl.h"

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/Animator.h"
#include "minigames/mining/MinerControl.h"
#include "minigames/mining/MiningController.h"

namespace Dravik::Tessel {

engine::Rect GoldControl::getRect(float x, float y) const {
    const engine::Vec3 scale = transform().localScale();
    float width = scale.x, height = scale.y;
    if (scale.x < 1) width = height = 1;
    return {x + width / 2, y + height / 2, width, height};
}

// Undoes the offset of getRect: scale 2 at (3, -1) gives placement (4, 0, 2, 2) and footprint (2,
// -2, 2, 2), whose centre is (3, -1) again.
engine::Rect GoldControl::Footprint(const engine::Rect& placement) {
    return {placement.x - placement.width, placement.y - placement.height, placement.width,
            placement.height};
}

std::array<float, 2> GoldControl::CollisionMoc() {
    if (_ani) _ani->Play("effect");
    return {streng, score};
}

void GoldControl::RunIdle() {
    if (_ani) _ani->Play("idle");
}

void GoldControl::hoaGold() {
    if (_gold) {
        engine::GameObject& copy = engine::Instantiate(*_gold, gameObject().parent());
        copy.transform().setPosition(transform().position());
        copy.transform().setEulerAngles({0, 0, 0});
    }
    engine::Destroy(&gameObject());
}

void GoldControl::Start() {
    const engine::Vec2 d = randomScale - engine::Vec2{1, 1};
    // The default range (1, 1) means no random scale, so the template's own scale is kept.
    if (engine::Vec2::Dot(d, d) < 1e-10f) return;
    const float s = engine::Random::Shared().Range(randomScale.x, randomScale.y);
    transform().setLocalScale({s, s, 1});
}

void GoldControl::OnDestroy() {
    if (!_isStone) return;
    if (MiningController* controller = MiningController::Instance.get(); controller) {
        if (MinerControl* miner = controller->miner.get()) miner->ForgetStone(gameObject());
    }
}

}  // namespace Dravik::Tessel
