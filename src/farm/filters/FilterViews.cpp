/*
 * Builds the plant filter popup object by object and leaves it wired: a grid of toggle rows for
 * elements, another for rarities, an input field, and the clear, save and close buttons. Each grid
 * makes its rows in value order through MakeFilterRow and keeps them in its filter's items. The
 * rows get only captions here; their values and toggle bindings come when the filter's InitData
 * runs.
 */
#include "farm/filters/FilterViews.h"

#include "core/foundation/NFT_Type.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/PopupFrame.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/input_field/InputField.h"
#include "farm/filters/SingleFilter.h"
#include "farm/filters/UIFilterPopup.h"
#include "farm/market/Rarity.h"

namespace FilterViews {

using namespace AppViews;
using namespace engine::ui;
using Dravik::Filter::FilterItem;
using Dravik::Filter::SingleFilter;
using Dravik::Tessel::UIFilterPopup;

namespace {

constexpr const char* kCheckbox = "ui/checkbox";
constexpr const char* kCheckmark = "ui/checkmark";

// A list host object with its rows side by side, `columns` to a line.
template <class E>
SingleFilter& RowGrid(GameObject& parent, const std::string& name, float y, int columns, float rowW,
                      bool withIcon) {
    GameObject& host = Place(parent, name, 0, y, 880, 10);
    // The group goes on before the filter, whose Awake looks for it on this same object.
    host.AddComponent<ToggleGroup>();
    auto& filter = host.AddComponent<SingleFilter>();
    filter.MultipleChoose = true;
    filter.allowSwitchOff = true;
    int i = 0;
    for (const auto& value : Dravik::Filter::AllValues<E>()) {
        // Three columns of 280 start at 0, 300 and 600 and end at 880, the host's width; two of
        // 430 start at 0 and 450 and end there too. A new column count needs a row width that
        // keeps this sum.
        const float x = static_cast<float>(i % columns) * (rowW + 20);
        // The integer division picks the line: with three columns, item 4 gives 1, so it sits at
        // 120, which leaves 16 below a row 104 high.
        const float rowY = static_cast<float>(i / columns) * 120;
        filter.items.emplace_back(&MakeFilterRow(host, std::string(value.name), x, rowY, rowW, 104,
                                                 std::string(value.name), withIcon));
        ++i;
    }
    return filter;
}

Text& Heading(GameObject& parent, const std::string& name, float y, const std::string& text) {
    return AddLabel(Place(parent, name, 0, y, 880, 60), text, AppLook::kBodySize, AppLook::kInk,
                    TextAnchor::MiddleLeft, true);
}

}  // namespace

FilterItem& MakeFilterRow(GameObject& parent, const std::string& name, float x, float y, float w,
                          float h, const std::string& caption, bool withIcon) {
    GameObject& row = Place(parent, name, x, y, w, h);
    // Wired before it wakes.
    const bool active = row.activeSelf();
    // FilterItem's Awake asks for the toggle, which is assigned only near the end, so the row
    // stays inactive until then.
    row.SetActive(false);
    auto& face = AddSprite(row, AppLook::kRowCard);
    Image* icon = nullptr;
    float textX = 20;
    if (withIcon) {
        GameObject& iconObject = Place(row, "Icon", 14, (h - 72) / 2, 72, 72);
        icon = &iconObject.AddComponent<Image>();
        // The picture must not take presses meant for the row's face behind it; the check box and
        // its mark are set the same way.
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        textX = 96;
    }
    const float box = 56;
    // In a 280 wide row with a picture the caption gets 280 - 96 - 56 - 24 = 104 and ends at 200,
    // 8 short of the check box at 208.
    auto& label = AddLabel(Place(row, "Text", textX, 0, w - textX - box - 24, h), caption, 32,
                           AppLook::kInk, TextAnchor::MiddleLeft, true);
    label.FitInRect(20);
    GameObject& check = Place(row, "Check", w - box - 16, (h - box) / 2, box, box);
    AddSprite(check, kCheckbox).raycastTarget = false;
    auto& mark = AddSprite(Stretch(check, "Mark", 6, 6, 6, 6), kCheckmark, AppLook::kLeaf);
    mark.raycastTarget = false;

    auto& toggle = row.AddComponent<Toggle>();
    toggle.setTargetGraphic(&face);
    toggle.setGraphic(&mark);
    toggle.toggleTransition = ToggleTransition::None;
    // Sets the starting state without raising a change.
    toggle.SetIsOnWithoutNotify(false);
    AddPressFeedback(toggle);

    auto& item = row.AddComponent<FilterItem>();
    item.txtView = &label;
    item.imgView = icon;
    item.toggle = &toggle;
    // Puts back the state the row had when placed, now that its references are set.
    row.SetActive(active);
    return item;
}

UIFilterPopup& BuildFilterPopup(GameObject& canvas,
                                std::shared_ptr<Dravik::Tessel::MarketLeDisplayConfig> display) {
    PopupFrame frame;
    auto& popup = MakePopup<UIFilterPopup>(canvas, "UIPopupFilter", 1000, 1360, "Filter", frame);
    GameObject& content = *frame.content;

    Heading(content, "TitleElement", 10, "Element");
    // Three lines of rows fit above the next heading: the last ends at 80 + 240 + 104 = 424, under
    // 460. A tenth element would start a fourth line at 440 and overlap it.
    auto& types = RowGrid<NFT_Type>(content, "TypeFilter", 80, 3, 280, true);
    Heading(content, "TitleRarity", 460, "Rarity");
    // Two lines fit here, ending at 530 + 120 + 104 = 754, under 790, so a fifth rarity would need
    // the parts below moved down.
    auto& rarities = RowGrid<Dravik::Tessel::Rarity>(content, "RarityFilter", 530, 2, 430, true);
    Heading(content, "TitleId", 790, "Plant ID");

    GameObject& field = Place(content, "IdFilter", 0, 860, 880, 110);
    AddSprite(field, AppLook::kPageField);
    auto& fieldText = AddLabel(Stretch(field, "Text", 24, 8, 24, 8), "", AppLook::kBodySize,
                               AppLook::kInk, TextAnchor::MiddleLeft, true);
    auto& hint = AddLabel(Stretch(field, "Placeholder", 24, 8, 24, 8), "Plant id",
                          AppLook::kBodySize, AppLook::kMuted, TextAnchor::MiddleLeft);
    auto& input = field.AddComponent<InputField>();
    input.setTextComponent(&fieldText);
    input.setPlaceholder(&hint);
    input.setContentType(ContentType::IntegerNumber);
    input.setCharacterLimit(20);

    Button& clear = MakeButton(content, "BtnClear", 40, 1020, 380, 120, ButtonStyle::Grey, "Clear");
    Button& save = MakeButton(content, "BtnSave", 460, 1020, 380, 120, ButtonStyle::Green, "Save");

    popup.displayConfig = std::move(display);
    // The popup gets its widgets before the buttons are connected, so a press finds them in place.
    popup.typeFilter = &types;
    popup.rarityFilter = &rarities;
    popup.idFilter = &input;
    save.onClick.AddListener(popup, &UIFilterPopup::OnBtnSave);
    clear.onClick.AddListener(popup, &UIFilterPopup::OnBtnClear);
    frame.close->onClick.AddListener(popup, &UIFilterPopup::Hide);
    return popup;
}

}  // namespace FilterViews
