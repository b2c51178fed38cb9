#pragma once
// A cell of the LE market's list: one listing, or the loading look for the placeholder row that
// ends the list. Reused for other rows as the list scrolls, so SetData sets all it shows.
#include "core/visual_state/VisualState.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/scroll/ListViewCell.h"
#include "farm/market/MarketLeDisplayConfig.h"
#include "farm/market/MaterialSellItemData.h"

namespace Dravik::Tessel {

class MarketSellItem : public engine::ui::ListViewCell {
public:
    static constexpr int kStateListing = 0;
    static constexpr int kStateLoading = 1;

    engine::Ref<vask::vs2::VisualState> state;
    engine::Ref<engine::ui::Text> txtMaterialName;
    engine::Ref<engine::ui::Text> txtAmount;
    engine::Ref<engine::ui::Text> txtPrice;
    engine::Ref<engine::ui::Text> txtSeller;
    engine::Ref<engine::ui::Image> icon;

    // Null or the placeholder: the loading look and nothing else.
    void SetData(const MaterialSellItemData* record, MarketLeDisplayConfig* asset);

    std::string typeName() const override { return "MarketSellItem"; }

protected:
    void Awake() override;
};

}  // namespace Dravik::Tessel
