/*
 * Builds the pick-up templates and hands them, with the flight paths, to a spawner. The holder is
 * switched off first, then each template is made under it and stored on the spawner, which later
 * copies it. The holder must therefore last as long as the spawner makes pick-ups.
 */
#include "minigames/pickups/PickupTemplates.h"

#include "engine/world/CircleCollider.h"
#include "engine/world/SpriteRenderer.h"

namespace Dravik::Tessel::PickupTemplates {

MouseClickAction& MakeTemplate(engine::GameObject& holder, std::string name,
                               std::shared_ptr<const engine::Sprite> sprite) {
    auto& object = engine::GameObject::Create(std::move(name), &holder);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = kSortingOrder;
    // In the template's units; at the spawner's grown scale of 0.3 the tap circle has a radius of
    // about 0.28.
    object.AddComponent<engine::CircleCollider>().radius = kTapRadius;
    return object.AddComponent<MouseClickAction>();
}

// Two mirrored pairs, one wide and one steep, so pick-ups land to the left or right at differing
// heights.
std::vector<Vec3Path> FlightPaths() {
    return {
        {{{-0.25f, 0.9f, 0}, {-0.55f, 0.75f, 0}, {-0.75f, 0.35f, 0}}},
        {{{0.25f, 0.9f, 0}, {0.55f, 0.75f, 0}, {0.75f, 0.35f, 0}}},
        {{{-0.1f, 1.1f, 0}, {-0.3f, 1.05f, 0}, {-0.4f, 0.8f, 0}}},
        {{{0.1f, 1.1f, 0}, {0.3f, 1.05f, 0}, {0.4f, 0.8f, 0}}},
    };
}

void Install(ItemsDropSpawner& spawner, engine::GameObject& holder, engine::SpriteCache* sprites) {
    holder.SetActive(false);
    auto picture = [&](const char* path) -> std::shared_ptr<const engine::Sprite> {
        return sprites ? sprites->Get(path) : nullptr;
    };
    spawner.keyPrefab = &MakeTemplate(holder, "Key", picture("pickups/key"));
    spawner.woodPrefab = &MakeTemplate(holder, "Wood", picture("pickups/wood"));
    spawner.fishPrefab = &MakeTemplate(holder, "Fish", picture("pickups/fish"));
    spawner.chestPrefab = &MakeTemplate(holder, "Chest", picture("pickups/chest"));
    spawner.paths = FlightPaths();
}

}  // namespace Dravik::Tessel::PickupTemplates
