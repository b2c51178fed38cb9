/*
 * Builds the planting screens as object trees: a frame with header and Back, a scrolling card
 * list, a picture for the empty state and a pager. Both public builders keep the same order: the
 * parts come first, then the screen component goes onto the root and receives pointers to them,
 * and last the buttons are bound to its methods. Binding needs the screen object, so it cannot
 * move up. Positions are fixed units on a 1080-wide layout with y counted down from the top, so
 * header, tabs, list and pager have to be kept apart by hand.
 */
#include "farm/planting/PlantingViews.h"

#include "core/ui/UIPage.h"
#include "core/ui/UIToggle.h"
#include "core/ui/UIToggleGroup.h"
#include "core/ui/UpdateScrollViewResolution.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "farm/planting/PlantingCards.h"
#include "farm/planting/UIItemLandSetup.h"
#include "farm/planting/UIItemPlantSetup.h"
#include "farm/planting/UIItemSunFlowerSetup.h"
#include "farm/planting/UIScreenChoseLand.h"
#include "farm/planting/UIScreenCreateFarm.h"

namespace PlantingViews {

using namespace AppViews;
using namespace engine::ui;

namespace {

// Vertical bands of the layout: a list under the tabs runs from 370 to 1700, so it is 1330 high,
// and the pager starts 30 below it. Moving one edge means checking its neighbours.
constexpr float kListTop = 370;
constexpr float kListBottom = 1700;
constexpr float kPagerY = 1730;

// Makes an object clickable whether or not it came with a Button: an existing one is reused with
// the listeners it has, otherwise one is added.
template <class T>
void OnClick(GameObject& object, T& owner, void (T::*member)()) {
    auto* button = object.GetComponent<Button>();
    if (!button) button = &object.AddComponent<Button>();
    button->onClick.AddListener(owner, member);
}

// The parts of the frame that the screen builders need later. BuildFrame sets all four pointers
// before it returns, so callers use them without a null check.
struct Frame {
    GameObject* root = nullptr;
    GameObject* header = nullptr;
    CanvasGroup* headerGroup = nullptr;
    Button* back = nullptr;
};

// The screen's object over the canvas: background, and the header with Back and the title.
Frame BuildFrame(GameObject& canvas, const std::string& name, const std::string& title) {
    Frame frame;
    GameObject& root = Stretch(canvas, name);
    // Switched off before anything is put under it, so the screen component is added and its
    // fields are filled while the root is inactive.
    root.SetActive(false);
    GameObject& background = Stretch(root, "Background");
    AddSprite(background, AppLook::kBackground);
    AddClouds(background);
    GameObject& header = Place(root, "Header", 0, 0, 1080, 200);
    frame.headerGroup = &header.AddComponent<CanvasGroup>();
    frame.back = &MakeIconButton(header, "BtnBack", 30, 70, 110, AppLook::kArrowBack);
    AddLabel(Place(header, "Title", 170, 70, 600, 110), title, AppLook::kTitleSize + 10,
             AppLook::kInk, TextAnchor::MiddleLeft, true);
    frame.root = &root;
    frame.header = &header;
    return frame;
}

// A vertical grid of 490-wide cards in a masked scroll view; `content` is its content.
ScrollRect& BuildList(GameObject& root, float top, float bottom, GameObject*& content,
                      GameObject*& list, engine::Vec2 cell, GridConstraint constraint) {
    list = &Place(root, "List", 0, top, 1080, bottom - top);
    list->AddComponent<RectMask>();
    auto& scroll = list->AddComponent<ScrollRect>();
    scroll.horizontal = false;
    content = &Place(*list, "Content", 0, 0, 1080, bottom - top);
    auto& grid = content->AddComponent<GridLayoutGroup>();
    GridLayoutSettings settings;
    // The side padding makes two columns fit exactly: 1080 - 35 - 35 leaves 1010, which is 490 +
    // 30 + 490. Wider cards or gaps would no longer fit two in a row.
    settings.padding = RectOffset{35, 35, 10, 40};
    settings.cellSize = cell;
    settings.spacing = {30, 30};
    settings.constraint = constraint;
    settings.constraintCount = 2;
    settings.childAlignment = TextAnchor::UpperCenter;
    grid.SetSettings(settings);
    // The content starts as tall as the visible window and is then sized to its rows, so the
    // scroll range follows the number of cards. The width stays at 1080.
    content->AddComponent<ContentSizeFitter>().setVerticalFit(FitMode::PreferredSize);
    scroll.setContent(&Rt(*content));
    scroll.setViewport(&Rt(*list));
    return scroll;
}

// The picture and caption shown in place of an empty list, placed 120 below the list's top. It is
// centred by its numbers: 190 + 700 + 190 is 1080, and the picture's 150 + 400 + 150 is 700. It
// starts hidden; the screen gets a pointer to it.
GameObject& BuildNoHere(GameObject& root, float top, const std::string& caption) {
    GameObject& empty = Place(root, "NoHere", 190, top + 120, 700, 560);
    AddSprite(Place(empty, "Picture", 150, 0, 400, 400), kNoHere);
    AddLabel(Place(empty, "Caption", 0, 430, 700, 90), caption, AppLook::kTitleSize,
             AppLook::kInk, TextAnchor::MiddleCenter, true);
    empty.SetActive(false);
    return empty;
}

// Binds a pager to either screen; a template is enough because both classes name their three page
// handlers alike. A pager part that is missing is skipped, and a typed page number is handled when
// editing ends.
template <class Screen>
void WirePager(UIPage& pager, Screen& screen) {
    if (pager.imgBack) OnClick(pager.imgBack->gameObject(), screen, &Screen::OnBtnBackPage);
    if (pager.imgNext) OnClick(pager.imgNext->gameObject(), screen, &Screen::OnBtnNextPage);
    if (pager.txtNumPage) pager.txtNumPage->onEndEdit.AddListener(screen, &Screen::OnPageEnd);
}

const char* TitleOf(TypeItemAsset mode) {
    switch (mode) {
        case TypeItemAsset::SetupFarm: return "New Farm";
        case TypeItemAsset::Asset: return "My Assets";
        case TypeItemAsset::AddPlant: return "Plant";
    }
    // Reached only by a value outside the three named modes; such a screen gets a blank title.
    return "";
}

}  // namespace

// Has no tabs, so its list starts at 230, right under the 200-high header, and is 1470 high.
UIScreenChoseLand& BuildChoseLand(GameObject& canvas) {
    Frame frame = BuildFrame(canvas, "UIScreenChoseLand", "Choose a Slot");
    GameObject* content = nullptr;
    GameObject* list = nullptr;
    auto& scroll = BuildList(*frame.root, 230, kListBottom, content, list, PlantingCards::kPlaceSize,
                             GridConstraint::Flexible);
    // These cards are made once, up front, and hidden, unlike the pooled cards of the create-farm
    // screen. The screen reaches them through contentList, as they are children of the content.
    for (int i = 0; i < kChoseLandCards; ++i) {
        auto& card = PlantingCards::BuildPlaceCard(*content, "Place" + std::to_string(i));
        card.gameObject().SetActive(false);
    }
    GameObject& noHere = BuildNoHere(*frame.root, 230, "No free slot yet");
    UIPage& pager = BuildPager(*frame.root, 240, kPagerY);

    auto& screen = frame.root->AddComponent<UIScreenChoseLand>();
    screen.scrollItem = &scroll;
    screen.noHere = &noHere;
    screen.rectHeader = &Rt(*frame.header);
    screen.cvGroupHeader = frame.headerGroup;
    screen.uiPage = &pager;
    screen.contentList = &Rt(*content);
    frame.back->onClick.AddListener(screen, &UIScreenChoseLand::OnBtnBack);
    WirePager(pager, screen);
    return screen;
}

// One builder serves three modes. SetupFarm alone gets the visible step counter, the chosen-land
// strip and the shorter list; Asset and AddPlant share the full-height layout and differ here only
// in title, object name and the mode stored in the screen.
UIScreenCreateFarm& BuildCreateFarm(GameObject& canvas, TypeItemAsset mode,
                                    const std::string& name) {
    Frame frame = BuildFrame(canvas, name, TitleOf(mode));
    GameObject& root = *frame.root;

    // The step of the create-farm flow.
    GameObject& step = Place(*frame.header, "Step", 860, 80, 190, 90);
    AddSprite(step, AppLook::kPageField);
    auto& txtSelected = AddLabel(Stretch(step, "Text"), "1 / 2", 44, AppLook::kLeafDark,
                                 TextAnchor::MiddleCenter, true);
    step.SetActive(mode == TypeItemAsset::SetupFarm);

    UIToggleGroup& tabs =
        BuildTabs(root, 30, 220, 1020, {"Lands", "Plants", "Trees", "Flowers", "Items"});

    // The chosen land with its Change button sits over the list in the create-farm copy.
    const float listTop = mode == TypeItemAsset::SetupFarm ? kListTop + 600 : kListTop;
    // Stays null outside SetupFarm, and the screen receives it like that, so code using
    // uiItemLandSetupChange has to allow for null.
    UIItemLandSetup* change = nullptr;
    if (mode == TypeItemAsset::SetupFarm) {
        GameObject& holder = Place(root, "LandChosen", 30, kListTop, 1020, 580);
        change = &PlantingCards::BuildLandCard(holder, "UIItemLandSetupChange");
        auto& rt = Rt(change->gameObject());
        // Anchors and pivot are all set to the top left corner, so position 0,0 puts the card's
        // corner on the holder's, and the hint has the right half of the strip to itself.
        rt.SetAnchors({0, 1}, {0, 1});
        rt.setPivot({0, 1});
        rt.setAnchoredPosition({0, 0});
        change->gameObject().SetActive(false);
        AddLabel(Place(holder, "Hint", 520, 160, 500, 200), "Now pick what grows on this land",
                 AppLook::kBodySize, AppLook::kInk, TextAnchor::MiddleCenter, true);
    }

    // Phone and tablet contents of the list: a fixed two-column grid, or as many columns as fit.
    GameObject* phone = nullptr;
    GameObject* list = nullptr;
    auto& scroll = BuildList(root, listTop, kListBottom, phone, list, PlantingCards::kCardSize,
                             GridConstraint::FixedColumnCount);
    phone->setName("ContentIphone");
    GameObject& tablet = Place(*list, "ContentIpad", 0, 0, 1080, kListBottom - listTop);
    auto& tabletGrid = tablet.AddComponent<GridLayoutGroup>();
    // Copies the phone grid's settings and changes just the constraint, so padding, card size and
    // gaps stay equal in both contents. It has to run after BuildList, which sets those values;
    // the scroll view points to the phone content at first.
    auto settings = phone->GetComponent<GridLayoutGroup>()->settings();
    settings.constraint = GridConstraint::Flexible;
    tabletGrid.SetSettings(settings);
    tablet.AddComponent<ContentSizeFitter>().setVerticalFit(FitMode::PreferredSize);
    auto& resolution = list->AddComponent<UpdateScrollViewResolution>();
    resolution.scrollView = &scroll;
    resolution.contentIphone = phone;
    resolution.contentIpad = &tablet;

    // The templates of the pooled views, kept out of sight.
    GameObject& templates = Place(root, "Templates", 0, 0, 10, 10);
    // Switching off the holder hides every template at once. The screen's prefab fields point at
    // these objects, so they have to stay in place as long as cards are copied from them.
    templates.SetActive(false);
    auto& land = PlantingCards::BuildLandCard(templates, "ItemLand");
    auto& plant = PlantingCards::BuildPlantCard(templates, "ItemPlant");
    auto& sunflower = PlantingCards::BuildSunflowerCard(templates, "ItemSunflower");
    GameObject& material = PlantingCards::BuildMaterialCard(templates, "ItemMaterial");

    GameObject& noHere = BuildNoHere(root, listTop, "Nothing here yet");
    UIPage& pager = BuildPager(root, 240, kPagerY);

    // Added once all parts exist, because the assignments below hand over their addresses.
    auto& screen = root.AddComponent<UIScreenCreateFarm>();
    screen.typeItemAsset = mode;
    screen.uiPage = &pager;
    screen.noHere = &noHere;
    screen.txtSelected = &txtSelected;
    screen.uiItemLandSetupChange = change;
    screen.rectHeader = &Rt(*frame.header);
    screen.cvGroupHeader = frame.headerGroup;
    // The tab constants have to agree with the order of the captions given to BuildTabs;
    // reordering the captions alone would bind the wrong toggles.
    screen.toggleLand = tabs.toggles.at(UIScreenCreateFarm::kTabLands).get();
    screen.togglePlant = tabs.toggles.at(UIScreenCreateFarm::kTabPlants).get();
    screen.tabGroup = &tabs;
    screen.prefabLand = &land.gameObject();
    screen.prefabPlant = &plant.gameObject();
    screen.prefabSunflower = &sunflower.gameObject();
    screen.prefabMaterial = &material;
    screen.scrollList = &scroll;
    screen.updateResolutionScroll = &resolution;
    frame.back->onClick.AddListener(screen, &UIScreenCreateFarm::OnBtnBack);
    for (size_t i = 0; i < tabs.toggles.size(); ++i) {
        auto* button = tabs.toggles[i]->gameObject().GetComponent<Button>();
        // The handler keeps its own copy of the index, so the fourth tab still reports 3 after the
        // loop has ended.
        const int index = static_cast<int>(i);
        button->onClick.AddListener(
            engine::WhileAlive(screen, [index](UIScreenCreateFarm& s) { s.OnBtnToggle(index); }));
    }
    WirePager(pager, screen);
    return screen;
}

}  // namespace PlantingViews
