#pragma once
// The travel bag popup: the inventory grid over the bag, a detail pane of the selected slot and
// a remove button that drops the selected slot and lays the grid out again.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gathering/inventory/InventoryConfig.h"
#include "gathering/inventory/InventoryManager.h"

namespace Dravik::Tessel {

class TravelBagManager : public InventoryManager {
public:
    static constexpr const char* kNoText = "...";

    engine::Ref<engine::ui::Image> iconSelected;
    engine::Ref<engine::ui::Text> txtMaterialName;
    engine::Ref<engine::ui::Text> txtType;
    engine::Ref<engine::ui::Text> txtRarity;
    engine::Ref<engine::ui::Text> txtDropFrom;
    engine::Ref<engine::ui::Text> txtDescription;
    std::shared_ptr<InventoryConfig> inventoryConfig;
    engine::Ref<engine::GameObject> removeItemButton;
    std::int32_t selectedIndex = -1;

    void LoadData() override;
    void InitData(const std::string& text) override;
    void InitDataDone() override;
    void OnItemClick(int index, const InventoryItem& data) override;
    void RefreshRightView(const InventoryItemView* view);
    void RemoveItem();

    std::string typeName() const override { return "TravelBagManager"; }

protected:
    void Awake() override;
};

}  // namespace Dravik::Tessel
