/*
 * Builds the marketplace screen: tabs, a vertical scrolling list, and one row template each for
 * lands and plants. The templates are laid out once, with empty texts and placeholder pictures,
 * and their parts are handed to the UIItemLand and UIItemPlant components. The list starts empty,
 * and UIScreenMarketplace receives the templates, the list content and the tab clicks.
 */
#include "farm/market/ListingViews.h"

#include <string>

#include "core/ui/UIToggle.h"
#include "core/ui/UIToggleGroup.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "farm/market/MarketScreenFrame.h"
#include "farm/market/UIItemLand.h"
#include "farm/market/UIItemPlant.h"
#include "farm/market/UIScreenMarketplace.h"

namespace ListingViews {

using namespace AppViews;
using namespace engine::ui;

namespace {

// The width equals that of the list view, so a row fills it from edge to edge.
constexpr float kRowW = 1000;
constexpr float kRowH = 300;

Text& Label(GameObject& parent, const std::string& name, float x, float y, float w, float h,
            float size, engine::Color color, TextAnchor anchor = TextAnchor::MiddleLeft,
            bool bold = false) {
    auto& text = AddLabel(Place(parent, name, x, y, w, h), "", size, color, anchor, bold);
    // Offers come from the server: their texts are shown as they are, never as markup.
    text.setRichText(false);
    text.FitInRect(18);
    return text;
}

// A row grows about its centre.
GameObject& RowObject(GameObject& parent, const std::string& name) {
    GameObject& row = CreateUiObject(name, &parent);
    // The list's layout group does not control the size of its children, so this size is what it
    // stacks.
    Rt(row).setSizeDelta({kRowW, kRowH});
    Rt(row).setPivot({0.5f, 0.5f});
    AddSprite(row, AppLook::kRowCard);
    return row;
}

// A stat: its caption over its value, in a holder that a row can hide.
Text& Stat(GameObject& parent, const std::string& name, float x, const std::string& caption) {
    // Caption and value take 40 and 56 of the 100 height. Only the value text is returned, and the
    // holder is the parent of its object.
    GameObject& holder = Place(parent, name, x, 0, 110, 100);
    AddLabel(Place(holder, "Caption", 0, 0, 110, 40), caption, 24, AppLook::kMuted,
             TextAnchor::MiddleCenter);
    auto& value = AddLabel(Place(holder, "Value", 0, 40, 110, 56), "", 32, AppLook::kInk,
                           TextAnchor::MiddleCenter, true);
    value.setRichText(false);
    return value;
}

UIItemLand& LandTemplate(GameObject& parent) {
    GameObject& row = RowObject(parent, "PrefabLand");
    auto& rarity = AddSprite(Place(row, "Rarity", 30, 40, 220, 220), "ui/app/rarity/common");
    // The land picture lies over the rarity frame and ignores the pointer, so it does not block
    // what is beneath it.
    AddSprite(Place(row, "Land", 55, 80, 170, 140), "ui/app/farm/land_green").raycastTarget = false;
    auto& id = Label(row, "Id", 280, 24, 420, 56, 40, AppLook::kInk, TextAnchor::MiddleLeft, true);
    auto& location =
        Label(row, "Location", 700, 24, 270, 56, 34, AppLook::kInkSoft, TextAnchor::MiddleRight);
    GameObject& types = Place(row, "ContentType", 280, 96, 690, 70);
    // The layout places the icons at their own width. Nine icons of 64 with 8 between them need 9
    // * 64 + 8 * 8 = 640, which fits the 690 wide holder.
    auto& typesLayout = types.AddComponent<HorizontalLayoutGroup>();
    typesLayout.setChildControlWidth(false);
    typesLayout.setChildForceExpandWidth(false);
    typesLayout.setSpacing(8);
    // The icon template hangs on the row and not on the layout holder, so it takes up no place
    // among the icons there, and it stays inactive.
    GameObject& icon = Place(row, "PrefabType", 0, 0, 64, 64);
    AddSprite(icon, "ui/app/elements/fire");
    icon.SetActive(false);
    AddLabel(Place(row, "PlantsCaption", 280, 180, 130, 50), "Plants", 28, AppLook::kMuted,
             TextAnchor::MiddleLeft);
    auto& plants =
        Label(row, "Plants", 410, 180, 90, 50, 34, AppLook::kInk, TextAnchor::MiddleLeft, true);
    AddLabel(Place(row, "MotherCaption", 510, 180, 200, 50), "Mother trees", 28, AppLook::kMuted,
             TextAnchor::MiddleLeft);
    auto& mother =
        Label(row, "MotherTree", 710, 180, 80, 50, 34, AppLook::kInk, TextAnchor::MiddleLeft, true);
    AddSprite(Place(row, "LeIcon", 280, 236, 48, 48), "farm/le_icon");
    auto& price =
        Label(row, "Price", 336, 232, 400, 56, 38, AppLook::kSun, TextAnchor::MiddleLeft, true);
    auto& time =
        Label(row, "Time", 740, 232, 230, 56, 28, AppLook::kMuted, TextAnchor::MiddleRight);

    auto& land = row.AddComponent<UIItemLand>();
    land.txtId = &id;
    land.txtLocation = &location;
    land.txtPrice = &price;
    land.txtPlants = &plants;
    land.txtMotherTree = &mother;
    land.txtTime = &time;
    land.imgRarity = &rarity;
    // The icon template and the holder go to the row as a pair: one is what to copy, the other is
    // where the icons belong.
    land.prefabType = &icon;
    land.contentType = &Rt(types);
    return land;
}

UIItemPlant& PlantTemplate(GameObject& parent) {
    GameObject& row = RowObject(parent, "PrefabPlant");
    auto& rarity = AddSprite(Place(row, "Rarity", 30, 40, 220, 220), "ui/app/rarity/common");
    GameObject& box = Centered(rarity.gameObject(), "BoxPlant", 200, 200);
    // The picture box starts flat and fully transparent. Both its vertical scale and its alpha
    // have to rise before the plant can be seen, which is why the row receives the transform as
    // well as the canvas group.
    Rt(box).setLocalScale({1, 0, 1});
    auto& boxGroup = box.AddComponent<CanvasGroup>();
    boxGroup.setAlpha(0);
    // This image has no sprite yet. Keeping the aspect lets pictures of any proportions fit the
    // 180 square without being stretched.
    auto& picture = Centered(box, "Plant", 180, 180).AddComponent<Image>();
    picture.preserveAspect = true;
    auto& type = AddSprite(Place(row, "Type", 280, 24, 60, 60), "ui/app/elements/fire");
    auto& id = Label(row, "Id", 350, 24, 360, 60, 38, AppLook::kInk, TextAnchor::MiddleLeft, true);
    auto& le =
        Label(row, "Le", 720, 24, 250, 60, 32, AppLook::kLeafDark, TextAnchor::MiddleRight, true);
    // The stats row ends at the row's right edge whatever the length of its numbers.
    GameObject& stats = Place(row, "ContentAtk", 328, 100, 660, 100);
    auto& statsLayout = stats.AddComponent<HorizontalLayoutGroup>();
    // With width control and expansion off, each stat keeps its 110, and six of them fill the 660
    // wide holder exactly. The holder starts at 328 and ends at 988, within the row's 1000. A
    // wider stat or a seventh one would run over the edge.
    statsLayout.setChildControlWidth(false);
    statsLayout.setChildForceExpandWidth(false);
    // Every stat passes 0 for x because the layout group sets the position; the order of these
    // calls is the order from left to right.
    auto& atk = Stat(stats, "Atk", 0, "Atk");
    auto& atkHp = Stat(stats, "AtkHp", 0, "Hp loss");
    auto& magic = Stat(stats, "Magic", 0, "Magic");
    auto& pure = Stat(stats, "Pure", 0, "Pure");
    auto& def = Stat(stats, "Def", 0, "Def");
    auto& hp = Stat(stats, "Hp", 0, "Hp");
    AddSprite(Place(row, "LeIcon", 280, 236, 48, 48), "farm/le_icon");
    auto& price =
        Label(row, "Price", 336, 232, 400, 56, 38, AppLook::kSun, TextAnchor::MiddleLeft, true);
    auto& time =
        Label(row, "Time", 740, 232, 230, 56, 28, AppLook::kMuted, TextAnchor::MiddleRight);

    auto& plant = row.AddComponent<UIItemPlant>();
    // The group fades the box and the transform scales it; both belong to the same object inside
    // the rarity frame.
    plant.cvGroupPlant = &boxGroup;
    plant.boxPlant = &Rt(box);
    plant.contentAtk = &Rt(stats);
    plant.txtAtk = &atk;
    plant.txtAtk_Hp = &atkHp;
    plant.txtMagic = &magic;
    plant.txtPure = &pure;
    plant.txtDef = &def;
    plant.txtHp = &hp;
    plant.txtId = &id;
    plant.txtLe = &le;
    plant.txtPrice = &price;
    plant.txtTime = &time;
    plant.imgType = &type;
    plant.imgPlant = &picture;
    plant.imgRarity = &rarity;
    return plant;
}

}  // namespace

UIScreenMarketplace& BuildMarketplace(GameObject& canvas) {
    const auto frame = MarketViews::MakeScreenFrame(canvas, "UIScreenMarketplace", "Marketplace");
    GameObject& screen = *frame.screen;
    Button& back = *frame.back;
    // The order of the captions fixes the tab numbers used below: 0 is lands, 1 is plants and 2 is
    // mother trees.
    UIToggleGroup& tabs = BuildTabs(screen, 40, 160, 1000, {"Lands", "Plants", "Mother trees"});

    GameObject& view = Place(screen, "ListView", 40, 310, 1000, 1560);
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    // Rows are as wide as the view, so only vertical scrolling is of use.
    scroll.horizontal = false;
    // The height of 10 is only a start value, since the fitter below sets it from the rows. Three
    // rows give 3 * 300 + 2 * 20 = 940; five give 1580, the first count that exceeds the 1560 high
    // view and needs scrolling.
    GameObject& content = Place(view, "Content", 0, 0, 1000, 10);
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    // Height control and expansion stay off so that rows keep their 300 and are not stretched to
    // fill the list.
    layout.setChildControlHeight(false);
    layout.setChildControlWidth(false);
    layout.setChildForceExpandHeight(false);
    layout.setSpacing(20);
    content.AddComponent<ContentSizeFitter>().setVerticalFit(FitMode::PreferredSize);
    scroll.setContent(&Rt(content));

    // Keeping the templates out of the list content means they add nothing to its height.
    GameObject& templates = Place(screen, "Templates", 0, 0, 10, 10);
    UIItemLand& land = LandTemplate(templates);
    UIItemPlant& plant = PlantTemplate(templates);
    // Both templates are switched off once they are complete, so they never show as rows of their
    // own.
    land.gameObject().SetActive(false);
    plant.gameObject().SetActive(false);

    auto& marketplace = screen.AddComponent<UIScreenMarketplace>();
    marketplace.prefabLands = &land.gameObject();
    marketplace.prefabPlants = &plant.gameObject();
    marketplace.contentList = &Rt(content);
    // The test for an empty list comes first because front() on an empty vector is undefined.
    marketplace.toggleLand = tabs.toggles.empty() ? nullptr : tabs.toggles.front().get();
    for (std::size_t i = 0; i < tabs.toggles.size(); ++i) {
        auto* button = tabs.toggles[i]->gameObject().GetComponent<Button>();
        // The listener captures this copy by value, since the loop counter is gone by the time a
        // tab is clicked. Capturing the counter by reference would leave it dangling.
        const int tab = static_cast<int>(i);
        if (button) {
            button->onClick.AddListener(
                marketplace, [tab](UIScreenMarketplace& self) { self.OnBtnToggle(tab); });
        }
    }
    back.onClick.AddListener(marketplace, &UIScreenMarketplace::OnBtnBack);
    return marketplace;
}

}  // namespace ListingViews
