/*
 * Builds the farm board's object tree in code and wires it to the components that run it.
 * BuildFarmBoard makes the header, card row, pager, tool bar, buttons and totals popup from top to
 * bottom, with helpers for the repeated parts. Each builder follows the same path: create the
 * objects, add the controlling component, fill its pointers, then connect the presses. Creation
 * order matters, because later siblings draw over earlier ones. The board, its cards and the popup
 * are all left inactive.
 */
#include "farm/board/FarmBoardView.h"

#include <string>

#include "core/ui/UIPage.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "farm/board/EnumToolId.h"
#include "farm/board/UIBoxInfoFarmed.h"
#include "farm/board/UIFarmTools.h"
#include "farm/board/UIItemCardFull.h"
#include "farm/board/UIScreenFarm.h"

namespace FarmBoardView {

using namespace AppViews;
using namespace engine::ui;
using engine::Color;
using engine::Vec2;

namespace {

constexpr Color kCardText = Color::White();
constexpr Color kCardSoft = Color::FromBytes(0xc5, 0xca, 0xe9);
// The smallest size a long text on the board shrinks to before it is cut; still readable on a
// phone-sized window.
constexpr float kCardFitMin = 20;

// `owner.*member` on a press of `object`, while the owner lives.
template <class T>
void OnClick(GameObject& object, T& owner, void (T::*member)()) {
    // A Button already on the object is reused, so a second call adds a listener to it instead of
    // a second Button.
    auto* button = object.GetComponent<Button>();
    if (!button) button = &object.AddComponent<Button>();
    button->onClick.AddListener(owner, member);
}

Text& Label(GameObject& parent, const std::string& name, float x, float y, float w, float h,
            const std::string& text, float size, Color color, TextAnchor anchor,
            bool bold = false) {
    return AddLabel(Place(parent, name, x, y, w, h), text, size, color, anchor, bold);
}

// A counter of the card (pot, water): holder > badge > text.
Text& Counter(GameObject& parent, const std::string& name, float x, const char* icon) {
    // The badge overlaps the icon's right edge a little (icon 10 to 70, badge 64 to 110) and ends
    // flush with the holder, whose width of 110 is what the spacing between counters must allow
    // for.
    GameObject& holder = Place(parent, name, x, 0, 110, 80);
    AddSprite(Place(holder, "Icon", 10, 14, 60, 60), icon);
    GameObject& badge = Place(holder, "Badge", 64, 0, 46, 46);
    AddSprite(badge, kBadge);
    return AddLabel(Stretch(badge, "Text"), "0", 26, AppLook::kWhite, TextAnchor::MiddleCenter,
                    true);
}

// Makes one card with all of its faces stacked on top of each other: the planted face, the notice,
// the buttons and the "New Farm" cover. Nothing here chooses between them; the returned item holds
// the pointers needed to do so. A part added here must be placed among its siblings by what it
// should cover.
UIItemCardFull& BuildCard(GameObject& content, int index) {
    GameObject& card = CreateUiObject("Card" + std::to_string(index), &content);
    Rt(card).setSizeDelta(UIItemCardFull::kSizeFarm);
    AddSprite(card, kCardSlot);
    auto& group = card.AddComponent<CanvasGroup>();
    const float w = UIItemCardFull::kSizeFarm.x;

    // First child, so the panel lies behind everything else on the card.
    GameObject& info = Stretch(card, "BoxInfo");
    AddSprite(info, kCardPanel, UIItemCardFull::colorUnActive);

    // The negative insets let the glow reach 10 units past the card on each side.
    GameObject& glow = Stretch(card, "Glow", -10, -10, -10, -10);
    // Drawn over the selected card's face: it must not take the presses meant for the card.
    AddSprite(glow, kGlow).raycastTarget = false;

    // The land and the plant stand on every planted face and on an empty slot.
    GameObject& land = Centered(card, "Land", 390, 260, {0, -40});
    auto& imgLand = AddSprite(land, "ui/app/farm/land_green");
    GameObject& rarity = Centered(card, "Rarity", 240, 240, {0, 90});
    auto& imgRarity = AddSprite(rarity, "ui/app/rarity/common");
    // The plant's picture is scaled by its kind; the holder shows the app's pictures at size.
    GameObject& plantHolder = Centered(card, "PlantHolder", 10, 10, {0, 60});
    // The factor sits on the holder, so a scale set on the plant multiplies with it: a plant
    // scaled to 0.5 shows at 200 * 2 * 0.5 = 200 units. The holder's own size of 10 is only a
    // point to centre on.
    Rt(plantHolder).setLocalScale({2, 2, 1});
    GameObject& plant = Centered(plantHolder, "Plant", 200, 200);
    auto& imgPlant = AddSprite(plant, "ui/app/farm/sunflower_mama");
    GameObject& crowObject = Centered(card, "Crow", 160, 140, {150, 150});
    auto& crow = AddSprite(crowObject, "ui/app/farm/crow_duc");

    GameObject& infoTop = Place(card, "Top", 0, 0, w, 130);
    GameObject& type = Place(infoTop, "Type", 26, 26, 80, 80);
    auto& imgType = AddSprite(type, "ui/app/elements/fire");
    auto& txtId =
        Label(infoTop, "Id", 116, 22, 360, 50, "", 30, kCardText, TextAnchor::MiddleLeft, true);
    auto& txtLocation =
        Label(infoTop, "Location", 116, 70, 330, 40, "", 28, kCardSoft, TextAnchor::MiddleLeft);
    // Ids run to 17 digits and places to long coordinates: they shrink, then cut.
    txtId.FitInRect(kCardFitMin);
    txtLocation.FitInRect(kCardFitMin);

    // Comes after the land, plant and crow, so the pill covers them where they meet.
    GameObject& notice = Centered(card, "Notice", 460, 160, {0, 40});
    AddSprite(notice, kTimePill);
    auto& txtNotice = AddLabel(Stretch(notice, "Text", 10, 6, 10, 6), "", 30, AppLook::kWhite,
                               TextAnchor::MiddleCenter, true);

    GameObject& bottom = Place(card, "Bottom", 0, 450, w, 216);
    GameObject& leBox = Place(bottom, "BoxLe", 30, 0, 260, 70);
    AddSprite(Place(leBox, "Icon", 0, 5, 60, 60), kLeIcon);
    auto& txtLe = AddLabel(Place(leBox, "Text", 70, 0, 190, 70), "0", 40, AppLook::kSun,
                           TextAnchor::MiddleLeft, true);
    auto& txtInfoLe =
        Label(bottom, "InfoLe", 30, 66, 300, 40, "", 28, kCardSoft, TextAnchor::MiddleLeft);
    // Amounts have no fixed length either, so they shrink from 40 and 28 down to the same minimum.
    txtLe.FitInRect(kCardFitMin);
    txtInfoLe.FitInRect(kCardFitMin);
    GameObject& time = Place(bottom, "Time", 330, 16, 220, 64);
    AddSprite(time, kTimePill);
    auto& txtHarvest = AddLabel(Stretch(time, "Text"), "01:00", 34, AppLook::kWhite,
                                TextAnchor::MiddleCenter, true);
    // A child of the card, not of the bottom strip: it spans 380 to 520 and so straddles the
    // strip's top edge at 450. Being created after the strip, it draws over it.
    GameObject& harvest = Place(card, "Harvest", w - 170, 380, 140, 140);
    auto& imgHarvest = AddSprite(harvest, kHarvestSign);

    GameObject& tools = Place(bottom, "ContentTool", 30, 108, 300, 80);
    // The second counter starts at 130, which leaves 20 between it and the first, 110 wide.
    auto& txtPot = Counter(tools, "Pot", 0, "farm/tool_pot");
    auto& txtWater = Counter(tools, "Water", 130, "farm/tool_water");

    // Stopping a live farm: drawn over the top row's right end, clear of the id and the crow.
    GameObject& stopFarm = Place(card, "BtnStopFarm", w - 96, 22, 72, 72);
    AddSprite(stopFarm, kStopButton);
    GameObject& removePlant = Place(card, "RemovePlant", w - 110, 140, 80, 80);
    AddSprite(removePlant, kRemoveButton);
    GameObject& boxRemove = Place(card, "BoxRemove", 30, 140, 80, 80);
    AddSprite(boxRemove, kRemoveButton);

    // Covers the whole card and comes after the buttons above, so while it is active it hides them
    // and takes the presses in their place.
    GameObject& newFarm = Stretch(card, "BoxNewFarm");
    AddSprite(newFarm, kCardPanel);
    GameObject& season = Centered(newFarm, "Season", 300, 300, {0, 60});
    auto& btnSeasonNew = AddSprite(season, kNewFarm);
    AddLabel(Place(newFarm, "Caption", 0, 480, w, 80), "New Farm", AppLook::kTitleSize,
             AppLook::kLeafDark, TextAnchor::MiddleCenter, true);

    // Bare points without a picture, made last so that whatever is put in them draws over the
    // card. The second shares the crow's offset of {150, 150}; move the two together.
    GameObject& waterAnchor = Centered(card, "EffectWater", 10, 10, {0, 0});
    GameObject& crowAnchor = Centered(card, "EffectChaseCrow", 10, 10, {150, 150});

    // The component is added once its parts exist, and the pointers below are its links to them.
    // They point into this card's own tree.
    auto& item = card.AddComponent<UIItemCardFull>();
    item.rectBox = &Rt(card);
    item.cvGroupBox = &group;
    item.boxRemove = &Rt(boxRemove);
    item.btnSeasonNew = &btnSeasonNew;
    item.boxEffectWater = &Rt(waterAnchor);
    item.boxEffectChaseCrow = &Rt(crowAnchor);
    item.btnRemovePlant = &removePlant;
    // The same rect as rectBox, so a change made through either one moves or scales the whole
    // card.
    item.boxThis = &Rt(card);
    item.boxLe = &Rt(leBox);
    item.contentTool = &tools;
    item.crow = &crow;
    item.txtId = &txtId;
    item.txtLocation = &txtLocation;
    item.txtInfoLe = &txtInfoLe;
    item.txtLe = &txtLe;
    item.txtHarvest = &txtHarvest;
    item.txtNotice = &txtNotice;
    item.txtPot = &txtPot;
    item.txtWater = &txtWater;
    item.imgPlant = &imgPlant;
    item.imgType = &imgType;
    item.imgRarity = &imgRarity;
    item.imgLand = &imgLand;
    // This is the Glow frame, not the "Notice" pill, which the item knows only through its text.
    item.glowNotice = &glow;
    item.boxNewFarm = &Rt(newFarm);
    item.boxInfo = &Rt(info);
    item.imgHarvest = &imgHarvest;
    item.btnStopFarm = &stopFarm;

    // The whole card selects: a press on its pictures and texts goes up to the card, while its
    // own buttons (harvest, stop, remove, new farm) keep theirs.
    OnClick(card, item, &UIItemCardFull::OnBtnSelect);
    OnClick(harvest, item, &UIItemCardFull::OnBtnHarvest);
    // This button and the next run the same method, which isn't told which of them was pressed.
    OnClick(stopFarm, item, &UIItemCardFull::OnBtnRemove);
    OnClick(removePlant, item, &UIItemCardFull::OnBtnRemove);
    OnClick(newFarm, item, &UIItemCardFull::OnBtnChoseLand);
    // Cards start hidden, so an unused one takes no place in the row.
    card.SetActive(false);
    return item;
}

// Makes a slot of two nested objects. The bar's layout group positions the outer one, while
// rectBox and cbGroupBox belong to the inner box, so the box can slide and fade without disturbing
// the row. Animating the slot itself would work against the layout.
UIItemTool& BuildToolSlot(GameObject& bar, EnumToolId id, const char* icon, float delay) {
    GameObject& slot = CreateUiObject("Tool" + std::to_string(static_cast<int>(id)), &bar);
    Rt(slot).setSizeDelta({170, 200});
    GameObject& box = Centered(slot, "Box", 170, 170);
    AddSprite(box, kToolSlot);
    auto& group = box.AddComponent<CanvasGroup>();
    AddSprite(Centered(box, "Icon", 110, 110, {0, 4}), icon);
    // The button is on the box, so a press on the icon or the count climbs to it.
    auto& apply = box.AddComponent<Button>();
    GameObject& count = Place(box, "Count", 112, -10, 68, 68);
    AddSprite(count, kBadge);
    auto& txtNum =
        AddLabel(Stretch(count, "Text"), "0", 30, AppLook::kWhite, TextAnchor::MiddleCenter, true);
    // Takes exactly the count's place, hanging over the box's corner by 10 units to the right (112
    // + 68 = 180 against 170) and 10 above. Made later, it covers the count when both are active.
    GameObject& add = Place(box, "Add", 112, -10, 68, 68);
    AddSprite(add, kAddButton);

    auto& tool = slot.AddComponent<UIItemTool>();
    tool.rectBox = &Rt(box);
    tool.cbGroupBox = &group;
    tool.timeDelay = delay;
    // Stored as a plain int, so the numbers of EnumToolId are what the tool works with.
    tool.toolId = static_cast<int>(id);
    tool.txtNum = &txtNum;
    tool.btnAdd = &add;
    tool.btnApply = &apply;
    // Shown in the scene; the board's first Show slides them away.
    tool.isShow = true;
    apply.onClick.AddListener(tool, &UIItemTool::OnBtnApply);
    // The add sign gets a Button of its own, so pressing it doesn't also apply the tool.
    OnClick(add, tool, &UIItemTool::OnBtnAdd);
    return tool;
}

// Makes the totals popup: a dimmed backdrop over the whole board with the box in its middle. The
// component sits on the backdrop, so switching that one object on or off takes the box with it.
UIBoxInfoFarmed& BuildFarmedInfo(GameObject& root) {
    GameObject& popup = Stretch(root, "UIBoxInfoFarmed");
    AddColor(popup, AppLook::kDim);
    GameObject& box = Centered(popup, "Box", 860, 620);
    AddSprite(box, AppLook::kPopupPanel);
    AddLabel(Place(box, "Title", 0, 30, 860, 70), "Farming", AppLook::kTitleSize, AppLook::kInk,
             TextAnchor::MiddleCenter, true);
    AddSprite(Place(box, "QbxIcon", 80, 140, 80, 80), kQbxIcon);
    auto& txtQbx = Label(box, "Qbx", 180, 140, 600, 80, "0", 46, AppLook::kLeafDark,
                         TextAnchor::MiddleLeft, true);
    auto& txtQbxTotal =
        Label(box, "QbxTotal", 80, 230, 700, 60, "", 30, AppLook::kInkSoft, TextAnchor::MiddleLeft);
    AddSprite(Place(box, "SeedIcon", 80, 320, 80, 80), kLeIcon);
    auto& txtSeed = Label(box, "Seed", 180, 320, 600, 80, "0", 46, AppLook::kLeafDark,
                          TextAnchor::MiddleLeft, true);
    auto& txtSeedTotal = Label(box, "SeedTotal", 80, 410, 700, 60, "", 30, AppLook::kInkSoft,
                               TextAnchor::MiddleLeft);
    // All four amounts can grow long, so each shrinks within its own width before it is cut.
    for (Text* amount : {&txtQbx, &txtQbxTotal, &txtSeed, &txtSeedTotal})
        amount->FitInRect(kCardFitMin);
    auto& info = popup.AddComponent<UIBoxInfoFarmed>();
    info.boxRect = &Rt(box);
    info.txtQbx = &txtQbx;
    info.txtQbxTotal = &txtQbxTotal;
    info.txtSeed = &txtSeed;
    info.txtSeedTotal = &txtSeedTotal;
    auto& close = MakeIconButton(box, "Close", 760, 20, 80, AppLook::kCloseButton);
    close.onClick.AddListener(info, &UIBoxInfoFarmed::Hide);
    // The backdrop is the parent of the box, so a press inside the box that no button takes climbs
    // up to it and closes the popup as well.
    OnClick(popup, info, &UIBoxInfoFarmed::Hide);
    popup.SetActive(false);
    return info;
}

// Makes one balance of the header. The amount's text goes out through `label`, which is
// overwritten, and the pill itself is returned for callers that need its rect.
GameObject& Pill(GameObject& parent, const std::string& name, const char* icon, Text*& label) {
    GameObject& pill = CreateUiObject(name, &parent);
    Rt(pill).setSizeDelta({380, 100});
    AddSprite(pill, kHeaderBar);
    AddSprite(Place(pill, "Icon", 14, 10, 80, 80), icon);
    label = &AddLabel(Place(pill, "Text", 104, 0, 260, 100), "0", 46, AppLook::kInk,
                      TextAnchor::MiddleLeft, true);
    label->FitInRect(kCardFitMin);
    return pill;
}

}  // namespace

UIScreenFarm& BuildFarmBoard(GameObject& canvas) {
    GameObject& root = Stretch(canvas, "UIScreenFarm");
    // Switched off before anything is put inside, so the parts are added and wired while the board
    // is hidden. It is still off on return; the caller decides when to show it.
    root.SetActive(false);
    auto& cvGroup = root.AddComponent<CanvasGroup>();
    GameObject& background = Stretch(root, "Background");
    AddSprite(background, AppLook::kBackground);
    // The clouds belong to the background, the first child, and so stay behind all the controls.
    AddClouds(background);

    // Header: the two balances and the settings gear.
    GameObject& header = Place(root, "Header", 0, 0, 1080, 200);
    auto& cvHeader = header.AddComponent<CanvasGroup>();
    GameObject& balances = Place(header, "Balances", 30, 60, 860, 110);
    // The group only places the pills; with control and expansion off they keep the size Pill gave
    // them. Two of them take 380 + 30 + 380 = 790 of the 860 available.
    auto& headerLayout = balances.AddComponent<HorizontalLayoutGroup>();
    headerLayout.setSpacing(30);
    headerLayout.setChildControlWidth(false);
    headerLayout.setChildControlHeight(false);
    headerLayout.setChildForceExpandWidth(false);
    headerLayout.setChildForceExpandHeight(false);
    Text* txtLe = nullptr;
    Text* txtQbx = nullptr;
    GameObject& lePill = Pill(balances, "BoxLe", kLeIcon, txtLe);
    Pill(balances, "BoxQbx", kQbxIcon, txtQbx);
    auto& setting = MakeIconButton(header, "Setting", 950, 70, 100, AppLook::kIconGear);

    // The card row.
    GameObject& list = Place(root, "BoxListFarm", 0, 240, 1080, 720);
    // Clips the cards that are scrolled past the row's edges; without it they would draw across
    // the rest of the board.
    list.AddComponent<RectMask>();
    auto& scroll = list.AddComponent<ScrollRect>();
    scroll.vertical = false;
    GameObject& content = Place(list, "ContentList", 0, 0, 1080, 720);
    auto& row = content.AddComponent<HorizontalLayoutGroup>();
    row.setSpacing(30);
    // The 27 above and below leave 720 - 54 = 666 for a card, which is where its bottom strip ends
    // (450 + 216). Change these heights together.
    row.setPadding(RectOffset{40, 40, 27, 27});
    row.setChildControlWidth(false);
    row.setChildControlHeight(false);
    row.setChildForceExpandWidth(false);
    row.setChildForceExpandHeight(false);
    auto& fitter = content.AddComponent<ContentSizeFitter>();
    // Lets the content grow with its active cards, which is what gives the scroll its range: three
    // cards of width w need 3w + 2 * 30 + 2 * 40 = 3w + 140. At a fixed 1080 the cards further
    // right could not be reached.
    fitter.setHorizontalFit(FitMode::PreferredSize);
    scroll.setContent(&Rt(content));
    scroll.setViewport(&Rt(list));
    // A fixed set of cards is built once. The returned items are not kept here; the board is given
    // contentList, their parent.
    for (int i = 0; i < kCards; ++i)
        BuildCard(content, i);

    GameObject& empty = Place(root, "BoxListFarmEmpty", 140, 300, 800, 600);
    auto& imgEmpty = AddSprite(Place(empty, "Season", 100, 0, 600, 400), kEmptyBoard);
    AddLabel(Place(empty, "Caption", 0, 420, 800, 80), "Plant your first farm", AppLook::kTitleSize,
             AppLook::kInk, TextAnchor::MiddleCenter, true);
    // Lies over the card row's area, so it starts hidden and is shown in place of the row.
    empty.SetActive(false);

    GameObject& harvestHolder = Place(root, "HarvestAll", 290, 990, 500, 140);
    auto& harvestAll = MakeButton(harvestHolder, "BtnHarvestAll", 0, 0, 500, 140,
                                  ButtonStyle::Orange, "Harvest All");
    harvestHolder.SetActive(false);

    // The rows are stacked by fixed offsets: the cards end at 960, "Harvest All" runs from 990 to
    // 1130, the pager starts at 1160 and the tool bar runs from 1320 to 1540. Making one taller
    // means moving those below it.
    UIPage& pager = BuildPager(root, 240, 1160);

    // The tool bar.
    GameObject& bar = Place(root, "UIFarmTools", 40, 1320, 1000, 220);
    // Five slots of 170 with four gaps of 20 take 930 of the bar's 1000, so centring leaves 35 on
    // each side. A sixth slot would not fit at this size.
    auto& barLayout = bar.AddComponent<HorizontalLayoutGroup>();
    barLayout.setSpacing(20);
    barLayout.setChildAlignment(TextAnchor::MiddleCenter);
    barLayout.setChildControlWidth(false);
    barLayout.setChildControlHeight(false);
    barLayout.setChildForceExpandWidth(false);
    barLayout.setChildForceExpandHeight(false);
    auto& tools = bar.AddComponent<UIFarmTools>();
    tools.layoutGroup = &barLayout;
    // A braced list is evaluated from left to right, so the slots are created, and stand in the
    // row, in the order of their ids: entry 0 holds tool 1 and entry 4 holds tool 5. The delays
    // rise by 0.05 in the same order.
    tools.uiItemArr = {
        &BuildToolSlot(bar, EnumToolId::SmallPot, "farm/tool_small_pot", 0.f),
        &BuildToolSlot(bar, EnumToolId::Pot, "farm/tool_pot", 0.05f),
        &BuildToolSlot(bar, EnumToolId::Water, "farm/tool_water", 0.1f),
        &BuildToolSlot(bar, EnumToolId::Crow, "farm/tool_crow", 0.15f),
        &BuildToolSlot(bar, EnumToolId::GreenHouse, "farm/tool_greenhouse", 0.2f),
    };

    // Three buttons of 300 with gaps of 30 between them and margins of 60 fill the width of 1080.
    auto& newFarm =
        MakeButton(root, "BtnNewFarm", 60, 1620, 300, 130, ButtonStyle::Green, "New Farm");
    auto& filter = MakeButton(root, "BtnFilter", 390, 1620, 300, 130, ButtonStyle::Grey, "Filter");
    auto& totals = MakeButton(root, "BtnFarmed", 720, 1620, 300, 130, ButtonStyle::Grey, "Totals");
    // The last child of the root, so the popup and its dimming draw over the whole board. Build
    // new controls before this line.
    auto& info = BuildFarmedInfo(root);

    auto& board = root.AddComponent<UIScreenFarm>();
    board.scrollItem = &scroll;
    board.boxListFarm = &list;
    board.boxListFarmEmpty = &empty;
    board.imgSeasonEmpty = &imgEmpty;
    board.boxLe = &Rt(lePill);
    // The header's row of balances, not the layout of the cards.
    board.layoutGroup = &headerLayout;
    board.cvGroup = &cvGroup;
    board.rectHeader = &Rt(header);
    board.cvGroupHeader = &cvHeader;
    board.uiPage = &pager;
    board.txtLe = txtLe;
    board.txtQbx = txtQbx;
    board.contentList = &Rt(content);
    board.btnHarvestAll = &harvestAll.gameObject();
    board.uiFarmTools = &tools;

    harvestAll.onClick.AddListener(board, &UIScreenFarm::OnBtnHarvestAll);
    setting.onClick.AddListener(board, &UIScreenFarm::OnBtnSetting);
    newFarm.onClick.AddListener(board, &UIScreenFarm::OnBtnNewFarm);
    filter.onClick.AddListener(board, &UIScreenFarm::OnBtnFilter);
    // Goes straight to the popup; the board has no part in opening it.
    totals.onClick.AddListener(info, &UIBoxInfoFarmed::Show);
    // Each part of the pager may be null, and then its press or edit is simply not connected.
    // OnClick gives the arrows a Button if they have none.
    if (pager.imgBack) OnClick(pager.imgBack->gameObject(), board, &UIScreenFarm::OnBtnBackPage);
    if (pager.imgNext) OnClick(pager.imgNext->gameObject(), board, &UIScreenFarm::OnBtnNextPage);
    if (pager.txtNumPage) pager.txtNumPage->onEndEdit.AddListener(board, &UIScreenFarm::OnPageEnd);
    return board;
}

UIBoxInfoFarmed* FarmedInfoOf(const UIScreenFarm& board) {
    // The board keeps no pointer to the popup, so it is searched for by type. The `true` includes
    // inactive objects, without which the popup could not be found while hidden, the state it is
    // built in.
    return board.gameObject().GetComponentInChildren<UIBoxInfoFarmed>(true);
}

}  // namespace FarmBoardView
