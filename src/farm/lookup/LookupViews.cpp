/*
 * Builds the lookup screen from the top down: coordinate fields, a masked scrolling grid, two cell
 * templates and the land popup, and then the UIScreenModeThue component that ties them together.
 * The grid is left empty here; its settings have to agree with the order in which
 * UIScreenModeThue::CreateMap adds cells. Controls are wired last, once the component that
 * receives their events exists.
 */
#include "farm/lookup/LookupViews.h"

#include <string>

#include "core/ui/views/AppLook.h"
#include "core/ui/views/PopupFrame.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/input_field/InputField.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/scroll/ScrollRect.h"
#include "farm/lookup/UIItemLandVisit.h"
#include "farm/lookup/UIScreenModeThue.h"
#include "farm/market/MarketScreenFrame.h"

namespace LookupViews {

using namespace AppViews;
using namespace engine::ui;

namespace {

constexpr float kCell = 58;
constexpr float kGap = 4;
// This must equal the number of steps CreateMap takes along one axis: -16 to 16 is 33. With
// another count the grid would break its columns in the wrong places and cells would no longer sit
// at their coordinates.
constexpr int kSide = 33;
constexpr const char* kCellSprite = "ui/lookup/cell";
constexpr const char* kCentreSprite = "ui/lookup/cell_centre";

// The caption takes 70 units and the field the next 200, so one pair spans 270. The second pair
// starts at 290, which leaves a gap of 20.
InputField& CoordinateField(GameObject& parent, const std::string& name, float x,
                            const std::string& caption) {
    AddLabel(Place(parent, name + "Caption", x, 0, 70, 110), caption, AppLook::kBodySize,
             AppLook::kInk, TextAnchor::MiddleCenter, true);
    GameObject& field = Place(parent, name, x + 70, 0, 200, 110);
    AddSprite(field, AppLook::kPageField);
    auto& text = AddLabel(Stretch(field, "Text", 16, 8, 16, 8), "", 44, AppLook::kLeafDark,
                          TextAnchor::MiddleCenter, true);
    auto& input = field.AddComponent<InputField>();
    input.setTextComponent(&text);
    input.setContentType(ContentType::IntegerNumber);
    // Six characters still admit numbers far off the map, such as 999999 or -99999, so this limit
    // does not replace the range checks in UIScreenModeThue.
    input.setCharacterLimit(6);
    return input;
}

GameObject& CellTemplate(GameObject& parent, const std::string& name, const char* sprite) {
    GameObject& cell = Place(parent, name, 0, 0, kCell, kCell);
    auto& face = AddSprite(cell, sprite);
    auto& button = cell.AddComponent<Button>();
    button.setTargetGraphic(&face);
    // The template stays inactive so that it is not shown itself; CreateMap activates each copy it
    // makes.
    cell.SetActive(false);
    return cell;
}

Text& PopupLabel(GameObject& parent, const std::string& name, float x, float y, float w,
                 const std::string& text, engine::Color color, bool bold = false) {
    auto& label =
        AddLabel(Place(parent, name, x, y, w, 60), text, 36, color, TextAnchor::MiddleLeft, bold);
    // The owner and the other texts come from the server: never read as markup.
    label.setRichText(false);
    label.FitInRect(20);
    return label;
}

// The texts start empty and the pictures hold placeholder sprites, since UIItemLandVisit::Init
// fills them for each land. The same popup object is used again for every land picked.
UIItemLandVisit& BuildLandPopup(GameObject& canvas) {
    PopupFrame frame;
    auto& popup = MakePopup<UIItemLandVisit>(canvas, "UIItemLandVisit", 900, 900, "Land", frame);
    GameObject& content = *frame.content;
    auto& rarity = AddSprite(Place(content, "Rarity", 20, 20, 220, 220), "ui/app/rarity/common");
    AddSprite(Place(content, "Land", 45, 60, 170, 140), "ui/app/farm/land_green").raycastTarget =
        false;
    auto& id = PopupLabel(content, "Id", 270, 20, 500, "", AppLook::kInk, true);
    PopupLabel(content, "OwnerCaption", 270, 90, 150, "Owner", AppLook::kMuted);
    auto& owner = PopupLabel(content, "Owner", 420, 90, 360, "", AppLook::kInk);
    PopupLabel(content, "LocationCaption", 270, 160, 150, "Location", AppLook::kMuted);
    auto& location = PopupLabel(content, "Location", 420, 160, 360, "", AppLook::kInk, true);
    GameObject& types = Place(content, "Types", 20, 280, 760, 80);
    std::vector<engine::Ref<Image>> slots;
    // Nine slots match the nine words in UIItemLandVisit::kElements; with fewer, UpdateTypes would
    // drop the last elements of a land that has them all. A step of 84 leaves 8 between the 76
    // wide icons, and the last one ends at 8 * 84 + 76 = 748, inside the 760 wide holder.
    for (int i = 0; i < 9; ++i) {
        auto& slot = AddSprite(Place(types, "Type" + std::to_string(i), 84.f * float(i), 0, 76, 76),
                               "ui/app/elements/fire");
        slot.gameObject().SetActive(false);
        slots.emplace_back(&slot);
    }
    PopupLabel(content, "PlantsCaption", 20, 390, 200, "Plants", AppLook::kMuted);
    auto& plants = PopupLabel(content, "Plants", 220, 390, 160, "", AppLook::kInk, true);
    PopupLabel(content, "MotherCaption", 400, 390, 240, "Mother trees", AppLook::kMuted);
    auto& mother = PopupLabel(content, "MotherTree", 640, 390, 140, "", AppLook::kInk, true);
    Button& visit =
        MakeButton(content, "BtnVisit", 200, 520, 390, 120, ButtonStyle::Green, "Visit");

    popup.btnVisit = &visit.gameObject();
    // The order of the slots is the order in which UpdateTypes fills them, from left to right.
    popup.typeList = std::move(slots);
    popup.txtId = &id;
    popup.txtOwnerId = &owner;
    popup.txtLocation = &location;
    popup.txtPlants = &plants;
    popup.txtMotherTree = &mother;
    popup.imgRarity = &rarity;
    visit.onClick.AddListener(popup, &UIItemLandVisit::OnBtnVi);
    frame.close->onClick.AddListener(popup, &UIItemLandVisit::OnBtnHide);
    return popup;
}

}  // namespace

UIScreenModeThue& BuildLookupMap(GameObject& canvas) {
    const auto frame = MarketViews::MakeScreenFrame(canvas, "UIScreenModeThue", "World map");
    GameObject& screen = *frame.screen;
    Button& back = *frame.back;

    GameObject& fields = Place(screen, "Fields", 40, 170, 1000, 110);
    auto& x = CoordinateField(fields, "InputX", 0, "X");
    auto& y = CoordinateField(fields, "InputY", 290, "Y");
    Button& apply = MakeButton(fields, "BtnApply", 620, 0, 360, 110, ButtonStyle::Green, "Apply");

    // x runs left to right and y bottom to top: each column of 33 cells holds one x.
    const float side = kSide * kCell + (kSide - 1) * kGap;
    GameObject& view = Place(screen, "MapView", 40, 320, 1000, 1560);
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    // The side is 33 * 58 + 32 * 4 = 2042, so the content overhangs the 1000 by 1560 view by 1042
    // across and 482 down. Half of each gives the opening offset of -521 and 241.
    GameObject& content = Place(view, "Content", 0, 0, side, side);
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.setCellSize({kCell, kCell});
    grid.setSpacing({kGap, kGap});
    // A fixed row count, the vertical axis and the lower left corner together fill one column
    // upwards before moving right. CreateMap loops over y inside x to match: the first cell is
    // -16,-16, the 34th is -15,-16, and 0,0 lands in the middle. Changing either side alone would
    // put cells at the wrong coordinates.
    grid.setConstraint(GridConstraint::FixedRowCount);
    grid.setConstraintCount(kSide);
    grid.setStartAxis(GridAxis::Vertical);
    grid.setStartCorner(GridCorner::LowerLeft);
    scroll.setContent(&Rt(content));
    // The map opens on its centre.
    Rt(content).setAnchoredPosition({-(side - 1000) / 2, (side - 1560) / 2});

    // The templates sit outside the grid's content, so the layout gives them no place.
    GameObject& templates = Place(screen, "Templates", 0, 0, 10, 10);
    GameObject& cell = CellTemplate(templates, "PrefabItem", kCellSprite);
    GameObject& centre = CellTemplate(templates, "PrefabItemEnter", kCentreSprite);

    UIItemLandVisit& popup = BuildLandPopup(screen);

    auto& map = screen.AddComponent<UIScreenModeThue>();
    // These references must be set before the component's Awake runs, because it lists all six as
    // needed.
    map.inputX = &x;
    map.inputY = &y;
    map.uiItemlandVisit = &popup;
    map.prefabItem = &cell;
    map.prefabItemEnter = &centre;
    map.contentList = &Rt(content);
    // These two fire on edits and pull the text back onto the map; a land is requested only by
    // Apply or by a cell.
    x.onValueChanged.AddListener(map, &UIScreenModeThue::OnChangeX);
    y.onValueChanged.AddListener(map, &UIScreenModeThue::OnChangeY);
    apply.onClick.AddListener(map, &UIScreenModeThue::OnBtnApply);
    back.onClick.AddListener(map, &UIScreenModeThue::OnBtnBack);
    return map;
}

}  // namespace LookupViews
