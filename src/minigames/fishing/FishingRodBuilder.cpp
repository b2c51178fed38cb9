/*
 * Copies the rod template under envTile, or under the builder's own object without one. The copy
 * is placed before it is activated, so it does not show at the template's position.
 */
#include "minigames/fishing/FishingRodBuilder.h"

#include "engine/scene/Wiring.h"
#include "engine/world/Isometric.h"
#include "minigames/fishing/FishingRod.h"

void FishingRodBuilder::Awake() {
    engine::Wiring(*this).Need("prefabRob", prefabRob).Need("envTile", envTile);
}

FishingRod* FishingRodBuilder::Spawn(float x, float y, float z) {
    if (!prefabRob) return nullptr;
    auto& rod = engine::Instantiate(*prefabRob, envTile ? envTile.get() : &gameObject());
    if (auto* iso = rod.GetComponent<engine::IsoTransform>()) iso->setIsoPosition({x, y, z});
    rod.SetActive(true);
    return rod.GetComponent<FishingRod>();
}
