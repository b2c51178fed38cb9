#pragma once
// The inventory popup: a grid of at least `minSlot` slots laid out anew from each answer of the
// local gathering server; slots past the container's MaxSlot are locked. The travel bag derives
// from it. Slot views come from the scene's pool of `prefab` copies and go back before each
// rebuild.
#include <cstdint>
#include <string>
#include <vector>

#include "core/player/InventoryItem.h"
#include "core/ui/UIBasePopup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "gathering/inventory/InventoryItemView.h"

namespace Dravik::Tessel {

class InventoryManager : public UIBasePopup {
public:
    static constexpr std::int32_t kMinSlot = 20;

    std::int32_t minSlot = kMinSlot;
    engine::Ref<engine::GameObject> prefab;
    engine::Ref<engine::GameObject> content;
    std::vector<engine::Ref<InventoryItemView>> list_data;

    void Show() override;
    virtual void LoadData();
    virtual void OnItemClick(int index, const InventoryItem& data);
    // Lays the grid out from a reply {"status": 0, "data": {"MaxSlot": n, "items": [...]}}.
    virtual void InitData(const std::string& text);
    virtual void InitDataDone();
    void BackAllObj();
    // The trip toast "Error" with the error text.
    void ShowLoadError(const std::string& error);

    std::string typeName() const override { return "InventoryManager"; }

protected:
    void Awake() override;
};

}  // namespace Dravik::Tessel
