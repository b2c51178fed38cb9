/*
 * Drops a release that arrives during destruction, so listeners never receive a dying chest.
 */
#include "minigames/chest/TreasureChestTile.h"

void TreasureChestTile::OnPointerDown(engine::ui::PointerEventData&) {}

void TreasureChestTile::OnPointerUp(engine::ui::PointerEventData&) {
    if (isDestroying() || gameObject().isDestroying()) return;
    onOpen.Invoke(*this);
}
