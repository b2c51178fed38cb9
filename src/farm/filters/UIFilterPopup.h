#pragma once
// The farm board's plant filter: element and rarity rows and a plant id field. Save turns the
// choice into the player model's three plant-filter texts (which every farm page request sends)
// and runs the board's reload; Clear only clears the rows until the next Save. The rows keep
// their ticks between showings. The box rises from below as it opens and sinks as it closes.
#include <functional>
#include <memory>

#include "core/ui/UIBasePopup.h"
#include "engine/ui/input_field/InputField.h"
#include "farm/filters/IFilterDelegate.h"
#include "farm/filters/SingleFilter.h"
#include "farm/market/MarketLeDisplayConfig.h"

namespace Dravik::Tessel {

class UIFilterPopup : public UIBasePopup, public Filter::IFilterDelegate {
public:
    static constexpr float kBoxLow = -400;
    static constexpr float kMoveTime = 0.35f;
    static constexpr float kFadeTime = 0.23f;

    std::shared_ptr<MarketLeDisplayConfig> displayConfig;
    engine::Ref<Filter::SingleFilter> typeFilter;
    engine::Ref<Filter::SingleFilter> rarityFilter;
    engine::Ref<engine::ui::InputField> idFilter;
    std::function<void()> callback;

    void Show(std::function<void()> action);
    void Show() override { Show(nullptr); }
    void Hide() override;
    void UpdateView(Filter::FilterItem& item, const Filter::FilterValue& value) override;
    void OnFilterChanged(const std::vector<Filter::FilterValue>* list) override;
    void OnBtnSave();
    void OnBtnClear();

    // The texts Save stores: "fire,water" and "2,3" from the ticked rows.
    static std::string ElementsText(const Filter::FilterReturnData& detail);
    static std::string RaritiesText(const Filter::FilterReturnData& detail);

    std::string typeName() const override { return "UIFilterPopup"; }

protected:
    void Awake() override;

private:
    void KillMotion();
};

}  // namespace Dravik::Tessel
