/*
 * Fills one slot view and handles its taps. Both Show forms use ShowKind for the picture and the
 * empty or filled look, then set the amount. Only the slot form stores the index, item and
 * callback that OnClick reads later.
 */
#include "gathering/inventory/InventoryItemView.h"

#include "core/foundation/EnumMembers.h"
#include "core/ui/views/UiParts.h"
#include "engine/base/Log.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/UIToastFishing.h"

namespace Dravik::Tessel {

void InventoryItemView::Awake() {
    engine::Wiring(*this)
        .Need("itemState", itemState)
        .Need("config", config.get())
        .Need("img", img)
        .Need("txtAmount", txtAmount);
    // Bound here, not on the template: every copy answers for itself.
    if (auto* button = gameObject().GetComponent<engine::ui::Button>())
        button->onClick.AddListener(*this, &InventoryItemView::OnClick);
}

void InventoryItemView::ShowKind(GatheringItemInventory type) {
    engine::Log::Info("type: " + std::string(EnumName(type)));
    gameObject().SetActive(true);
    // row is null without a table as well as for a kind the table lacks. The picture is then
    // cleared and hidden, while the look set at the end depends on the kind alone.
    const InventoryViewConfig* row = config ? config->GetView(type) : nullptr;
    if (img) {
        auto sprite = row && !row->view.empty() ? AppViews::SpriteAt(row->view.c_str()) : nullptr;
        img->setSprite(sprite);
        img->gameObject().SetActive(row && !row->view.empty());
    }
    // Only None looks empty; a locked slot gets state 1 like an item.
    if (itemState) itemState->setState(type == GatheringItemInventory::None ? 0 : 1);
}

// Leaves index, data and onClick untouched, so this form does not change what a tap does.
void InventoryItemView::Show(GatheringItemInventory type, const std::string& amount) {
    ShowKind(type);
    if (txtAmount) txtAmount->setText(amount);
}

void InventoryItemView::Show(int slotIndex, const InventoryItem& inventoryItem, ClickAction click) {
    index = slotIndex;
    data = inventoryItem;
    onClick = std::move(click);
    ShowKind(inventoryItem.type);
    if (txtAmount) txtAmount->setText("x" + std::to_string(inventoryItem.count));
}

void InventoryItemView::SetSelect(bool select) {
    // The highlight is optional: Awake does not ask for it, and a view without one ignores
    // selection.
    if (highlightObj) highlightObj->SetActive(select);
}

void InventoryItemView::OnClick() {
    if (data.type == GatheringItemInventory::LockSlot) {
        auto* manager = GatheringManager::Instance.get();
        // The toast belongs to the trip's manager; without either, the tap on a locked slot ends
        // here with no message.
        if (manager && manager->toast)
            manager->toast->Show(kLockedTitle, kLockedText, UINotice::TypeNotice::Info);
        return;
    }
    if (onClick) onClick(index, data);
}

}  // namespace Dravik::Tessel
