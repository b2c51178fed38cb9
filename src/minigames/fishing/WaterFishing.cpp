/*
 * Turns a tap on a water cell into a cast of the rod. The pointer handlers share pressed_, which
 * lets one press choose once, and lead to Chose, which checks the game's state and opens the
 * confirm popup. Accepting there calls Cast, which drops the rod at this cell.
 */
#include "minigames/fishing/WaterFishing.h"

#include "core/foundation/TesselHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/world/Isometric.h"
#include "engine/world/PolygonCollider.h"
#include "minigames/fishing/FishingDataServer.h"
#include "minigames/fishing/FishingGameLink.h"
#include "minigames/fishing/UIFishing.h"
#include "minigames/fishing/UIPopupConfirmFishing.h"

WaterFishing& WaterFishing::AddTo(Tile& tile) {
    auto& object = tile.gameObject();
    auto& collider = object.AddComponent<engine::PolygonCollider>();
    // A diamond around (0, 0.925), the midpoint of 0.68 and 1.17; the rod template floats its
    // bobber at that same height.
    collider.points = {{0, 1.17f}, {-0.5f, 0.93f}, {0, 0.68f}, {0.5f, 0.93f}};
    return object.AddComponent<WaterFishing>();
}

void WaterFishing::Chose() {
    if (Dravik::Tessel::Helper::IsPointerOverGameObject()) return;
    if (engine::ui::EventSystem::Current().alreadySelecting()) return;
    auto* game = FishingGameLink::Current();
    if (!game || game->CheckDroppingFishingRod() || game->CheckPullingFishingRod()) return;
    auto* screen = game->GetUIFishing();
    auto* data = game->GetDataServer();
    if (!screen || !screen->uiPopupConfirmFishing || !data) return;
    // The popup can outlast this cell, so the callback is tied to the cell's lifetime.
    screen->uiPopupConfirmFishing->Show(data->LightEnergy, data->PriceFishing,
                                        engine::WhileAlive(*this, &WaterFishing::Cast));
}

// Looks the game up again, because it may have gone while the popup was open. The grid position is
// preferred; the local position serves a cell without an IsoTransform.
void WaterFishing::Cast() {
    auto* game = FishingGameLink::Current();
    if (!game) return;
    engine::Vec3 position = transform().localPosition();
    if (auto* iso = GetComponent<engine::IsoTransform>()) position = iso->isoPosition();
    game->DropFishingRod(position, transform());
}

void WaterFishing::OnPointerDown(engine::ui::PointerEventData&) {
    pressed_ = true;
}

void WaterFishing::ChoseOnce(engine::ui::PointerEventData& eventData) {
    // Release and click of one tap both arrive here; the first clears pressed_, so the second
    // stops at this test. The flag is cleared before Chose, so a press that Chose turns down is
    // spent too.
    if (!pressed_ || eventData.pointerPress.get() != &gameObject()) return;
    pressed_ = false;
    Chose();
}

void WaterFishing::OnPointerUp(engine::ui::PointerEventData& eventData) {
    // A release elsewhere ends the press without choosing.
    if (eventData.pointerCurrentRaycast.gameObject.get() != &gameObject()) {
        pressed_ = false;
        return;
    }
    ChoseOnce(eventData);
}

void WaterFishing::OnPointerClick(engine::ui::PointerEventData& eventData) {
    ChoseOnce(eventData);
}
