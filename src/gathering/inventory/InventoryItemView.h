#pragma once
// One slot of the inventory grids, also the requirement view of the level-up popup: the kind's
// picture from the display table and an amount; a filled look unless the slot holds nothing, a
// highlight when selected. Tapping a locked slot says how to unlock it; any other slot reports
// itself to its grid.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/player/InventoryItem.h"
#include "core/visual_state/VisualState.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gathering/inventory/InventoryConfig.h"

namespace Dravik::Tessel {

class InventoryItemView : public engine::Component {
public:
    using ClickAction = std::function<void(int index, const InventoryItem& item)>;

    static constexpr const char* kLockedTitle = "Info";
    static constexpr const char* kLockedText = "Upgrade Skill to unlock more space";

    InventoryItemView() = default;
    InventoryItemView(const InventoryItemView&) = default;

    // 0 empty slot, 1 filled.
    engine::Ref<vask::vs2::VisualState> itemState;
    std::shared_ptr<InventoryConfig> config;
    engine::Ref<engine::ui::Image> img;
    engine::Ref<engine::ui::Text> txtAmount;
    engine::Ref<engine::GameObject> highlightObj;
    ClickAction onClick;
    std::int32_t index = 0;
    InventoryItem data;

    // Requirement form: the kind with the given amount text.
    void Show(GatheringItemInventory type, const std::string& amount);
    // Slot form: "x" + the count; taps go to `onClick`.
    void Show(int slotIndex, const InventoryItem& inventoryItem, ClickAction click);
    void SetSelect(bool select);
    void OnClick();

    std::string typeName() const override { return "InventoryItemView"; }

protected:
    void Awake() override;

private:
    void ShowKind(GatheringItemInventory type);
};

}  // namespace Dravik::Tessel
