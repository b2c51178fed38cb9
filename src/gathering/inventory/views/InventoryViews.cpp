/*
 * Assembles item slots and two popups in code, filling the public references of their components
 * by hand. Each popup gets its frame first and then goes through the same grid step, which leaves
 * it a switched-off slot template and an empty content object; the travel bag also gets a pane for
 * the selected item. The item config is shared: the slot view and the travel bag each keep their
 * own pointer to it.
 */
#include "gathering/inventory/views/InventoryViews.h"

#include "core/ui/views/AppLook.h"
#include "core/ui/views/PopupFrame.h"
#include "core/ui/views/UiParts.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "gathering/inventory/InventoryItemView.h"
#include "gathering/inventory/TravelBagManager.h"
#include "gathering/trip/views/GatheringLook.h"

namespace InventoryViews {

using namespace AppViews;
using namespace Dravik::Tessel;
using namespace engine::ui;
using engine::GameObject;

namespace {

constexpr int kColumns = 5;
constexpr float kSpacing = 12;

// The text starts empty and takes no pointer hits, so a label lying over a slot or button does not
// catch the click meant for it.
Text& Label(GameObject& parent, const std::string& name, float x, float y, float w, float h,
            float size, engine::Color color, TextAnchor anchor, bool bold = false) {
    auto& text = AddLabel(Place(parent, name, x, y, w, h), "", size, color, anchor, bold);
    text.raycastTarget = false;
    return text;
}

// The grid under `parent` and the slot template beside it.
template <class Popup>
void BuildGrid(Popup& popup, GameObject& parent, float x, float y, Items items) {
    // Gaps lie only between cells: five columns give 5 * 150 + 4 * 12 = 798 in width, and the four
    // rows below give 4 * 150 + 3 * 12 = 636 in height.
    const float width = kColumns * kSlotSize + (kColumns - 1) * kSpacing;
    GameObject& area = Place(parent, "Grid", x, y, width, 4 * kSlotSize + 3 * kSpacing);
    GameObject& content = Stretch(area, "Content");
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.setCellSize({kSlotSize, kSlotSize});
    grid.setSpacing({kSpacing, kSpacing});
    GameObject& templates = Place(parent, "Templates", 0, 0, kSlotSize, kSlotSize);
    // Switched off before the slot is built inside it, so the template is not active while its
    // references are still being filled.
    templates.SetActive(false);
    auto& prefab = BuildItemView(templates, "Slot", 0, 0, kSlotSize, std::move(items));
    // The view binds its own button as it wakes.
    GatheringLook::ButtonOn(prefab.gameObject());
    popup.prefab = &prefab.gameObject();
    popup.content = &content;
}

}  // namespace

InventoryItemView& BuildItemView(GameObject& parent, const std::string& name, float x, float y,
                                 float size, Items items) {
    GameObject& slot = Place(parent, name, x, y, size, size);
    AddSprite(slot, GatheringLook::kSlot);
    // The margins are fractions of the slot, so the picture scales with it: at a size of 150 they
    // are 22.5, 30, 22.5 and 15.
    GameObject& picture =
        Stretch(slot, "Img", size * 0.15f, size * 0.2f, size * 0.15f, size * 0.1f);
    auto& img = AddSprite(picture, "");
    img.preserveAspect = true;
    img.raycastTarget = false;
    // At a size of 150 the label starts 99 down, is 45 high and 138 wide, so right-aligned digits
    // end 12 short of the slot's edge.
    auto& amount = Label(slot, "Amount", 0, size * 0.66f, size - 12, size * 0.3f, size * 0.2f,
                         AppLook::kInk, TextAnchor::MiddleRight, true);
    // Negative margins push the highlight 6 past each side, which makes it 162 square around a
    // slot of 150.
    GameObject& highlight = Stretch(slot, "Highlight", -6, -6, -6, -6);
    AddSprite(highlight, GatheringLook::kSlotHighlight).raycastTarget = false;
    highlight.SetActive(false);

    auto& view = slot.AddComponent<InventoryItemView>();
    // The first state has no object of its own and the second has the amount label.
    view.itemState = &GatheringLook::OnePerState(slot, {nullptr, &amount.gameObject()});
    view.config = std::move(items);
    view.img = &img;
    view.txtAmount = &amount;
    view.highlightObj = &highlight;
    return view;
}

InventoryManager& BuildInventoryPopup(GameObject& canvas, Items items) {
    PopupFrame frame;
    auto& popup =
        MakePopup<InventoryManager>(canvas, "InventoryManager", 960, 900, "Inventory", frame);
    BuildGrid(popup, *frame.content, 10, 20, std::move(items));
    // The popup reaches the lambda as self through WhileAlive, so the lambda captures no bare
    // reference to it.
    frame.close->onClick.AddListener(
        engine::WhileAlive(popup, [](InventoryManager& self) { self.Hide(); }));
    return popup;
}

TravelBagManager& BuildTravelBagPopup(GameObject& canvas, Items items) {
    PopupFrame frame;
    auto& popup =
        MakePopup<TravelBagManager>(canvas, "TravelBagManager", 960, 1500, "Travel Bag", frame);
    GameObject& content = *frame.content;
    // Copied, not moved, because the popup takes the same pointer further down; a move here would
    // leave its config null.
    BuildGrid(popup, content, 10, 20, items);

    // The grid starts at 20 and is 636 high, so it ends at 656 and leaves a gap of 44 above the
    // pane. A change to the row count or slot size has to move the pane too.
    GameObject& pane = Place(content, "Detail", 0, 700, 848, 420);
    AddSprite(pane, AppLook::kRowCard);
    GameObject& icon = Place(pane, "Icon", 30, 30, 180, 180);
    popup.iconSelected = &AddSprite(icon, "");
    popup.iconSelected->preserveAspect = true;
    popup.txtMaterialName =
        &Label(pane, "Name", 240, 30, 580, 60, 42, AppLook::kInk, TextAnchor::MiddleLeft, true);
    popup.txtType =
        &Label(pane, "Type", 240, 100, 280, 50, 32, AppLook::kInkSoft, TextAnchor::MiddleLeft);
    popup.txtRarity = &Label(pane, "Rarity", 530, 100, 290, 50, 32, AppLook::kLeafDark,
                             TextAnchor::MiddleLeft, true);
    popup.txtDropFrom =
        &Label(pane, "DropFrom", 240, 160, 580, 50, 32, AppLook::kInkSoft, TextAnchor::MiddleLeft);
    popup.txtDescription =
        &Label(pane, "Description", 30, 230, 788, 60, 30, AppLook::kMuted, TextAnchor::MiddleLeft);
    Button& remove =
        MakeButton(pane, "BtnRemove", 264, 300, 320, 100, ButtonStyle::Orange, "Remove");
    remove.onClick.AddListener(popup, &TravelBagManager::RemoveItem);
    popup.removeItemButton = &remove.gameObject();
    popup.inventoryConfig = std::move(items);
    frame.close->onClick.AddListener(
        engine::WhileAlive(popup, [](TravelBagManager& self) { self.Hide(); }));
    return popup;
}

}  // namespace InventoryViews
