#pragma once
// The shop's LE market of gathered materials. Whenever its page becomes active it plays the
// coming-soon panel; the listing itself starts only through InitFilter and InitMarket. Listings
// come from the local gathering server fifty at a time into a recycling list that ends in a
// loading placeholder row: showing that row loads the next page two seconds later. A filter
// change reloads from the first page after a 100 ms pause that gathers further changes.
// One load runs at a time; a change made while a page loads is applied when it has loaded.
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/scroll/IListViewDataSource.h"
#include "engine/ui/scroll/RecyclingListView.h"
#include "farm/filters/IFilterDelegate.h"
#include "farm/filters/SingleFilter.h"
#include "farm/filters/TreeFilter.h"
#include "farm/market/MarketLeDisplayConfig.h"
#include "farm/market/MarketSellItem.h"
#include "farm/market/MaterialSellItemData.h"

namespace Dravik::Tessel {

class UILeMarketControl : public engine::Component,
                          public engine::ui::IListViewDataSource,
                          public Filter::IFilterDelegate {
public:
    static constexpr float kComingSoonY = 400;
    static constexpr float kComingSoonTime = 0.35f;
    static constexpr float kFilterWait = 0.1f;
    static constexpr float kLoadMoreWait = 2.f;

    engine::Ref<engine::ui::RectTransform> rectComingSoon;
    engine::Ref<engine::ui::CanvasGroup> cvComingSoon;
    std::shared_ptr<MarketLeDisplayConfig> displayConfig;
    engine::Ref<Filter::SingleFilter> rarityFilter;
    engine::Ref<Filter::TreeFilter> rootFilter;
    engine::Ref<Filter::TreeFilter> woodFilter;
    engine::Ref<Filter::TreeFilter> stoneFilter;
    engine::Ref<Filter::TreeFilter> fishFilter;
    engine::Ref<engine::ui::RecyclingListView> scroller;
    engine::Ref<MarketSellItem> sellItemPrefab;
    std::optional<std::vector<MaterialSellItemData>> data;
    bool filtering = false;
    int curPage = 0;
    bool cacheSameFilter = false;
    std::optional<std::set<Rarity>> curRarityFilter;
    std::optional<std::set<int>> curMaterialFilter;
    float cacheItemSize = -1;

    void InitFilter();
    void InitMarket();

    void UpdateView(Filter::FilterItem& item, const Filter::FilterValue& value) override;
    void OnFilterChanged(const std::vector<Filter::FilterValue>* list) override;

    int GetNumberOfCells(engine::ui::RecyclingListView& view) override;
    float GetCellViewSize(engine::ui::RecyclingListView& view, int dataIndex) override;
    engine::ui::ListViewCell* GetCellView(engine::ui::RecyclingListView& view, int dataIndex,
                                          int cellIndex) override;

    void Filter();
    void LoadMoreData();
    void LoadData(std::vector<MaterialSellItemData> page);
    bool sameFilter(const std::optional<std::set<int>>& material,
                    const std::optional<std::set<Rarity>>& rarity) const;
    static void AddRangeHashset(std::set<int>& target,
                                const std::vector<Filter::FilterValue>& source);

    std::string typeName() const override { return "UILeMarketControl"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine FilterAfterPause();
    engine::Routine LoadMoreAfterPause();
    void EndLoad();

    bool changedWhileLoading_ = false;
};

}  // namespace Dravik::Tessel
