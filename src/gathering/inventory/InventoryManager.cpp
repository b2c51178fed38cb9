/*
 * Fills the inventory popup from a server reply. Show starts LoadData, whose answer goes to
 * InitData or ShowLoadError. InitData returns the old slots to the pool, checks the reply, spawns
 * a slot view per position and, on success, finishes with InitDataDone. list_data keeps the views
 * for OnItemClick, which moves the highlight. The steps are virtual, so a derived popup can load
 * from elsewhere and still use the same grid.
 */
#include "gathering/inventory/InventoryManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/effects/SmartPool.h"
#include "core/player/UserInventory.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/RectTransform.h"
#include "gathering/progression/ProgressionJson.h"
#include "gathering/server/GatheringServer.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/UIToastFishing.h"

namespace Dravik::Tessel {

using Module::Vrk::Pattern::SmartPool;

void InventoryManager::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this).Need("prefab", prefab).Need("content", content);
}

void InventoryManager::Show() {
    UIBasePopup::Show();
    LoadData();
}

void InventoryManager::ShowLoadError(const std::string& error) {
    auto* manager = GatheringManager::Instance.get();
    if (manager && manager->toast)
        manager->toast->Show("Error", error, UINotice::TypeNotice::Error);
}

void InventoryManager::LoadData() {
    engine::Log::Info("get data");
    // The callbacks are bound through WhileAlive because the answer may come when the popup no
    // longer exists.
    StartRoutine(GatheringServer::Instance().Get_Inventory(
        engine::WhileAlive(*this, &InventoryManager::InitData),
        engine::WhileAlive(*this, &InventoryManager::ShowLoadError)));
}

void InventoryManager::BackAllObj() {
    if (!content) return;
    // Every child of content is despawned, not just those in list_data, so content must hold
    // nothing but pooled slots. Going from last to first keeps the positions of the remaining
    // children steady if a despawn detaches one.
    auto children = content->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        SmartPool::Despawn(**it);
    list_data.clear();
}

void InventoryManager::InitData(const std::string& text) {
    // Done before the reply is checked, so a refused reply leaves an empty grid instead of
    // outdated slots.
    BackAllObj();
    engine::Log::Info("result " + text);
    const auto json = progression_json::Parse(text);
    auto status = json.is_object() ? json.find("status") : json.end();
    if (!json.is_object() || status == json.end()) {
        engine::Log::Error("cannot get data");
        return;
    }
    // Only the integer 0 means success; "0" as text or 0.0 is refused.
    if (!status->is_number_integer() || status->get<std::int64_t>() != 0) {
        engine::Log::Error("Fail");
        return;
    }
    UserInventory container;
    auto data = json.find("data");
    // Without a data object the container stays as constructed, and the grid is still laid out
    // from it.
    if (data != json.end() && data->is_object()) container = data->get<UserInventory>();
    const auto count = static_cast<std::int32_t>(container.items.size());
    // With minSlot 20, 3 items give 20 slots and 25 items give 25.
    const std::int32_t slots = std::max(count, minSlot);
    engine::Log::Info("MaxSlot: " + std::to_string(container.MaxSlot) + " data " +
                      nlohmann::ordered_json(container)["items"].dump());

    list_data.clear();
    // Captures a Ref and tests it on each tap, since a slot view can hold on to this callback
    // longer than the popup lives.
    auto click = [self = engine::Ref<InventoryManager>(this)](int index,
                                                              const InventoryItem& item) {
        if (self) self->OnItemClick(index, item);
    };
    for (std::int32_t i = 0; i < slots && prefab && content; ++i) {
        engine::GameObject* copy = SmartPool::Spawn(*prefab, {});
        if (!copy) break;
        copy->SetParent(content.get(), false);
        // A pooled copy may still carry the scale and position of its last use.
        copy->transform().setLocalScale({1, 1, 1});
        copy->transform().setLocalPosition({0, 0, 0});
        auto* view = copy->GetComponent<InventoryItemView>();
        if (!view) continue;
        list_data.emplace_back(view);
        InventoryItem item;
        if (i < count) {
            item = container.items[static_cast<std::size_t>(i)];
        } else {
            item.ID = -1;
            item.count = 0;
            // With 3 items and MaxSlot 8 in 20 slots, positions 0 to 2 show items, 3 to 7 are
            // empty and 8 to 19 are locked. An item is shown even at a position past MaxSlot.
            item.type = i >= container.MaxSlot ? GatheringItemInventory::LockSlot
                                               : GatheringItemInventory::None;
        }
        view->Show(static_cast<int>(i), item, click);
    }
    InitDataDone();
}

void InventoryManager::OnItemClick(int index, const InventoryItem& data) {
    // Leaves before the loop, so a tap on an empty slot keeps the present highlight.
    if (data.type == GatheringItemInventory::None) return;
    for (std::size_t i = 0; i < list_data.size(); ++i) {
        if (list_data[i]) list_data[i]->SetSelect(static_cast<int>(i) == index);
    }
}

// Hook for derived popups, called once the new slots are in list_data.
void InventoryManager::InitDataDone() {}

}  // namespace Dravik::Tessel
