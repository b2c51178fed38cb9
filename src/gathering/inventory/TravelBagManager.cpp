/*
 * Puts the travel bag into the inventory grid and adds a detail pane and the removal of a slot.
 * LoadData sends the reply to InitData, where the base rebuilds the grid and, on success, calls
 * InitDataDone to clear the highlights; after that the pane is filled from the first slot. Taps
 * arrive at OnItemClick, which records the index that RemoveItem sends to the server.
 */
#include "gathering/inventory/TravelBagManager.h"

#include "core/foundation/EnumMembers.h"
#include "core/ui/views/UiParts.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "gathering/server/GatheringServer.h"

namespace Dravik::Tessel {

void TravelBagManager::Awake() {
    InventoryManager::Awake();
    engine::Wiring(*this)
        .Need("iconSelected", iconSelected)
        .Need("txtMaterialName", txtMaterialName)
        .Need("txtType", txtType)
        .Need("txtRarity", txtRarity)
        .Need("txtDropFrom", txtDropFrom)
        .Need("txtDescription", txtDescription)
        .Need("inventoryConfig", inventoryConfig.get())
        .Need("removeItemButton", removeItemButton);
}

void TravelBagManager::LoadData() {
    engine::Log::Info("load travel bag data");
    // The error callback is a member of the base class, so the object is cast to that type for
    // WhileAlive to match the two.
    StartRoutine(GatheringServer::Instance().TravelBagInfo(
        engine::WhileAlive(*this, &TravelBagManager::InitData),
        engine::WhileAlive(static_cast<InventoryManager&>(*this),
                           &InventoryManager::ShowLoadError)));
}

void TravelBagManager::InitData(const std::string& text) {
    InventoryManager::InitData(text);
    // Has to follow the base call, which replaces list_data. After a refused reply the list is
    // empty and null blanks the pane. The first slot is shown without being highlighted.
    RefreshRightView(list_data.empty() ? nullptr : list_data.front().get());
}

void TravelBagManager::InitDataDone() {
    // No slot has index -1, so this takes the highlight off each view and hides the remove button.
    OnItemClick(-1, InventoryItem{});
}

void TravelBagManager::OnItemClick(int index, const InventoryItem& data) {
    bool selected = false;
    for (std::size_t i = 0; i < list_data.size(); ++i) {
        auto* view = list_data[i].get();
        if (!view) continue;
        // The kind's number must be above 0 as well. Tapping slot 4 with a kind numbered 0 picks
        // nothing, and unlike in the base grid the former highlight goes out.
        const bool pick = static_cast<int>(i) == index && static_cast<int>(data.type) > 0;
        if (pick) {
            RefreshRightView(view);
            selectedIndex = index;
            selected = true;
        }
        view->SetSelect(pick);
    }
    if (removeItemButton) removeItemButton->SetActive(selected);
}

void TravelBagManager::RefreshRightView(const InventoryItemView* view) {
    // An empty slot is sorted out before the lookup, which would otherwise log a warning for a
    // kind without a row.
    const bool empty = !view || view->data.type == GatheringItemInventory::None;
    const InventoryViewConfig* row =
        empty || !inventoryConfig ? nullptr : inventoryConfig->GetView(view->data.type);
    // No slot, an empty slot, no table and an unlisted kind all end here. Past this block view
    // cannot be null, since a row is looked up only for a filled slot.
    if (!row) {
        if (iconSelected) iconSelected->gameObject().SetActive(false);
        for (auto* text : {txtMaterialName.get(), txtType.get(), txtRarity.get(), txtDropFrom.get(),
                           txtDescription.get()}) {
            if (text) text->setText(kNoText);
        }
        return;
    }
    engine::Log::Info("data not null" + std::string(EnumName(view->data.type)));
    if (iconSelected) {
        iconSelected->gameObject().SetActive(true);
        iconSelected->setSprite(AppViews::SpriteAt(row->view.c_str()));
    }
    if (txtMaterialName) txtMaterialName->setText(row->name);
    // The table row has no description, so the placeholder stands here for every item.
    if (txtDescription) txtDescription->setText(kNoText);
    if (txtDropFrom) txtDropFrom->setText(row->DropFrom);
    if (txtRarity) txtRarity->setText(std::string(EnumName(row->rarity)));
    // Shows the name listed for the enumeration member: group 1 reads "Stone".
    if (txtType) txtType->setText(std::string(EnumName(row->group)));
}

void TravelBagManager::RemoveItem() {
    // The reply takes the same way as a load, so grid, highlights and pane are all renewed from
    // what the server returns.
    GatheringServer::Instance().TravelBag_RemoveItem(
        selectedIndex, engine::WhileAlive(*this, &TravelBagManager::InitData), nullptr, this);
}

}  // namespace Dravik::Tessel
