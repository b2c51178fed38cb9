/*
 * Builds the object trees of the progression screens in code and connects them to their
 * components. Each builder places the objects, stores references to them in the component's
 * fields, hooks up the clicks and returns the component; the texts and bar fills that depend on
 * the player are left to the component. State objects are given as lists in which the position is
 * the state number, so their order must agree with the numbers the components set.
 */
#include "gathering/progression/views/ProgressionViews.h"

#include <string>

#include "core/ui/views/AppLook.h"
#include "core/ui/views/PopupFrame.h"
#include "core/ui/views/UiParts.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/CanvasGroup.h"
#include "gathering/inventory/views/InventoryViews.h"
#include "gathering/progression/GatheringUserInfoPopup.h"
#include "gathering/progression/LevelMiniGameView.h"
#include "gathering/progression/LevelProgressionPopup.h"
#include "gathering/progression/ProgressionLevelUpPopup.h"
#include "gathering/progression/UIPopupUpgradeGatheringTools.h"
#include "gathering/progression/UserStaminaView.h"
#include "gathering/trip/views/GatheringLook.h"

namespace ProgressionViews {

using namespace AppViews;
using namespace Dravik::Tessel;
using namespace engine::ui;
using engine::GameObject;
using GatheringLook::Bar;
using GatheringLook::OnePerState;

namespace {

// Names, types and the row fields listed in the popup builders are matched by index, and the same
// index picks the tool picture. A reordering in one place has to be made in the others too.
constexpr const char* kToolNames[] = {"Chopping", "Mining", "Fishing"};
constexpr MiniGameType kTools[] = {MiniGameType::Chopping, MiniGameType::Mining,
                                   MiniGameType::Fishing};

// Creates the text empty, for the caller or the component to fill. It takes no pointer hits, so a
// label lying on a clickable surface, such as the stamina pill, does not get in the way of the
// click.
Text& Label(GameObject& parent, const std::string& name, float x, float y, float w, float h,
            float size, engine::Color color, TextAnchor anchor, bool bold = false) {
    auto& text = AddLabel(Place(parent, name, x, y, w, h), "", size, color, anchor, bold);
    text.raycastTarget = false;
    return text;
}

// A button caption that fits a row.
void SmallCaption(Button& button) {
    // Relies on the caption being a child named "Text"; without one the button keeps its font
    // size.
    if (auto* caption = button.gameObject().Find("Text"))
        if (auto* text = caption->GetComponent<Text>()) text->setFontSize(AppLook::kSmallSize);
}

// One picture per type (6 looks), for the type states of the badge and the level-up popup.
vask::vs2::VisualState& TypePictures(GameObject& holder) {
    std::vector<GameObject*> looks;
    for (int type = 0; type < 6; ++type) {
        GameObject& look = Stretch(holder, "Type" + std::to_string(type));
        AddSprite(look, GatheringLook::ToolPicture(type)).preserveAspect = true;
        // Matches state 0, so a single picture is visible before the first setState. The position
        // in looks is the type number, which is what the level-up popup passes to setState.
        look.SetActive(type == 0);
        looks.push_back(&look);
    }
    return OnePerState(holder, looks);
}

// An upgrade button that is greyed and does nothing in state 0.
Button& UpgradeButton(GameObject& row, float x, float y, float w, float h,
                      engine::Ref<vask::vs2::VisualState>& state) {
    Button& button = MakeButton(row, "BtnUpgrade", x, y, w, h, ButtonStyle::Green, "Upgrade");
    SmallCaption(button);
    GameObject& off = Stretch(button.gameObject(), "Off");
    AddSprite(off, AppLook::kButtonGrey);
    AddLabel(Stretch(off, "Text"), "Upgrade", AppLook::kSmallSize, AppLook::kWhite,
             TextAnchor::MiddleCenter, true)
        .raycastTarget = false;
    // The grey cover ignores the pointer, so turning a click down in state 0 is a matter for the
    // click handler and not for the cover.
    off.GetComponent<Image>()->raycastTarget = false;
    // State 0 shows the grey cover and state 1 shows nothing on top, which leaves the green button
    // visible. The result goes into the caller's reference, here a field of the row's component.
    state = &OnePerState(button.gameObject(), {&off, nullptr});
    return button;
}

}  // namespace

// Puts the type pictures and the level label with its bar side by side on a pill, then hands their
// references to the badge component. The level text and the type to show are not set here.
LevelMiniGameView& BuildLevelBadge(GameObject& parent, float x, float y, Config config) {
    GameObject& badge = Place(parent, "LevelMiniGameView", x, y, 320, 110);
    AddSprite(badge, GatheringLook::kPill);
    GameObject& icon = Place(badge, "Icon", 10, 5, 100, 100);
    auto& state = TypePictures(icon);
    auto& view = badge.AddComponent<LevelMiniGameView>();
    view.config = std::move(config);
    view.levelState = &state;
    view.txtLevel =
        &Label(badge, "Level", 120, 8, 190, 50, 34, AppLook::kWhite, TextAnchor::MiddleLeft, true);
    view.progress = &Bar(badge, "Bar", 120, 64, 180, 28, GatheringLook::kBarGold);
    return view;
}

LevelProgressionPopup& BuildLevelProgressionPopup(GameObject& canvas, Config config) {
    PopupFrame frame;
    auto& popup = MakePopup<LevelProgressionPopup>(canvas, "LevelProgressionPopup", 960, 1100,
                                                   "Levels", frame);
    GameObject& content = *frame.content;
    // Pointers to the popup's own fields let one loop fill three separately named references.
    engine::Ref<LevelProgressionItem>* rows[] = {&popup.chopping, &popup.mining, &popup.fishing};
    for (int i = 0; i < 3; ++i) {
        // Rows start at 30, 310 and 590; with a height of 250 that leaves a gap of 30 between
        // them.
        GameObject& row = Place(content, kToolNames[i], 0, 30.f + 280.f * i, 848, 250);
        AddSprite(row, AppLook::kRowCard);
        AddSprite(Place(row, "Icon", 20, 45, 160, 160), GatheringLook::ToolPicture(i))
            .preserveAspect = true;
        auto& item = row.AddComponent<LevelProgressionItem>();
        item.type = kTools[i];
        item.txtName =
            &Label(row, "Name", 200, 20, 380, 60, 40, AppLook::kInk, TextAnchor::MiddleLeft, true);
        item.txtName->setText(kToolNames[i]);
        item.txtLevel = &Label(row, "Level", 580, 20, 240, 60, 38, AppLook::kLeafDark,
                               TextAnchor::MiddleRight, true);
        item.txtExp =
            &Label(row, "Exp", 200, 90, 620, 50, 32, AppLook::kInkSoft, TextAnchor::MiddleLeft);
        item.imgProgression = &Bar(row, "Bar", 200, 150, 380, 40, GatheringLook::kBarGreen);
        // The component has to be added before this call, since the button's state is written
        // straight into its field.
        Button& upgrade = UpgradeButton(row, 590, 135, 240, 90, item.btnUpgradeState);
        upgrade.onClick.AddListener(item, &LevelProgressionItem::UpgradeClick);
        *rows[i] = &item;
    }
    popup.config = std::move(config);
    frame.close->onClick.AddListener(
        engine::WhileAlive(popup, [](LevelProgressionPopup& self) { self.Hide(); }));
    return popup;
}

ProgressionLevelUpPopup& BuildLevelUpPopup(GameObject& canvas, Config config,
                                           std::shared_ptr<InventoryConfig> items) {
    PopupFrame frame;
    auto& popup = MakePopup<ProgressionLevelUpPopup>(canvas, "ProgressionLevelUpPopup", 900, 1000,
                                                     "Level Up", frame);
    GameObject& content = *frame.content;

    // An x of 294 centres the 200 wide picture in the 788 width used by the labels below: (788 -
    // 200) / 2.
    GameObject& type = Place(content, "Type", 294, 10, 200, 200);
    popup.typeState = &TypePictures(type);
    popup.txtLevelUpgrade = &Label(content, "Level", 0, 220, 788, 70, 54, AppLook::kLeafDark,
                                   TextAnchor::MiddleCenter, true);
    Label(content, "Needs", 0, 300, 788, 50, AppLook::kSmallSize, AppLook::kInkSoft,
          TextAnchor::MiddleCenter)
        .setText("Materials needed");
    for (int i = 0; i < 3; ++i) {
        // Slots start at 54, 294 and 534, and the last ends at 734, which leaves 54 on the right
        // as on the left. The item table is passed on without a move because the later slots need
        // it too.
        auto& view = InventoryViews::BuildItemView(content, "Requirement" + std::to_string(i),
                                                   54.f + 240.f * i, 370, 200, items);
        // The number of slots built here limits how many materials InitRequirements can show and
        // test.
        popup.requirementsView.emplace_back(&view);
    }
    Button& confirm =
        MakeButton(content, "BtnConfirm", 234, 650, 320, 120, ButtonStyle::Green, "Confirm");
    GameObject& off = Stretch(confirm.gameObject(), "Off");
    AddSprite(off, AppLook::kButtonGrey);
    AddLabel(Stretch(off, "Text"), "Confirm", AppLook::kButtonSize, AppLook::kWhite,
             TextAnchor::MiddleCenter, true)
        .raycastTarget = false;
    // ConfirmClick reads this same state, so the grey look and the refusal of the click cannot
    // drift apart.
    popup.confirmBtnState = &OnePerState(confirm.gameObject(), {&off, nullptr});
    confirm.onClick.AddListener(popup, &ProgressionLevelUpPopup::ConfirmClick);

    // The effect objects hang on the frame's box and not on its content, so the glow stretches
    // over the whole box.
    GameObject& bg = Stretch(*frame.box, "BgEff");
    AddColor(bg, engine::Color{1, 0.95f, 0.7f, 0.92f}).raycastTarget = false;
    // Gives upgradeEff and Hide a single alpha to fade.
    popup.bgEff = &bg.AddComponent<CanvasGroup>();
    bg.SetActive(false);
    GameObject& eff = Centered(*frame.box, "EffObj", 420, 420, {0, 80});
    AddSprite(eff, GatheringLook::kIconLevel).preserveAspect = true;
    // Stays off until upgradeEff switches it on, so the plain popup opens without it.
    eff.SetActive(false);
    popup.effObj = &eff;
    GameObject& end = Place(*frame.box, "EndEff", 290, 820, 320, 120);
    Button& done = MakeButton(end, "BtnDone", 0, 0, 320, 120, ButtonStyle::Orange, "Great!");
    // The group sits on the holder around the button, so the button's face and its caption fade
    // together.
    popup.endEffButton = &end.AddComponent<CanvasGroup>();
    end.SetActive(false);
    done.onClick.AddListener(
        engine::WhileAlive(popup, [](ProgressionLevelUpPopup& self) { self.Hide(); }));
    popup.config = std::move(config);
    frame.close->onClick.AddListener(
        engine::WhileAlive(popup, [](ProgressionLevelUpPopup& self) { self.Hide(); }));
    return popup;
}

UIPopupUpgradeGatheringTools& BuildUpgradeToolsPopup(GameObject& canvas, Config config) {
    PopupFrame frame;
    auto& popup = MakePopup<UIPopupUpgradeGatheringTools>(canvas, "UIPopupUpgradeGatheringTools",
                                                          920, 1080, "Upgrade Tool", frame);
    GameObject& content = *frame.content;
    // These two cards are only holders: RefreshUI puts a picture of kModelSize, 200, in the middle
    // of each, which leaves 30 on every side of the 260 square.
    GameObject& from = Place(content, "UpFrom", 60, 20, 260, 260);
    AddSprite(from, AppLook::kRowCard);
    GameObject& to = Place(content, "UpTo", 488, 20, 260, 260);
    AddSprite(to, AppLook::kRowCard);
    Label(content, "Arrow", 330, 100, 148, 100, 80, AppLook::kLeafDark, TextAnchor::MiddleCenter,
          true)
        .setText(">");
    popup.upFromTF = &from;
    popup.upToTF = &to;
    popup.expProgress = &Bar(content, "Bar", 60, 320, 688, 44, GatheringLook::kBarGreen);
    popup.txtExp =
        &Label(content, "Exp", 60, 370, 688, 60, 36, AppLook::kInk, TextAnchor::MiddleCenter, true);
    GameObject& fee = Place(content, "Fee", 234, 450, 340, 90);
    AddSprite(Place(fee, "Icon", 0, 5, 80, 80), GatheringLook::kIconStamina).preserveAspect = true;
    popup.txtLEFee =
        &Label(fee, "Amount", 90, 0, 250, 90, 44, AppLook::kInk, TextAnchor::MiddleLeft, true);
    auto& description = Label(content, "Description", 40, 560, 728, 150, AppLook::kSmallSize,
                              AppLook::kInkSoft, TextAnchor::MiddleCenter);
    // The text comes from the progression table and its length is not known here, so it may break
    // into several lines.
    description.setWrap(true);
    popup.txtDescription = &description;
    Button& upgrade =
        MakeButton(content, "BtnUpgrade", 244, 740, 320, 120, ButtonStyle::Green, "Upgrade");
    upgrade.onClick.AddListener(popup, &UIPopupUpgradeGatheringTools::UpgradeClick);
    // This popup switches the button through its interactable flag, so unlike the level-up confirm
    // it needs no grey cover or state object.
    popup.upgradeButton = &upgrade;
    popup.config = std::move(config);
    frame.close->onClick.AddListener(
        engine::WhileAlive(popup, [](UIPopupUpgradeGatheringTools& self) { self.Hide(); }));
    return popup;
}

// The upgrade popup must be built first, because the rows store a reference to it and open it for
// their own tool. The rows are otherwise filled by UserProgressionInfoUI::Init.
GatheringUserInfoPopup& BuildUserInfoPopup(GameObject& canvas, Config config,
                                           UIPopupUpgradeGatheringTools& upgradePopup) {
    PopupFrame frame;
    auto& popup = MakePopup<GatheringUserInfoPopup>(canvas, "GatheringUserInfoPopup", 960, 1100,
                                                    "Gatherer", frame);
    GameObject& content = *frame.content;
    engine::Ref<UserProgressionInfoUI>* rows[] = {&popup.chopping, &popup.mining, &popup.fishing};
    // Segment 0 stands for level 1, so five segments reach level 5. Init hides those the table
    // does not need: a table of 4 entries uses 3. Levels past the fifth would have no segment and
    // would not count towards the upgrade button.
    constexpr int kSegments = 5;
    for (int i = 0; i < 3; ++i) {
        GameObject& row = Place(content, kToolNames[i], 0, 30.f + 280.f * i, 848, 250);
        AddSprite(row, AppLook::kRowCard);
        AddSprite(Place(row, "Icon", 20, 45, 160, 160), GatheringLook::ToolPicture(i))
            .preserveAspect = true;
        auto& info = row.AddComponent<UserProgressionInfoUI>();
        info.type = kTools[i];
        info.upgradePopup = &upgradePopup;
        Label(row, "Name", 200, 20, 380, 60, 40, AppLook::kInk, TextAnchor::MiddleLeft, true)
            .setText(kToolNames[i]);
        info.txtLevel = &Label(row, "Level", 580, 20, 240, 60, 38, AppLook::kLeafDark,
                               TextAnchor::MiddleRight, true);
        for (int s = 0; s < kSegments; ++s) {
            auto& segment = Bar(row, "Segment" + std::to_string(s), 200.f + 80.f * s, 110, 72, 40,
                                engine::Color::White());
            // The order of adding matters, as Init takes the position in this list for the level.
            // The white given above is replaced there by the reached or ahead colour.
            info.progressImgs.emplace_back(&segment);
        }
        Button& upgrade =
            MakeButton(row, "BtnUpgrade", 590, 135, 240, 90, ButtonStyle::Green, "Upgrade");
        SmallCaption(upgrade);
        upgrade.onClick.AddListener(info, &UserProgressionInfoUI::UpgradeClick);
        // The object is stored and not the Button, because Init shows or hides the whole thing
        // instead of greying it.
        info.upgradeBtn = &upgrade.gameObject();
        *rows[i] = &info;
    }
    popup.config = std::move(config);
    frame.close->onClick.AddListener(
        engine::WhileAlive(popup, [](GatheringUserInfoPopup& self) { self.Hide(); }));
    return popup;
}

UserStaminaView& BuildStaminaView(GameObject& parent, float x, float y) {
    GameObject& root = Place(parent, "UserStaminaView", x, y, 300, 90);
    AddSprite(root, GatheringLook::kPill);
    AddSprite(Place(root, "Icon", 10, 5, 80, 80), GatheringLook::kIconStamina).preserveAspect =
        true;
    auto& view = root.AddComponent<UserStaminaView>();
    view.txtStamina =
        &Label(root, "Stamina", 95, 0, 195, 90, 36, AppLook::kWhite, TextAnchor::MiddleLeft, true);
    // The details card hangs below the 90 high pill and is wider than it, so it starts 80 to the
    // left and runs to 480.
    GameObject& card = Place(root, "Details", -80, 100, 560, 170);
    AddSprite(card, AppLook::kRowCard);
    view.txtRegenRate =
        &Label(card, "Regen", 24, 16, 512, 60, 34, AppLook::kInk, TextAnchor::MiddleLeft, true);
    auto& full =
        Label(card, "Full", 24, 84, 512, 70, 30, AppLook::kInkSoft, TextAnchor::MiddleLeft);
    full.setWrap(true);
    view.txtFullToRegen = &full;
    // Closed at the start, in line with state 0.
    card.SetActive(false);
    // State 0 has no object and state 1 has the card, the two numbers that UserStaminaView's Hide
    // and Show set.
    view.gatheringState = &OnePerState(root, {nullptr, &card});
    // The pill opens and closes the card.
    GatheringLook::ButtonOn(root).onClick.AddListener(
        engine::WhileAlive(view, [](UserStaminaView& self) {
            // The state object is the only record of open or closed, so a click stays right even
            // after other code has called Show or Hide. Opening goes through Show, which also
            // refreshes the regeneration texts.
            if (self.gatheringState && self.gatheringState->state() == 1)
                self.Hide();
            else
                self.Show();
        }));
    return view;
}

}  // namespace ProgressionViews
