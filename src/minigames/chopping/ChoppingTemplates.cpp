/*
 * Builds the chopping scene's templates in code: EquipTrees fits out every tree of the catalogue,
 * and MakeHammer builds the hammer. The trees share one chip effect and one pick-up template, both
 * made under the holder. The state names come from GatheringMiniGame, whose Hit plays them, so the
 * two sides must keep the same constants.
 */
#include "minigames/chopping/ChoppingTemplates.h"

#include <cmath>

#include "engine/world/CircleCollider.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "gathering/input/MouseClickAction.h"
#include "minigames/chopping/GatheringMiniGame.h"
#include "minigames/chopping/TreeTile.h"
#include "minigames/pickups/PickupTemplates.h"

namespace Dravik::Tessel::ChoppingTemplates {
namespace {

// Without a cache the result is null, so callers must cope with a missing picture.
std::shared_ptr<const engine::Sprite> Picture(engine::SpriteCache* sprites, const char* path) {
    return sprites ? sprites->Get(path) : nullptr;
}

engine::GameObject& MakeChips(engine::GameObject& holder, engine::SpriteCache* sprites) {
    auto& object = engine::GameObject::Create("ChopEffect", &holder);
    auto& chips = object.AddComponent<engine::ParticleEmitter>();
    // One below the hammer, so the chips fly behind it.
    chips.sortingOrder = kHammerOrder - 1;
    auto& s = chips.settings;
    s.sprite = Picture(sprites, kChipSprite);
    s.duration = 0.1f;
    s.burstCount = 8;
    s.lifetime = {0.35f, 0.6f};
    s.speed = {1.2f, 2.4f};
    s.directionDegrees = 90;
    s.spreadDegrees = 150;
    s.startSize = 0.16f;
    s.endSize = 0.08f;
    s.startRotation = {0, 360};
    s.angularVelocity = {-360, 360};
    s.gravity = {0, -7};
    s.endColor = engine::Color::White().WithAlpha(0.2f);
    s.space = engine::SimulationSpace::World;
    return object;
}

Dravik::Tessel::MouseClickAction& MakeLightEnergy(engine::GameObject& holder,
                                                  engine::SpriteCache* sprites) {
    auto& pickup =
        PickupTemplates::MakeTemplate(holder, "LightEnergy", Picture(sprites, kLightEnergySprite));
    // The orb is about half a unit across once grown; its collider takes a thumb.
    pickup.gameObject().GetComponent<engine::CircleCollider>()->radius = 0.32f;
    return pickup;
}

std::vector<std::vector<engine::Vec3>> LightEnergyPaths() {
    std::vector<std::vector<engine::Vec3>> paths;
    for (const Vec3Path& path : PickupTemplates::FlightPaths())
        paths.push_back(path.path);
    return paths;
}

// The event comes at 0.15 s, halfway through the 0.3 s state. It finds its tree through the
// animator that is playing and captures nothing, so the same state serves every tree.
engine::AnimationState TreeHit() {
    engine::AnimationState hit;
    hit.name = GatheringMiniGame::kTreeHitState;
    hit.loop = false;
    hit.length = kHammerSwingSeconds;
    hit.events.push_back({kSpawnLESeconds, "SpawnLE", [](engine::Animator& animator) {
                              if (auto* tree = animator.GetComponent<TreeTile>()) tree->SpawnLE();
                          }});
    return hit;
}

bool IsBigTree(TileEnum kind) {
    return kind == TileEnum::BigTree_1 || kind == TileEnum::obj_root_com ||
           kind == TileEnum::obj_root_ice;
}

}  // namespace

void EquipTrees(TileObject& catalogue, engine::GameObject& holder, engine::SpriteCache* sprites) {
    // The holder goes inactive before anything is made under it.
    holder.SetActive(false);
    engine::GameObject& chips = MakeChips(holder, sprites);
    auto& lightEnergy = MakeLightEnergy(holder, sprites);
    const auto paths = LightEnergyPaths();
    for (const engine::Ref<Tile>& entry : catalogue.data) {
        // Empty entries and tiles that are no trees both give null here and are left as they are.
        auto* tree = dynamic_cast<TreeTile*>(entry.get());
        if (!tree) continue;
        TreeTile::Equip(*tree);
        tree->isBigTree = IsBigTree(tree->tile);
        // One effect and one pick-up serve all the trees, so a change to either template reaches
        // every kind.
        tree->chopEff = &chips;
        tree->LEPrefab = &lightEnergy;
        tree->paths = paths;
        tree->LETargetScale = kLightEnergyScale;
        tree->gameObject().AddComponent<engine::Animator>().AddState(TreeHit());
    }
}

// Two objects share the work: Hit moves the outer one to the struck point, while the swing turns
// only the inner one, so neither disturbs the other.
engine::Animator& MakeHammer(engine::GameObject& parent, engine::SpriteCache* sprites) {
    auto& hammer = engine::GameObject::Create("Hammer", &parent);
    // The picture swings about its grip, down and to the right of the head, which comes to
    // rest on the hit point.
    auto& swing = engine::GameObject::Create("Swing", &hammer);
    swing.transform().setLocalPosition({0.45f, -0.8f, 0});
    auto& renderer = swing.AddComponent<engine::SpriteRenderer>();
    if (auto picture = Picture(sprites, kHammerSprite)) {
        // The picture from the cache is shared and const, so the new pivot goes on a copy.
        auto held = std::make_shared<engine::Sprite>(*picture);
        held->pivot = {0.87f, 0.1f};
        renderer.sprite = std::move(held);
    }
    renderer.sortingOrder = kHammerOrder;
    auto& animator = hammer.AddComponent<engine::Animator>();
    engine::AnimationState chop;
    chop.name = GatheringMiniGame::kHammerState;
    chop.loop = false;
    chop.length = kHammerSwingSeconds;
    // Raised back, down onto the tree in the first third, then a little rebound.
    chop.procedural = [](engine::Animator& self, float seconds) {
        const float t = std::fmin(seconds / kHammerSwingSeconds, 1.f);
        const float down = t < 0.35f ? t / 0.35f : 1.f;
        const float rebound = t < 0.35f ? 0.f : std::sin((t - 0.35f) / 0.65f * 3.14159265f);
        // The angle starts at 55 degrees and eases down to -10 at t = 0.35, about 0.105 s in. The
        // rebound then lifts it to 2 degrees at t = 0.675 and lets it sink back to -10 at t = 1.
        const float degrees = 55.f - 65.f * (1 - (1 - down) * (1 - down)) + 12.f * rebound;
        // Child 0 is the Swing object made above; another child put before it would be turned
        // instead.
        if (self.gameObject().childCount() > 0)
            self.gameObject().child(0).transform().setLocalEulerAngles({0, 0, degrees});
    };
    animator.AddState(std::move(chop));
    hammer.SetActive(false);
    return animator;
}

}  // namespace Dravik::Tessel::ChoppingTemplates
