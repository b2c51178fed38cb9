/*
 * Builds the LE market page as a tree of objects and gives UILeMarketControl references to its
 * parts. BuildLeMarket keeps the page inactive while it adds and wires components, and activates
 * it last. The filter column holds the rarity rows, a root filter and a MaterialNode for each of
 * the three categories, whose header rows also serve as the root's items. Beside it stands the
 * recycling list with a cell template from SellItemTemplate. Material rows and listing cells are
 * not made here, only the templates for them.
 */
#include "farm/market/MarketViews.h"

#include <string>

#include "core/ui/views/AppLook.h"
#include "core/ui/views/UiParts.h"
#include "core/visual_state/VisualState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/scroll/RecyclingListView.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "farm/filters/FilterViews.h"
#include "farm/filters/SingleFilter.h"
#include "farm/filters/TreeFilter.h"
#include "farm/market/MarketSellItem.h"
#include "farm/market/Rarity.h"
#include "farm/market/UILeMarketControl.h"

namespace MarketViews {

using namespace AppViews;
using namespace engine::ui;
using Dravik::Filter::FilterItem;
using Dravik::Filter::SingleFilter;
using Dravik::Filter::TreeFilter;
using Dravik::Tessel::MarketSellItem;
using Dravik::Tessel::UILeMarketControl;

namespace {

constexpr float kColumnW = 400;
// The distance from one filter row to the next. Rarity and header rows are made 6 shorter, 70
// high, which leaves a gap between them.
constexpr float kRowH = 76;
constexpr float kCellH = 150;
// A node's icon path is this folder plus the node's object name, "market/wood" for example, so
// renaming a node also changes the picture it asks for.
constexpr const char* kMaterialFolder = "market/";

// A node of the filter column: its header row is the all row, its rows hang below it and are
// made from a template when the market fills them. The header's arrow folds the node.
TreeFilter& MaterialNode(GameObject& column, const std::string& name, const std::string& caption) {
    GameObject& node = CreateUiObject(name, &column);
    Rt(node).setSizeDelta({kColumnW, kRowH});
    auto& tree = node.AddComponent<TreeFilter>();
    FilterItem& all =
        FilterViews::MakeFilterRow(node, "All", 0, 0, kColumnW, kRowH - 6, caption, true);
    if (all.imgView) all.imgView->setSprite(SpriteAt((kMaterialFolder + name).c_str()));
    // The header starts ticked to agree with the row template, which is ticked too.
    all.toggle->SetIsOnWithoutNotify(true);
    GameObject& contain = Place(node, "Contain", 0, kRowH, kColumnW, 10);
    auto& rows = contain.AddComponent<VerticalLayoutGroup>();
    // The group only positions the rows, which keep the height they were made with; the fitter
    // below then sizes the container to their total.
    rows.setChildControlHeight(false);
    rows.setChildForceExpandHeight(false);
    // The indent of 30 and the template's width of kColumnW - 30 = 370 add up to the column's 400,
    // so change them together.
    rows.setPadding({30, 0, 0, 0});
    auto& fit = contain.AddComponent<ContentSizeFitter>();
    fit.setVerticalFit(FitMode::PreferredSize);
    // The row template: ticked, so that the market starts with every material.
    FilterItem& prefab =
        FilterViews::MakeFilterRow(node, "RowTemplate", 0, 0, kColumnW - 30, kRowH - 10, "", false);
    prefab.toggle->SetIsOnWithoutNotify(true);
    // Inactive, so that the template doesn't show as a row of its own.
    prefab.gameObject().SetActive(false);
    tree.toggleAll = &all;
    tree.prefab = &prefab;
    tree.contain = &Rt(contain);
    tree.Expand = false;
    tree.MultipleChoose = true;
    tree.allowSwitchOff = true;
    // These are the outer column's layout and fitter, not the node's, because folding a node moves
    // what stands below it in the column. The column must already have both components;
    // BuildLeMarket adds them before its first MaterialNode call.
    tree.layoutGroup = column.GetComponent<VerticalLayoutGroup>();
    tree.ContentSizeFitter = column.GetComponent<ContentSizeFitter>();
    // The arrow folds and unfolds the node.
    auto& expand =
        MakeIconButton(all.gameObject(), "BtnExpand", kColumnW - 130, 6, 56, AppLook::kArrowNext);
    // Expand is read at the time of the click, so each click reverses the current state.
    expand.onClick.AddListener(tree, [](TreeFilter& self) { self.SetExpand(!self.Expand); });
    auto& state = node.AddComponent<vask::vs2::VisualState>();
    state.stateNames = {"collapsed", "expanded"};
    // One value for each state, in the order of stateNames: the container is inactive when
    // collapsed and active when expanded. The starting Expand = false corresponds to the first.
    state.Record(contain, "m_IsActive", {"0", "1"});
    tree.expandState = &state;
    return tree;
}

// Lays the listing and loading looks over each other in one cell and lets the visual state show
// one of them. Positions on the right are measured from the width: at 620 the name runs from 140
// to 410 and the amount from 430 to 590, inside the card's 604 (620 less 8 on both sides). A much
// narrower cell would squeeze the name and seller first.
MarketSellItem& SellItemTemplate(GameObject& parent, float width) {
    GameObject& cell = CreateUiObject("SellItemTemplate", &parent);
    Rt(cell).setSizeDelta({width, kCellH});
    GameObject& listing = Stretch(cell, "Listing", 8, 6, 8, 6);
    AddSprite(listing, AppLook::kRowCard);
    GameObject& iconObject = Place(listing, "Icon", 20, 19, 100, 100);
    auto& icon = iconObject.AddComponent<Image>();
    icon.preserveAspect = true;
    auto& name = AddLabel(Place(listing, "Name", 140, 14, width - 350, 56), "", 36, AppLook::kInk,
                          TextAnchor::MiddleLeft, true);
    name.FitInRect(22);
    auto& seller = AddLabel(Place(listing, "Seller", 140, 74, width - 400, 46), "", 28,
                            AppLook::kMuted, TextAnchor::MiddleLeft);
    auto& amount = AddLabel(Place(listing, "Amount", width - 190, 14, 160, 50), "", 34,
                            AppLook::kInk, TextAnchor::MiddleRight, true);
    AddSprite(Place(listing, "LeIcon", width - 240, 78, 40, 40), "farm/le_icon");
    auto& price = AddLabel(Place(listing, "Price", width - 190, 72, 160, 50), "", 34, AppLook::kSun,
                           TextAnchor::MiddleRight, true);
    GameObject& loading = Stretch(cell, "Loading", 8, 6, 8, 6);
    AddSprite(loading, AppLook::kRowCard, engine::Color::FromBytes(255, 255, 255, 150));
    AddSprite(Centered(loading, "Spinner", 80, 80), AppLook::kLoadingSpinner);

    auto& item = cell.AddComponent<MarketSellItem>();
    auto& state = cell.AddComponent<vask::vs2::VisualState>();
    // The order is fixed by MarketSellItem, which calls setState with kStateListing = 0 and
    // kStateLoading = 1; swapping the names or the recorded values would show the wrong look.
    state.stateNames = {"listing", "loading"};
    state.Record(listing, "m_IsActive", {"1", "0"});
    state.Record(loading, "m_IsActive", {"0", "1"});
    item.state = &state;
    item.txtMaterialName = &name;
    item.txtAmount = &amount;
    item.txtPrice = &price;
    item.txtSeller = &seller;
    item.icon = &icon;
    return item;
}

}  // namespace

UILeMarketControl& BuildLeMarket(GameObject& parent,
                                 std::shared_ptr<Dravik::Tessel::MarketLeDisplayConfig> display) {
    GameObject& page = Stretch(parent, "TabMarketLE");
    // Stays inactive until the end, so the page isn't live while references are unset:
    // MarketSellItem, for one, needs its state, texts and icon, which are assigned only after
    // AddComponent.
    page.SetActive(false);
    auto& market = page.AddComponent<UILeMarketControl>();
    // The parameter is moved from here; later code has to go through market.displayConfig.
    market.displayConfig = std::move(display);

    // The coming-soon banner across the top.
    GameObject& soonHolder = Place(page, "ComingSoonHolder", 20, 10, 1040, 130);
    GameObject& soon = Stretch(soonHolder, "ComingSoon");
    AddSprite(soon, AppLook::kToastPanel);
    auto& soonGroup = soon.AddComponent<CanvasGroup>();
    AddLabel(Stretch(soon, "Text", 20, 10, 20, 10), "LE Market - Coming soon", AppLook::kTitleSize,
             AppLook::kLeafDark, TextAnchor::MiddleCenter, true);
    // The control gets the inner panel, not the holder, so the holder keeps the banner's place on
    // the page whatever is done to this rect.
    market.rectComingSoon = &Rt(soon);
    market.cvComingSoon = &soonGroup;

    // The filter column, scrolled when the nodes are unfolded.
    GameObject& filterView = Place(page, "FilterView", 20, 160, kColumnW, 1380);
    filterView.AddComponent<RectMask>();
    auto& filterScroll = filterView.AddComponent<ScrollRect>();
    filterScroll.horizontal = false;
    // The height of 10 is only a start; the fitter replaces it with the height of the column's
    // contents, which may exceed the view's 1380 and is then clipped and scrolled.
    GameObject& column = Place(filterView, "Column", 0, 0, kColumnW, 10);
    auto& columnLayout = column.AddComponent<VerticalLayoutGroup>();
    columnLayout.setChildControlHeight(false);
    columnLayout.setChildForceExpandHeight(false);
    columnLayout.setSpacing(6);
    column.AddComponent<ContentSizeFitter>().setVerticalFit(FitMode::PreferredSize);
    filterScroll.setContent(&Rt(column));

    GameObject& rarityHost = CreateUiObject("RarityFilter", &column);
    // These rows are placed by hand, without a layout group, so the host has to reserve their
    // height: 4 * 76 = 304. Row i starts at 76 * i, so a fifth rarity would start at 304 and run
    // into the next filter unless this number grows too.
    Rt(rarityHost).setSizeDelta({kColumnW, 4 * kRowH});
    rarityHost.AddComponent<ToggleGroup>();
    auto& rarity = rarityHost.AddComponent<SingleFilter>();
    rarity.MultipleChoose = true;
    rarity.allowSwitchOff = true;
    int i = 0;
    for (const auto& value : Dravik::Filter::AllValues<Dravik::Tessel::Rarity>()) {
        rarity.items.emplace_back(&FilterViews::MakeFilterRow(
            rarityHost, std::string(value.name), 0, kRowH * static_cast<float>(i++), kColumnW,
            kRowH - 6, std::string(value.name), false));
    }
    market.rarityFilter = &rarity;

    // Unlike the nodes, the root has no prefab or container; its items are added once the nodes
    // exist. It is created before them so that it stands above them in the column.
    GameObject& rootNode = CreateUiObject("RootFilter", &column);
    Rt(rootNode).setSizeDelta({kColumnW, kRowH});
    auto& root = rootNode.AddComponent<TreeFilter>();
    FilterItem& allMaterials = FilterViews::MakeFilterRow(rootNode, "All", 0, 0, kColumnW,
                                                          kRowH - 6, "All materials", false);
    allMaterials.toggle->SetIsOnWithoutNotify(true);
    root.toggleAll = &allMaterials;
    root.MultipleChoose = true;
    root.allowSwitchOff = true;
    market.rootFilter = &root;

    market.woodFilter = &MaterialNode(column, "wood", "Wood");
    market.stoneFilter = &MaterialNode(column, "stone", "Stone");
    market.fishFilter = &MaterialNode(column, "fish", "Fish");
    // The root's rows are the three nodes' all rows: ticking the root ticks every material.
    for (TreeFilter* node :
         {market.woodFilter.get(), market.stoneFilter.get(), market.fishFilter.get()})
        root.items.push_back(node->toggleAll);

    // The listing.
    const float listW = 1080 - kColumnW - 60;
    // The list starts at 440, 20 past the column's right edge at 420, and is 1080 - 400 - 60 = 620
    // wide, so it ends at 1060 and leaves the same margin of 20 as on the left.
    GameObject& listView = Place(page, "Scroller", kColumnW + 40, 160, listW, 1380);
    listView.AddComponent<RectMask>();
    auto& scroll = listView.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    GameObject& content = CreateUiObject("Content", &listView);
    scroll.setContent(&Rt(content));
    auto& list = listView.AddComponent<RecyclingListView>();
    // The template hangs under the page, not under Content, so it isn't part of what scrolls.
    MarketSellItem& cellTemplate = SellItemTemplate(page, listW);
    // Switched off by itself, so it stays hidden when the page is activated below.
    cellTemplate.gameObject().SetActive(false);
    market.scroller = &list;
    market.sellItemPrefab = &cellTemplate;
    page.SetActive(true);
    return market;
}

}  // namespace MarketViews
