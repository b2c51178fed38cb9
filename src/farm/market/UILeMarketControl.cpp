/*
 * Feeds a recycling list with pages of market rows and keeps loads from overlapping. Filter and
 * LoadMoreData each take the filtering flag, pause in a routine and pass a page to LoadData, which
 * replaces or extends data, appends a placeholder and reloads the scroller; EndLoad then frees the
 * flag. A filter change that arrives while the flag is held is noted in changedWhileLoading_ and
 * leads to another Filter from EndLoad. The scroller asks back for cells, and building the
 * placeholder's cell requests the next page.
 */
#include "farm/market/UILeMarketControl.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/market/MaterialType.h"
#include "gathering/server/GatheringServer.h"

namespace Dravik::Tessel {

using engine::Ease;
using Filter::FilterValue;
namespace Tweens = engine::Tweens;

namespace {

// No value stays no value instead of turning into an empty set, so the two remain distinct in the
// server call.
std::optional<std::set<MaterialType>> AsTypes(const std::optional<std::set<int>>& numbers) {
    if (!numbers) return std::nullopt;
    std::set<MaterialType> types;
    for (int number : *numbers)
        types.insert(static_cast<MaterialType>(number));
    return types;
}

// Values of another type are skipped, so a list without a single Rarity gives an empty set, not
// nullopt.
std::optional<std::set<Rarity>> AsRarities(const std::optional<std::set<FilterValue>>& values) {
    if (!values) return std::nullopt;
    std::set<Rarity> rarities;
    for (const auto& value : *values) {
        if (value.Is<Rarity>()) rarities.insert(value.As<Rarity>());
    }
    return rarities;
}

MaterialSellItemData Placeholder() {
    MaterialSellItemData row;
    row.isLoadingItem = true;
    return row;
}

}  // namespace

void UILeMarketControl::Awake() {
    engine::Wiring(*this)
        .Need("rectComingSoon", rectComingSoon)
        .Need("cvComingSoon", cvComingSoon)
        .Need("rarityFilter", rarityFilter)
        .Need("rootFilter", rootFilter)
        .Need("woodFilter", woodFilter)
        .Need("stoneFilter", stoneFilter)
        .Need("fishFilter", fishFilter)
        .Need("scroller", scroller)
        .Need("sellItemPrefab", sellItemPrefab);
}

void UILeMarketControl::OnEnable() {
    // The tweens below carry this as their id. Ending them first keeps an earlier animation from
    // working against the start pose set here.
    Tweens::Kill(this);
    if (!rectComingSoon || !cvComingSoon) return;
    rectComingSoon->setLocalScale({0, 0, 0});
    rectComingSoon->setAnchoredPosition({0, kComingSoonY});
    cvComingSoon->setAlpha(0);
    Tweens::Scale(*rectComingSoon, 1.f, kComingSoonTime).SetEase(Ease::OutQuad).SetId(this);
    Tweens::AnchorPosY(*rectComingSoon, 0, kComingSoonTime).SetEase(Ease::OutQuad).SetId(this);
    Tweens::Fade(*cvComingSoon, 1, kComingSoonTime).SetEase(Ease::OutQuad).SetId(this);
}

void UILeMarketControl::OnDisable() {
    // The waits die with the page's object: a load cut short must not lock the next one out.
    filtering = false;
}

// Each filter gets its delegate before its data, so a callback made during InitData would already
// reach this object.
void UILeMarketControl::InitFilter() {
    if (rarityFilter) {
        rarityFilter->SetDelegate(this);
        rarityFilter->InitData(Filter::AllValues<Rarity>());
    }
    if (rootFilter) {
        rootFilter->SetDelegate(this);
        // Starts without values, and FilterAfterPause does not read it; the material set comes
        // from the wood, stone and fish trees.
        rootFilter->InitWithEmptyData();
    }
    if (woodFilter) {
        woodFilter->SetDelegate(this);
        woodFilter->InitData(Filter::AllValues<WoodMaterial>());
    }
    if (stoneFilter) {
        stoneFilter->SetDelegate(this);
        stoneFilter->InitData(Filter::AllValues<StoneMaterial>());
    }
    if (fishFilter) {
        fishFilter->SetDelegate(this);
        fishFilter->InitData(Filter::AllValues<FishMaterial>());
    }
}

void UILeMarketControl::InitMarket() {
    // The data source goes in first, because the load that Filter starts ends in a reload that
    // needs it.
    if (scroller) scroller->setDataSource(this);
    Filter();
}

void UILeMarketControl::UpdateView(Filter::FilterItem& item, const FilterValue& value) {
    if (item.txtView) item.txtView->setText(std::string(value.name));
}

// The list passed in is ignored: FilterAfterPause reads the filters themselves once the pause is
// over, so a burst of changes ends in one load.
void UILeMarketControl::OnFilterChanged(const std::vector<FilterValue>*) {
    if (filtering) {
        changedWhileLoading_ = true;
        return;
    }
    engine::Log::Info("OnFilterChanged");
    Filter();
}

void UILeMarketControl::Filter() {
    if (filtering) return;
    // Taken before the pause and not at the load, so calls made during the pause start no second
    // routine.
    filtering = true;
    StartRoutine(FilterAfterPause());
}

engine::Routine UILeMarketControl::FilterAfterPause() {
    co_await engine::WaitSeconds(kFilterWait);
    engine::Log::Info("custom filter");
    // What is read now covers every change made during the pause.
    changedWhileLoading_ = false;
    std::set<int> material;
    // The three trees share one set of numbers that AsTypes later casts to MaterialType, so a
    // number has to mean the same material in each tree.
    for (const auto& node : {woodFilter, stoneFilter, fishFilter}) {
        if (node) AddRangeHashset(material, node->GetFilterDetail().data);
    }
    const auto rarity = rarityFilter ? AsRarities(rarityFilter->GetCurrentFilters()) : std::nullopt;
    // Compares with the filters of the last filtered load. curMaterialFilter starts without a
    // value while material has one, even if empty, so the first load is not skipped.
    if (sameFilter(material, rarity)) {
        // Needed on this early exit too: with filtering left true, Filter and LoadMoreData would
        // return at once from then on.
        EndLoad();
        co_return;
    }
    // False makes LoadData replace the rows instead of appending. The page and filters are stored
    // because LoadMoreAfterPause builds its requests from them.
    cacheSameFilter = false;
    curPage = 0;
    curRarityFilter = rarity;
    curMaterialFilter = material;
    LoadData(GatheringServer::Instance().MarketLE(0, AsTypes(curMaterialFilter), curRarityFilter));
}

void UILeMarketControl::LoadMoreData() {
    if (filtering) return;
    filtering = true;
    StartRoutine(LoadMoreAfterPause());
}

engine::Routine UILeMarketControl::LoadMoreAfterPause() {
    co_await engine::WaitSeconds(kLoadMoreWait);
    cacheSameFilter = true;
    // Raised after the wait, so a wait cut short does not skip a page.
    ++curPage;
    LoadData(
        GatheringServer::Instance().MarketLE(curPage, AsTypes(curMaterialFilter), curRarityFilter));
}

void UILeMarketControl::LoadData(std::vector<MaterialSellItemData> page) {
    std::size_t oldCount = data ? data->size() : 0;
    if (cacheSameFilter && data) {
        // The old placeholder goes before the new rows come in; otherwise it would be left in the
        // middle of the list.
        if (!data->empty() && data->back().isLoadingItem) data->pop_back();
        data->insert(data->end(), std::make_move_iterator(page.begin()),
                     std::make_move_iterator(page.end()));
    } else {
        data = std::move(page);
        oldCount = 0;
    }
    engine::Log::Info("cacheSameFilter: " + std::string(cacheSameFilter ? "True" : "False") +
                      "  count: " + std::to_string(data->size()));
    cacheSameFilter = true;
    data->push_back(Placeholder());
    if (scroller) {
        // A list of 50 rows and a placeholder that gains 50 more passes 51/101, about 0.5; a
        // replaced list passes 0. The placeholder just added keeps the divisor above zero.
        scroller->ReloadData(static_cast<float>(oldCount) / static_cast<float>(data->size()));
    }
    EndLoad();
}

void UILeMarketControl::EndLoad() {
    // Freed before Filter is called, which would otherwise return without doing anything.
    filtering = false;
    if (changedWhileLoading_) {
        changedWhileLoading_ = false;
        Filter();
    }
}

// Two missing filters match, but a missing one and an empty set do not.
bool UILeMarketControl::sameFilter(const std::optional<std::set<int>>& material,
                                   const std::optional<std::set<Rarity>>& rarity) const {
    // Sets of equal size where every member of one is in the other are equal.
    const bool rarityTest = curRarityFilter ? (rarity && *rarity == *curRarityFilter) : !rarity;
    bool materialTest = false;
    if (!material || !curMaterialFilter) {
        materialTest = !material && !curMaterialFilter;
    } else {
        materialTest = *material == *curMaterialFilter;
    }
    return rarityTest && materialTest;
}

void UILeMarketControl::AddRangeHashset(std::set<int>& target,
                                        const std::vector<FilterValue>& source) {
    for (const auto& value : source)
        target.insert(value.number);
}

int UILeMarketControl::GetNumberOfCells(engine::ui::RecyclingListView&) {
    return data ? static_cast<int>(data->size()) : 0;
}

float UILeMarketControl::GetCellViewSize(engine::ui::RecyclingListView&, int) {
    // A negative cacheItemSize means not measured yet. The prefab's height is read once and kept;
    // until that succeeds the answer is 0 and the next call tries again.
    if (cacheItemSize < 0 && sellItemPrefab) {
        if (auto* rect = sellItemPrefab->gameObject().GetComponent<engine::ui::RectTransform>())
            cacheItemSize = rect->size().y;
    }
    return cacheItemSize < 0 ? 0 : cacheItemSize;
}

engine::ui::ListViewCell* UILeMarketControl::GetCellView(engine::ui::RecyclingListView& view,
                                                         int dataIndex, int) {
    if (!sellItemPrefab) return nullptr;
    MarketSellItem& cell = view.GetCellView(*sellItemPrefab);
    cell.gameObject().setName("Cell " + std::to_string(dataIndex));
    // Stays null for an index outside data, and SetData is then given that null.
    const MaterialSellItemData* row = nullptr;
    if (data && dataIndex >= 0 && dataIndex < static_cast<int>(data->size()))
        row = &(*data)[static_cast<std::size_t>(dataIndex)];
    cell.SetData(row, displayConfig.get());
    // Reaching the placeholder is what asks for more; while another load holds the flag, building
    // its cell starts nothing.
    if (row && row->isLoadingItem && !filtering) LoadMoreData();
    return &cell;
}

}  // namespace Dravik::Tessel
