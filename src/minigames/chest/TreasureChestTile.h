#pragma once
// A treasure chest standing on a map cell. It opens when the press that began on it is released
// (wherever the pointer is then): onOpen is raised with the chest, and the chest game's root,
// which adds its OpenChest there when it places the chest, does the rest.
#include <string>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"
#include "minigames/tilemap/Tile.h"

class TreasureChestTile : public Tile,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
public:
    TreasureChestTile() = default;
    TreasureChestTile(const TreasureChestTile&) = default;

    // A copy starts with no listeners.
    engine::ui::UiEvent<TreasureChestTile&> onOpen;

    // Taking the press makes the release come back to this chest.
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    std::string typeName() const override { return "TreasureChestTile"; }
};
