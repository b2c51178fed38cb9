/*
 * Builds the object trees of the planting cards in code and wires each tree to the component that
 * drives it. A builder starts from Panel, adds its pictures, labels and buttons, then adds the
 * item component and hands it references to the parts it will change. Small helpers make the
 * pieces the cards share, so position and look stay the same between them. Texts start empty or
 * with a stand-by caption, since no record is read here. The material card is the exception: it
 * has no item component, and its caption is fixed.
 */
#include "farm/planting/PlantingCards.h"

#include "core/ui/views/AppLook.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "farm/board/FarmBoardView.h"
#include "farm/board/UIItemCardFull.h"
#include "farm/planting/PlantingViews.h"
#include "farm/planting/UIItemChoseLand.h"
#include "farm/planting/UIItemLandSetup.h"
#include "farm/planting/UIItemPlantSetup.h"
#include "farm/planting/UIItemSunFlowerSetup.h"

namespace PlantingCards {

using namespace AppViews;
using namespace engine::ui;
using engine::Color;

namespace {

constexpr Color kCardText = Color::White();
constexpr Color kCardSoft = Color::FromBytes(0xc5, 0xca, 0xe9);
// The lower bound every FitInRect call here passes, so a long text in a label shrinks no further
// than this.
constexpr float kFitMin = 20;
constexpr float kW = kCardSize.x;

// A fitted text in its own placed rectangle. Callers keep the returned reference to fill the text
// later, or ignore it when the text is fixed.
Text& Label(GameObject& parent, const std::string& name, float x, float y, float w, float h,
            const std::string& text, float size, Color color, TextAnchor anchor,
            bool bold = false) {
    auto& label = AddLabel(Place(parent, name, x, y, w, h), text, size, color, anchor, bold);
    label.FitInRect(kFitMin);
    return label;
}

// The card's panel, with the canvas group the list's stagger fades.
GameObject& Panel(GameObject& parent, const std::string& name, engine::Vec2 size) {
    GameObject& card = CreateUiObject(name, &parent);
    Rt(card).setSizeDelta(size);
    // The panel starts in the active tint of the board's full card, which keeps both kinds of card
    // alike.
    AddSprite(card, FarmBoardView::kCardPanel, UIItemCardFull::colorActive);
    card.AddComponent<CanvasGroup>();
    return card;
}

// Expects a card made by Panel, because it looks up the canvas group that Panel added. Both
// references point at the card's root, so the list animates the whole card and not a part of it.
void Stagger(UIBaseItem& item, GameObject& card) {
    item.rectBox = &Rt(card);
    item.cvGroupBox = card.GetComponent<CanvasGroup>();
}

// A label on a pill (the status label): holder > text.
Text& Pill(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
    // The sprite sits on the holder and the text on a child inset by 10 at the sides and 4 above
    // and below, so the words stay off the pill's rounded ends. The label is returned; the pill
    // itself is its parent.
    GameObject& holder = Place(parent, name, x, y, w, h);
    AddSprite(holder, FarmBoardView::kTimePill);
    auto& label = AddLabel(Stretch(holder, "Text", 10, 4, 10, 4), "", 30, AppLook::kWhite,
                           TextAnchor::MiddleCenter, true);
    label.FitInRect(kFitMin);
    return label;
}

// Nine slots at a pitch of 50, each 46 wide: the last starts at 400 and ends at 446, inside the
// row's 450. Placed at x 20, the row ends at 470 and leaves a margin of 20 on a 490 wide card.
std::vector<engine::Ref<Image>> ElementSlots(GameObject& parent, float x, float y) {
    GameObject& row = Place(parent, "Types", x, y, 50.f * kElementSlots, 46);
    std::vector<engine::Ref<Image>> slots;
    for (int i = 0; i < kElementSlots; ++i) {
        GameObject& slot = Place(row, "Type" + std::to_string(i), 50.f * i, 0, 46, 46);
        // Fire is only the picture a slot starts with. PlantingParts::FillElementIcons hides the
        // slots it is given and sets the sprite of those it shows again.
        auto& image = AddSprite(slot, "ui/app/elements/fire");
        // The icons are decoration and must not catch pointer hits meant for what lies beneath
        // them.
        image.raycastTarget = false;
        slots.emplace_back(image);
    }
    return slots;
}

// The bottom button of a card: its picture is the image the card recolours.
Image& CardButton(GameObject& card, const std::string& name, const char* sprite,
                  const std::string& caption, Text** text = nullptr) {
    // Centred and near the bottom edge: (490 - 300) / 2 is 95, and the top at 560 - 96 = 464 plus
    // the height of 76 ends at 540, 20 above the edge. A change to the card's width needs a new x
    // here, while the y follows the height.
    GameObject& holder = Place(card, name, 95, kCardSize.y - 96, 300, 76);
    auto& face = AddSprite(holder, sprite);
    auto& label = AddLabel(Stretch(holder, "Text", 12, 8, 12, 2), caption, AppLook::kButtonSize,
                           AppLook::kWhite, TextAnchor::MiddleCenter, true);
    // Only a caller that changes the caption later passes a pointer; the others leave it null.
    if (text) *text = &label;
    auto& button = holder.AddComponent<Button>();
    // The same image is the button's target graphic and the returned face, so a sprite the card
    // sets on it changes the picture that the button also acts on.
    button.setTargetGraphic(&face);
    return face;
}

// The picture box of a plant or sunflower card: the box that grows in, its canvas group, the
// rarity frame and the picture under a holder that fits the app's pictures into the box.
struct PictureBox {
    GameObject* box = nullptr;
    CanvasGroup* group = nullptr;
    Image* rarity = nullptr;
    Image* picture = nullptr;
};

// Without a frame, rarity stays null, so a caller that passes false must not dereference it.
PictureBox MakePictureBox(GameObject& card, bool framed) {
    PictureBox parts;
    // Raised by 40 from the card's centre, the box spans 100 to 380 from the top. That fits
    // between the top row, which ends at 80, and the LE row at 400.
    GameObject& box = Centered(card, "BoxPlant", 280, 280, {0, 40});
    parts.box = &box;
    parts.group = &box.AddComponent<CanvasGroup>();
    if (framed) {
        parts.rarity = &AddSprite(Centered(box, "Rarity", 260, 260), "ui/app/rarity/common");
        parts.rarity->raycastTarget = false;
    }
    GameObject& holder = Centered(box, "PlantHolder", 10, 10);
    // The scale does the fitting, not the holder's size of 10: the 256 wide picture shows at about
    // 205 inside the 280 box. A larger picture put in the same place is scaled by the same factor.
    Rt(holder).setLocalScale({0.8f, 0.8f, 1});
    parts.picture = &AddSprite(Centered(holder, "Plant", 256, 256), "ui/app/farm/sunflower_mama");
    parts.picture->raycastTarget = false;
    return parts;
}

}  // namespace

// The shorter card of the slot chooser. It uses MakeButton instead of CardButton, since its button
// keeps one look and the item needs the button itself rather than its face.
UIItemChoseLand& BuildPlaceCard(GameObject& parent, const std::string& name) {
    GameObject& card = Panel(parent, name, kPlaceSize);
    AddSprite(Centered(card, "Land", 300, 200, {0, 50}), PlantingViews::kLandPlot).raycastTarget =
        false;
    AddSprite(Place(card, "Pin", 20, 22, 46, 46), PlantingViews::kIconPin);
    auto& txtLocation =
        Label(card, "Location", 74, 20, 260, 50, "", 34, kCardText, TextAnchor::MiddleLeft, true);

    // The pots of a farm that is already there: holder > badge > count.
    GameObject& pots = Place(card, "Pots", kW - 130, 14, 110, 80);
    AddSprite(Place(pots, "Icon", 0, 10, 64, 64), "farm/tool_pot");
    GameObject& badge = Place(pots, "Badge", 58, 0, 46, 46);
    AddSprite(badge, FarmBoardView::kBadge);
    auto& txtPot =
        AddLabel(Stretch(badge, "Text"), "0", 26, AppLook::kWhite, TextAnchor::MiddleCenter, true);

    auto slots = ElementSlots(card, 20, 276);
    // The same margin of 20 as on the taller cards: 440 - 100 puts the top at 340, and the height
    // of 80 ends at 420.
    auto& plant = MakeButton(card, "BtnAddPlant", 95, kPlaceSize.y - 100, 300, 80,
                             ButtonStyle::Green, "Plant");

    auto& item = card.AddComponent<UIItemChoseLand>();
    Stagger(item, card);
    // boxThis and rectBox are the same rectangle, so a change made through one shows through the
    // other.
    item.boxThis = &Rt(card);
    item.txtLocation = &txtLocation;
    item.txtPot = &txtPot;
    // The slots are moved, so the local vector must not be used after this line.
    item.typeList = std::move(slots);
    item.btnAddPlant = &plant;
    return item;
}

// One tree serves every state of a land. The item gets the parts that differ between states, while
// the plot, pin and count icons stay as built and are not handed over.
UIItemLandSetup& BuildLandCard(GameObject& parent, const std::string& name) {
    GameObject& card = Panel(parent, name, kCardSize);
    auto& imgRarity =
        AddSprite(Centered(card, "Rarity", 250, 250, {0, 90}), "ui/app/rarity/common");
    imgRarity.raycastTarget = false;
    // Added after the rarity frame, so the plot is drawn in front of it at the same centre.
    AddSprite(Centered(card, "Land", 270, 180, {0, 90}), PlantingViews::kLandPlot).raycastTarget =
        false;

    GameObject& number = Place(card, "Number", 20, 16, 300, 50);
    auto& txtId =
        AddLabel(Stretch(number, "Text"), "", 32, kCardText, TextAnchor::MiddleLeft, true);
    txtId.FitInRect(kFitMin);
    auto& txtStatus = Pill(card, "Status", kW - 210, 16, 190, 56);

    AddSprite(Place(card, "Pin", 20, 300, 40, 40), PlantingViews::kIconPin);
    auto& txtLocation =
        Label(card, "Location", 66, 296, 400, 48, "", 32, kCardSoft, TextAnchor::MiddleLeft);
    auto slots = ElementSlots(card, 20, 352);
    AddSprite(Place(card, "PlantIcon", 20, 410, 48, 48), PlantingViews::kIconPlant);
    auto& txtPlants =
        Label(card, "Plants", 76, 410, 150, 48, "", 34, kCardText, TextAnchor::MiddleLeft, true);
    AddSprite(Place(card, "TreeIcon", 250, 410, 48, 48), PlantingViews::kIconTree);
    auto& txtMotherTree = Label(card, "MotherTree", 306, 410, 150, 48, "", 34, kCardText,
                                TextAnchor::MiddleLeft, true);

    Text* txtButton = nullptr;
    // Select, Clean and Claim share one rectangle, with later ones drawn on top. Which one the
    // player sees and presses therefore depends on which are active, and nothing here hides any of
    // them.
    auto& imgButton = CardButton(card, "BtnSelect", AppLook::kButtonGreen, "Select", &txtButton);
    auto& remove = CardButton(card, "BtnRemove", AppLook::kButtonOrange, "Clean");
    auto& claim = CardButton(card, "BtnClaim", AppLook::kButtonGreen, "Claim");
    // The gift marks the claim card.
    AddSprite(Place(claim.gameObject(), "Gift", -60, -30, 90, 90), PlantingViews::kClaimGift)
        .raycastTarget = false;

    // The references are filled after AddComponent returns, so the component's constructor cannot
    // use them.
    auto& item = card.AddComponent<UIItemLandSetup>();
    Stagger(item, card);
    item.txtStatus = &txtStatus;
    item.typeList = std::move(slots);
    item.txtId = &txtId;
    item.txtLocation = &txtLocation;
    item.txtPlants = &txtPlants;
    item.txtMotherTree = &txtMotherTree;
    item.txtButton = txtButton;
    item.imgButton = &imgButton;
    // Green is the sprite the button was built with; keeping it beside the black one lets the card
    // return to it after a swap.
    item.sprBtnGreen = SpriteAt(AppLook::kButtonGreen);
    item.sprBtnBlack = SpriteAt(PlantingViews::kButtonBlack);
    item.imgRarity = &imgRarity;
    // These two are passed as whole objects, not images, so switching one off takes its caption
    // with it, and for Claim the gift too.
    item.btnRemove = &remove.gameObject();
    item.btnClaim = &claim.gameObject();
    return item;
}

// Serves plants and mother trees alike, with the rarity frame around the picture.
UIItemPlantSetup& BuildPlantCard(GameObject& parent, const std::string& name) {
    GameObject& card = Panel(parent, name, kCardSize);
    auto picture = MakePictureBox(card, true);
    auto& imgType = AddSprite(Place(card, "Type", 20, 16, 64, 64), "ui/app/elements/fire");
    auto& txtId =
        Label(card, "Id", 94, 20, 376, 56, "", 30, kCardText, TextAnchor::MiddleLeft, true);
    AddSprite(Place(card, "LeIcon", 20, 400, 52, 52), FarmBoardView::kLeIcon);
    auto& txtLe =
        Label(card, "Le", 82, 400, 390, 52, "", 34, AppLook::kSun, TextAnchor::MiddleLeft, true);
    // The pill and the Select button take the same rectangle, and the button is added later, so
    // the pill is covered while both are active.
    auto& txtStatus = Pill(card, "Status", 95, kCardSize.y - 96, 300, 76);
    auto& imgButton = CardButton(card, "BtnSelect", AppLook::kButtonGreen, "Select");

    auto& item = card.AddComponent<UIItemPlantSetup>();
    Stagger(item, card);
    item.txtStatus = &txtStatus;
    item.cvGroupPlant = picture.group;
    item.boxPlant = &Rt(*picture.box);
    item.txtId = &txtId;
    item.txtLe = &txtLe;
    item.imgType = &imgType;
    item.imgPlant = picture.picture;
    item.imgRarity = picture.rarity;
    item.imgButton = &imgButton;
    return item;
}

// Laid out like the plant card but without a rarity frame: the top row holds the uses icon and
// txtInfo in place of the element and the id.
UIItemSunFlowerSetup& BuildSunflowerCard(GameObject& parent, const std::string& name) {
    GameObject& card = Panel(parent, name, kCardSize);
    auto picture = MakePictureBox(card, false);
    AddSprite(Place(card, "UsesIcon", 20, 16, 64, 64), "ui/app/farm/sunflower_sapling");
    auto& txtInfo =
        Label(card, "Info", 94, 20, 376, 56, "", 34, kCardText, TextAnchor::MiddleLeft, true);
    AddSprite(Place(card, "LeIcon", 20, 400, 52, 52), FarmBoardView::kLeIcon);
    auto& txtLe =
        Label(card, "Le", 82, 400, 390, 52, "", 34, AppLook::kSun, TextAnchor::MiddleLeft, true);
    auto& txtStatus = Pill(card, "Status", 95, kCardSize.y - 96, 300, 76);
    auto& imgButton = CardButton(card, "BtnSelect", AppLook::kButtonGreen, "Select");

    auto& item = card.AddComponent<UIItemSunFlowerSetup>();
    Stagger(item, card);
    item.txtStatus = &txtStatus;
    item.cvGroupPlant = picture.group;
    item.boxPlant = &Rt(*picture.box);
    item.txtLe = &txtLe;
    item.txtInfo = &txtInfo;
    item.imgPlant = picture.picture;
    item.imgButton = &imgButton;
    return item;
}

// Carries no item component, so it returns the bare object. Panel still gives it a canvas group,
// which a list that fades it has to fetch itself.
GameObject& BuildMaterialCard(GameObject& parent, const std::string& name) {
    GameObject& card = Panel(parent, name, kCardSize);
    AddSprite(Centered(card, "Picture", 240, 240, {0, 40}), PlantingViews::kMaterialSoon);
    Label(card, "Caption", 20, 420, kW - 40, 60, "Coming soon", 36, kCardSoft,
          TextAnchor::MiddleCenter, true);
    return card;
}

}  // namespace PlantingCards
