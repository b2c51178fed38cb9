/*
 * Lays out the shop screen and its two popups in code, at fixed coordinates, and connects their
 * buttons to the classes that run them. Each builder creates the objects, adds the component,
 * hands it the parts it will change and adds the click listeners. BuildShopPopups writes its popup
 * into the shop it is given, so BuildShop has to run first; BuildSunBox needs only the canvas.
 * Several lists here run in parallel, so their order and length matter.
 */
#include "farm/shop/ShopView.h"

#include <string>

#include "core/ui/UIToggle.h"
#include "core/ui/UIToggleGroup.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/PopupFrame.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "farm/board/FarmBoardView.h"
#include "farm/shop/UIBuySunBox.h"
#include "farm/shop/UIConfirmBuyTool.h"
#include "farm/shop/UIFrameAnimation.h"
#include "farm/shop/UIItemShopTool.h"
#include "farm/shop/UIScreenShopTools.h"

namespace ShopView {

using namespace AppViews;
using namespace engine::ui;
using TypeShop = UIItemShopTool::TypeShop;

namespace {

constexpr float kFitMin = 20;
constexpr float kRowHeight = 300;

// Indexed by row, so the second picture belongs to article id 2. The size comes from kToolRows:
// raising that without adding a picture leaves a null pointer at the end.
const char* const kToolPictures[kToolRows] = {"farm/tool_small_pot", "farm/tool_pot",
                                              "farm/tool_water", "farm/tool_crow"};
const char* const kSunflowerPictures[kSunflowerRows] = {
    "ui/app/farm/sunflower_sapling", "ui/app/farm/sunflower_mama", "shop/sunbox_1"};
// Same order as kGiftKeys, slot by slot: index 3 is smallPot there and the small pot's picture
// here. Reorder both or neither.
const char* const kGiftPictures[] = {FarmBoardView::kLeIcon, "ui/app/farm/sunflower_sapling",
                                     "farm/tool_water",      "farm/tool_small_pot",
                                     "farm/tool_pot",        "farm/tool_crow"};

// For values filled in after building, such as names and prices. Their length is not known here,
// so the text is fitted to its rect, with kFitMin as the lower bound.
Text& Label(GameObject& parent, const std::string& name, float x, float y, float w, float h,
            float size, engine::Color color, TextAnchor anchor, bool bold = false) {
    auto& text = AddLabel(Place(parent, name, x, y, w, h), "", size, color, anchor, bold);
    text.FitInRect(kFitMin);
    return text;
}

// Builds one article card for either page; kind tells the component which sort it sells. Only the
// picture is set here, while the texts are handed over as references to fill later.
UIItemShopTool& Row(GameObject& page, int index, TypeShop kind, const char* picture) {
    // Cards stand 320 apart, 300 of card and 20 of gap, so row 3 runs from 960 to 1260 inside the
    // 1380-high page. A fifth row would end at 1580, past the page.
    GameObject& row =
        Place(page, "Row" + std::to_string(index), 40, index * (kRowHeight + 20), 1000, kRowHeight);
    AddSprite(row, AppLook::kRowCard);
    auto& group = row.AddComponent<CanvasGroup>();
    auto& image = AddSprite(Place(row, "Picture", 30, 50, 200, 200), picture);
    image.preserveAspect = true;
    auto& name =
        Label(row, "Name", 260, 24, 480, 60, 44, AppLook::kLeafDark, TextAnchor::MiddleLeft, true);
    auto& des = AddLabel(Place(row, "Des", 260, 88, 480, 110), "", 28, AppLook::kInkSoft,
                         TextAnchor::UpperLeft);
    des.setWrap(true);
    AddLabel(Place(row, "UsageCaption", 260, 206, 110, 50), "Uses", 28, AppLook::kMuted,
             TextAnchor::MiddleLeft);
    auto& usage =
        Label(row, "Usage", 360, 206, 110, 50, 32, AppLook::kInk, TextAnchor::MiddleLeft, true);
    AddLabel(Place(row, "DurationCaption", 480, 206, 130, 50), "Lasts", 28, AppLook::kMuted,
             TextAnchor::MiddleLeft);
    auto& duration =
        Label(row, "Duration", 570, 206, 170, 50, 32, AppLook::kInk, TextAnchor::MiddleLeft, true);
    GameObject& price = Place(row, "Price", 760, 40, 220, 80);
    AddSprite(Place(price, "Icon", 0, 10, 60, 60), FarmBoardView::kLeIcon);
    auto& txtPrice =
        Label(price, "Text", 66, 0, 154, 80, 38, AppLook::kSun, TextAnchor::MiddleLeft, true);
    auto& buy = MakeButton(row, "BtnBuy", 770, 160, 200, 110, ButtonStyle::Orange, "Buy");

    auto& item = row.AddComponent<UIItemShopTool>();
    item.rectBox = &Rt(row);
    item.cvGroupBox = &group;
    item.typeShop = kind;
    item.imgTool = &image;
    item.txtName = &name;
    item.txtDes = &des;
    item.txtUsage = &usage;
    item.txtDuration = &duration;
    item.txtPriceLe = &txtPrice;
    buy.onClick.AddListener(item, &UIItemShopTool::OnBtnBuy);
    return item;
}

// This tab has no article rows and no component of its own, just a fixed panel; BuildShop passes
// the page on as tabMarketLE.
GameObject& MarketPage(GameObject& root) {
    GameObject& page = Place(root, "TabMarketLE", 0, 380, 1080, 1380);
    GameObject& panel = Place(page, "ComingSoon", 140, 160, 800, 760);
    AddSprite(panel, AppLook::kRowCard);
    AddSprite(Place(panel, "Picture", 200, 60, 400, 400), kComingSoon);
    AddLabel(Place(panel, "Title", 0, 500, 800, 90), "LE Market", AppLook::kTitleSize,
             AppLook::kLeafDark, TextAnchor::MiddleCenter, true);
    AddLabel(Place(panel, "Text", 0, 600, 800, 80), "Coming Soon !", AppLook::kBodySize,
             AppLook::kInkSoft, TextAnchor::MiddleCenter, true);
    return page;
}

}  // namespace

UIScreenShopTools& BuildShop(GameObject& canvas) {
    GameObject& root = Stretch(canvas, "UIScreenShopTools");
    root.SetActive(false);
    GameObject& background = Stretch(root, "Background");
    AddSprite(background, AppLook::kBackground);
    AddClouds(background);

    GameObject& header = Place(root, "Header", 0, 0, 1080, 200);
    auto& cvHeader = header.AddComponent<CanvasGroup>();
    auto& back = MakeIconButton(header, "BtnBack", 30, 70, 100, AppLook::kArrowBack);
    GameObject& lePill = Place(header, "BoxLe", 160, 60, 380, 100);
    AddSprite(lePill, FarmBoardView::kHeaderBar);
    AddSprite(Place(lePill, "Icon", 14, 10, 80, 80), FarmBoardView::kLeIcon);
    auto& txtLe =
        Label(lePill, "Text", 104, 0, 260, 100, 46, AppLook::kInk, TextAnchor::MiddleLeft, true);
    txtLe.setText("0");
    auto& setting = MakeIconButton(header, "Setting", 950, 70, 100, AppLook::kIconGear);

    auto& tabs = BuildTabs(root, 40, 230, 1000, {"Tools", "Sunflowers", "LE Market"});

    GameObject& tools = Place(root, "TabTool", 0, 380, 1080, 1380);
    GameObject& sunflowers = Place(root, "TabSunflower", 0, 380, 1080, 1380);
    GameObject& market = MarketPage(root);

    auto& shop = root.AddComponent<UIScreenShopTools>();
    // Rows are added in index order, so position i in either list is row i on its page.
    for (int i = 0; i < kToolRows; ++i)
        shop.uiItemShopToolList.emplace_back(&Row(tools, i, TypeShop::Tool, kToolPictures[i]));
    for (int i = 0; i < kSunflowerRows; ++i) {
        shop.uiItemShopSunFlowerList.emplace_back(
            &Row(sunflowers, i, TypeShop::Sunflower, kSunflowerPictures[i]));
    }
    shop.txtLe = &txtLe;
    shop.rectHeader = &Rt(header);
    shop.cvGroupHeader = &cvHeader;
    shop.tabTool = &tools;
    shop.tabSunflower = &sunflowers;
    shop.tabMarketLE = &market;
    shop.toggleShop = tabs.toggles.front().get();
    for (std::size_t i = 0; i < tabs.toggles.size(); ++i) {
        auto* button = tabs.toggles[i]->gameObject().GetComponent<Button>();
        // The lambda keeps its own copy, because a click comes after the loop has ended and i is
        // gone. The second tab, Sunflowers, calls OnBtnToggle(1).
        const int value = static_cast<int>(i);
        button->onClick.AddListener(
            shop, [value](UIScreenShopTools& screen) { screen.OnBtnToggle(value); });
    }
    back.onClick.AddListener(shop, &UIScreenShopTools::OnBtnBack);
    setting.onClick.AddListener(shop, &UIScreenShopTools::OnBtnSetting);
    return shop;
}

void BuildShopPopups(GameObject& canvas, UIScreenShopTools& shop) {
    PopupFrame frame;
    // MakePopup fills in frame, so its content and close button can be used only after this call.
    auto& popup = MakePopup<UIConfirmBuyTool>(canvas, "UIConfirmBuyTool", 860, 900, "Buy", frame);
    GameObject& content = *frame.content;
    // UIConfirmBuyTool::Show gives the picture its sprite's native size and a scale of 1.2 or 0.4,
    // so its size varies. Centring it in a fixed holder keeps it in place whatever the article.
    GameObject& pictureHolder = Place(content, "PictureHolder", 274, 10, 200, 200);
    GameObject& picture = Centered(pictureHolder, "Picture", 200, 200);
    auto& image = AddSprite(picture, "farm/tool_pot");
    auto& name = Label(content, "Name", 0, 230, 748, 70, AppLook::kTitleSize, AppLook::kLeafDark,
                       TextAnchor::MiddleCenter, true);
    GameObject& price = Place(content, "Price", 214, 310, 320, 80);
    AddSprite(Place(price, "Icon", 0, 10, 60, 60), FarmBoardView::kLeIcon);
    auto& txtPrice =
        Label(price, "Text", 70, 0, 250, 80, 44, AppLook::kSun, TextAnchor::MiddleLeft, true);
    // The stepper is centred in a width of 748: minus spans 134 to 254, the number 274 to 474 and
    // plus 494 to 614, which leaves 134 on the right.
    auto& sub = MakeButton(content, "BtnSub", 134, 420, 120, 120, ButtonStyle::Grey, "-");
    GameObject& num = Place(content, "Num", 274, 420, 200, 120);
    AddSprite(num, AppLook::kPageField);
    auto& txtNum =
        AddLabel(Stretch(num, "Text"), "1", 52, AppLook::kLeafDark, TextAnchor::MiddleCenter, true);
    auto& add = MakeButton(content, "BtnAdd", 494, 420, 120, 120, ButtonStyle::Green, "+");
    auto& confirm =
        MakeButton(content, "BtnConfirm", 174, 580, 400, 130, ButtonStyle::Orange, "Buy");

    popup.txtName = &name;
    popup.imgTool = &image;
    // The popup gets the whole button objects, because it switches a button off when no step that
    // way is allowed.
    popup.imgAdd = &add.gameObject();
    popup.imgSub = &sub.gameObject();
    popup.txtPriceLe = &txtPrice;
    popup.txtNum = &txtNum;
    add.onClick.AddListener(popup, &UIConfirmBuyTool::OnBtnAddNum);
    sub.onClick.AddListener(popup, &UIConfirmBuyTool::OnBtnSubNum);
    confirm.onClick.AddListener(popup, &UIConfirmBuyTool::OnBtnConfirm);
    frame.close->onClick.AddListener(popup, &UIConfirmBuyTool::OnBtnClose);
    shop.uiConfirmBuyTool = &popup;
}

UIBuySunBox& BuildSunBox(GameObject& canvas) {
    PopupFrame frame;
    auto& popup = MakePopup<UIBuySunBox>(canvas, "UIBuySunBox", 860, 1100, "Sun Box", frame);
    GameObject& content = *frame.content;

    GameObject& gift = Place(content, "Gift", 174, 100, 400, 400);
    auto& giftImage = AddSprite(gift, kSunBoxFrames[0]);
    auto& animation = gift.AddComponent<UIFrameAnimation>();
    animation.image = &giftImage;
    // Shakes for the 2.2 s before it opens.
    for (int i = 0; i < 11; ++i)
        animation.frames.push_back(SpriteAt(kSunBoxFrames[i % 4]));
    // Eleven frames of 0.2 s make up the 2.2 s of UIBuySunBox::kOpenSeconds, so change them
    // together. The index i % 4 repeats the four-frame cycle, and the run ends on its third frame.
    animation.frameSeconds = 0.2f;

    GameObject& open = Stretch(content, "Open");
    AddSprite(Place(open, "Box", 224, 0, 300, 300), kSunBoxOpen);
    // The gifts found pack from the top, three to a row.
    GameObject& list = Place(open, "GiftList", 24, 320, 700, 440);
    // Three cells of 220 and two gaps of 20 fill the list's width of 700; two rows of 210 and one
    // gap fill its height of 440. Six slots fit exactly.
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.setCellSize({220, 210});
    grid.setSpacing({20, 20});
    grid.setChildAlignment(TextAnchor::UpperCenter);
    // Six is the length of both kGiftKeys and kGiftPictures, which the loop indexes together. A
    // new gift needs an entry in each and a higher count here.
    for (int i = 0; i < 6; ++i) {
        GameObject& slot = CreateUiObject(kGiftKeys[i], &list);
        AddSprite(slot, AppLook::kRowCard);
        auto& group = slot.AddComponent<CanvasGroup>();
        AddSprite(Place(slot, "Icon", 50, 10, 120, 120), kGiftPictures[i]);
        auto& amount = AddLabel(Place(slot, "Amount", 0, 136, 220, 64), "", 40, AppLook::kLeafDark,
                                TextAnchor::MiddleCenter, true);
        slot.SetActive(false);
        // The four lists must grow together, since UIBuySunBox::Opening uses one index for a
        // slot's object, rect, group and text. Leaving one out would pair later slots with the
        // wrong parts.
        popup.giftList.emplace_back(&slot);
        popup.rectGiftList.emplace_back(&Rt(slot));
        popup.cvGroupGiftList.emplace_back(&group);
        popup.txtGiftList.emplace_back(&amount);
    }
    auto& claim = MakeButton(open, "BtnClaim", 174, 780, 400, 130, ButtonStyle::Green, "Claim");
    open.SetActive(false);

    popup.skeGift = &animation;
    popup.rectGift = &Rt(gift);
    popup.rectOpen = &Rt(open);
    claim.onClick.AddListener(popup, &UIBuySunBox::OnBtnClaim);
    // The close button takes the same path as Claim, so the after-closing action runs whichever
    // button is used.
    frame.close->onClick.AddListener(popup, &UIBuySunBox::OnBtnClaim);
    return popup;
}

}  // namespace ShopView
