/*
 * Builds the world tree screen and its three popups in code and connects their fields and buttons.
 * BuildWorldTree comes first, because BuildWorldTreePopups stores the popups in the screen it
 * returned. The helpers create the repeated parts: counters, totals and milestones. Objects that
 * depend on backend data start switched off, and the screen or popup code turns them on later.
 * Positions passed to Place are relative to the parent object.
 */
#include "farm/worldtree/WorldTreeView.h"

#include <string>

#include "core/ui/views/AppLook.h"
#include "core/ui/views/PopupFrame.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/input_field/InputField.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "farm/board/FarmBoardView.h"
#include "farm/shop/UIFrameAnimation.h"
#include "farm/worldtree/UIItemProgressWolrdTree.h"
#include "farm/worldtree/UIPopupRewardCalimWorldTree.h"
#include "farm/worldtree/UIPopupRewardReClaimWorldTree.h"
#include "farm/worldtree/UIPopupconfirmGiveWater.h"
#include "farm/worldtree/UIScreenWorldTree.h"

namespace WorldTreeView {

using namespace AppViews;
using namespace engine::ui;

namespace {

// Shared by the counters, totals and milestone targets, whose numbers can grow while their boxes
// keep a fixed size.
constexpr float kFitMin = 20;

// Makes one counter of the header and returns its number text, which the screen later updates.
Text& Counter(GameObject& row, const std::string& name, const char* icon) {
    GameObject& pill = CreateUiObject(name, &row);
    // The size is set by hand because the header's layout group does not control the size of its
    // children. Two counters of 340 with a spacing of 30 take 710 of the 780 available.
    Rt(pill).setSizeDelta({340, 100});
    AddSprite(pill, FarmBoardView::kHeaderBar);
    AddSprite(Place(pill, "Icon", 14, 10, 80, 80), icon);
    auto& text = AddLabel(Place(pill, "Text", 104, 0, 220, 100), "0", 46, AppLook::kInk,
                          TextAnchor::MiddleLeft, true);
    text.FitInRect(kFitMin);
    return text;
}

// Puts a caption of height 60 above a number of height 80, which together fit the status box of
// height 150. At x 20 and 560 the two totals span 20 to 520 and 560 to 1060 of its 1080 width.
Text& Total(GameObject& box, const std::string& name, float x, const std::string& caption) {
    AddLabel(Place(box, name + "Caption", x, 0, 500, 60), caption, AppLook::kSmallSize,
             AppLook::kInkSoft, TextAnchor::MiddleCenter);
    auto& text = AddLabel(Place(box, name, x, 60, 500, 80), "0", AppLook::kTitleSize,
                          AppLook::kLeafDark, TextAnchor::MiddleCenter, true);
    text.FitInRect(kFitMin);
    return text;
}

// A narrow button's caption fits on one line.
void SmallCaption(Button& button) {
    if (auto* caption = button.gameObject().GetComponentInChildren<Text>(true))
        caption->setFontSize(32);
}

// Builds one milestone column, with everything it can show already in place, and hands the parts
// to its component. Columns are 165 wide and start every 175, which leaves gaps of 10: index 0
// starts at 15 and index 5 would span 890 to 1055.
UIItemProgressWolrdTree& Milestone(GameObject& row, int index) {
    GameObject& item =
        Place(row, "Milestone" + std::to_string(index), 15 + index * 175, 0, 165, 400);
    // The lit and unlit drops lie in the same spot inside separate parents, so the look changes by
    // switching one parent on and the other off. The target number is outside both and stays
    // visible either way.
    GameObject& on = Stretch(item, "BoxActive");
    AddSprite(Place(on, "Drop", 22, 10, 120, 150), kMilestoneOn);
    GameObject& off = Stretch(item, "BoxUnActive");
    AddSprite(Place(off, "Drop", 22, 10, 120, 150), kMilestoneOff);
    auto& target = AddLabel(Place(item, "Target", 0, 170, 165, 60), "0", AppLook::kSmallSize,
                            AppLook::kInk, TextAnchor::MiddleCenter, true);
    target.FitInRect(kFitMin);
    // Claim, claimed and unclaim share one rectangle, so no more than one of them should be active
    // at a time.
    auto& claim = MakeButton(item, "BtnClaim", 5, 250, 155, 100, ButtonStyle::Orange, "Claim");
    GameObject& claimed = Place(item, "BtnClaimed", 5, 250, 155, 100);
    AddSprite(Place(claimed, "Check", 45, 0, 64, 64), kCheck);
    AddLabel(Place(claimed, "Text", 0, 60, 155, 40), "Claimed", 28, AppLook::kLeafDark,
             TextAnchor::MiddleCenter, true);
    auto& unclaim = MakeButton(item, "BtnUnclaim", 5, 250, 155, 100, ButtonStyle::Grey, "Claim");
    // This grey button just shows that a claim is not possible: it takes no presses and gets no
    // listener.
    unclaim.setInteractable(false);
    SmallCaption(claim);
    SmallCaption(unclaim);

    auto& milestone = item.AddComponent<UIItemProgressWolrdTree>();
    milestone.boxActive = &on;
    milestone.boxUnActive = &off;
    milestone.txtWater = &target;
    milestone.btnClaim = &claim.gameObject();
    milestone.btnClaimed = &claimed;
    milestone.btnUnclaim = &unclaim.gameObject();
    // Before any data arrives the column shows the unlit drop and its target, with none of the
    // three claim states.
    on.SetActive(false);
    claim.gameObject().SetActive(false);
    claimed.SetActive(false);
    unclaim.gameObject().SetActive(false);
    claim.onClick.AddListener(milestone, &UIItemProgressWolrdTree::OnBtnClaim);
    return milestone;
}

}  // namespace

UIScreenWorldTree& BuildWorldTree(GameObject& canvas) {
    GameObject& root = Stretch(canvas, "UIScreenWorldTree");
    // The root is switched off before the screen component is added and stays off until
    // UIScreenWorldTree::Show activates it, which leaves time to set the references below and to
    // add the popups.
    root.SetActive(false);
    GameObject& background = Stretch(root, "Background");
    AddSprite(background, AppLook::kBackground);
    AddClouds(background);

    GameObject& header = Place(root, "Header", 0, 0, 1080, 200);
    // Header, status and progress box each get a CanvasGroup because the opening slide fades every
    // one of them as a whole.
    auto& cvHeader = header.AddComponent<CanvasGroup>();
    auto& back = MakeIconButton(header, "BtnBack", 30, 70, 100, AppLook::kArrowBack);
    GameObject& counters = Place(header, "Counters", 150, 60, 780, 110);
    auto& layout = counters.AddComponent<HorizontalLayoutGroup>();
    layout.setSpacing(30);
    // The layout group positions the counters but must neither resize nor stretch them, so that
    // they keep the size set in Counter.
    layout.setChildControlWidth(false);
    layout.setChildControlHeight(false);
    layout.setChildForceExpandWidth(false);
    layout.setChildForceExpandHeight(false);
    auto& txtWater = Counter(counters, "BoxWater", "farm/tool_water");
    auto& txtLe = Counter(counters, "BoxLe", FarmBoardView::kLeIcon);
    auto& setting = MakeIconButton(header, "Setting", 950, 70, 100, AppLook::kIconGear);

    GameObject& status = Place(root, "BoxStatus", 0, 220, 1080, 150);
    auto& cvStatus = status.AddComponent<CanvasGroup>();
    auto& txtTotal = Total(status, "TotalWater", 20, "Water from everybody");
    auto& txtMine = Total(status, "YourContribution", 560, "Your contribution");

    GameObject& plant = Place(root, "PlantBox", 190, 380, 700, 700);
    // The still tree and the grown tree fill the same area; ShowTree decides by level which one is
    // active.
    auto& imgTree = AddSprite(Stretch(plant, "Tree"), kTreePictures[0]);
    imgTree.preserveAspect = true;
    GameObject& grown = Stretch(plant, "TreeGrown");
    auto& grownImage = AddSprite(grown, kGrownTreeFrames[0]);
    grownImage.preserveAspect = true;
    auto& sway = grown.AddComponent<UIFrameAnimation>();
    sway.image = &grownImage;
    for (const char* frame : kGrownTreeFrames)
        sway.frames.push_back(SpriteAt(frame));
    sway.frameSeconds = 0.6f;
    sway.loop = true;
    // The animation starts on activation, so ShowTree needs to do no more than switch the object
    // on.
    sway.playOnEnable = true;
    grown.SetActive(false);
    // A small object in the middle of the plant that marks where the watering effect is spawned.
    GameObject& effect = Centered(plant, "EffectWater", 10, 10);

    GameObject& yesterday = Place(root, "BoxYesterday", 830, 420, 230, 300);
    AddSprite(Place(yesterday, "Gift", 25, 0, 180, 180), kYesterdayGift);
    auto& claimYesterday =
        MakeButton(yesterday, "BtnClaimYesterday", 0, 190, 230, 100, ButtonStyle::Orange, "Claim");
    // The negative y puts the caption above its box: the box starts at 420 and the caption covers
    // 370 to 420.
    AddLabel(Place(yesterday, "Caption", 0, -50, 230, 50), "Yesterday", 30, AppLook::kInk,
             TextAnchor::MiddleCenter, true);
    // Stays hidden until the tree data reports a waiting reward through yesterdayReward.
    yesterday.SetActive(false);

    auto& giveWater =
        MakeButton(root, "BtnGiveWater", 290, 1100, 500, 130, ButtonStyle::Green, "Give Water");

    GameObject& progress = Place(root, "BoxProgress", 0, 1260, 1080, 420);
    auto& cvProgress = progress.AddComponent<CanvasGroup>();

    auto& screen = root.AddComponent<UIScreenWorldTree>();
    // The order of creation is the order in which UpdateDataWorldTree assigns the milestones of
    // the reply, so index 0 has to stay the leftmost column.
    for (int i = 0; i < kMilestones; ++i)
        screen.uiItems.emplace_back(&Milestone(progress, i));
    // The pictures have to stay in level order, because TreePictureIndex maps level 1 to the first
    // entry.
    for (const char* picture : kTreePictures)
        screen.spriteTrees.push_back(SpriteAt(picture));
    screen.layoutGroup = &layout;
    // Despite the field's name this is the small effect object, not the large "PlantBox" object,
    // so the water effect is placed at the centre of the tree.
    screen.plantBox = &Rt(effect);
    screen.rectHeader = &Rt(header);
    screen.csGroupHeader = &cvHeader;
    screen.boxStatus = &Rt(status);
    screen.cvGroupStatus = &cvStatus;
    screen.boxProgress = &Rt(progress);
    screen.cvGroupProgress = &cvProgress;
    screen.imgWorldTree = &imgTree;
    screen.spineWorldTree = &grown;
    screen.boxYesterday = &yesterday;
    screen.txtWater = &txtWater;
    screen.txtLe = &txtLe;
    screen.txtYourContribution = &txtMine;
    screen.txtTotalWater = &txtTotal;
    back.onClick.AddListener(screen, &UIScreenWorldTree::OnBtnBack);
    setting.onClick.AddListener(screen, &UIScreenWorldTree::OnBtnSetting);
    giveWater.onClick.AddListener(screen, &UIScreenWorldTree::OnBtnGiveWater);
    claimYesterday.onClick.AddListener(screen, &UIScreenWorldTree::OnBtnClaimYesterday);
    return screen;
}

namespace {

// Builds the watering popup. In the content width of 748, Min covers 0 to 200, the field 234 to
// 514 and Max 548 to 748, with equal gaps of 34.
UIPopupconfirmGiveWater& BuildGiveWater(GameObject& canvas) {
    PopupFrame frame;
    auto& popup = MakePopup<UIPopupconfirmGiveWater>(canvas, "UIPopupConfirmGiveWater", 860, 760,
                                                     "Give Water", frame);
    GameObject& content = *frame.content;
    auto& total = AddLabel(Place(content, "TotalWater", 0, 20, 748, 70), "", AppLook::kBodySize,
                           AppLook::kInk, TextAnchor::MiddleCenter, true);
    auto& min = MakeButton(content, "BtnMin", 0, 140, 200, 120, ButtonStyle::Orange, "Min");
    GameObject& field = Place(content, "InputNum", 234, 140, 280, 120);
    AddSprite(field, AppLook::kPageField);
    // The "20" is a placeholder value equal to minWater; Show writes the real starting amount each
    // time the popup opens.
    auto& numText = AddLabel(Stretch(field, "Text", 16, 8, 16, 8), "20", 52, AppLook::kLeafDark,
                             TextAnchor::MiddleCenter, true);
    auto& input = field.AddComponent<InputField>();
    input.setTextComponent(&numText);
    input.setContentType(ContentType::IntegerNumber);
    // Nine digits allow at most 999,999,999, so a typed amount fits a 32-bit int.
    input.setCharacterLimit(9);
    auto& max = MakeButton(content, "BtnMax", 548, 140, 200, 120, ButtonStyle::Grey, "Max");
    auto& confirm =
        MakeButton(content, "BtnConfirm", 174, 340, 400, 130, ButtonStyle::Green, "Confirm");

    popup.inputNum = &input;
    popup.txtTotalWater = &total;
    popup.btnMin = &min;
    popup.btnMax = &max;
    // Orange marks the limit that the amount currently sits at, and grey the other button. These
    // are just sprites, so a grey button can still be pressed. Min starts orange and Max grey,
    // which suits the starting amount.
    popup.imgAc = SpriteAt(AppLook::kButtonOrange);
    popup.imgDis = SpriteAt(AppLook::kButtonGrey);
    min.onClick.AddListener(popup, &UIPopupconfirmGiveWater::OnBtnMin);
    max.onClick.AddListener(popup, &UIPopupconfirmGiveWater::OnBtnMax);
    input.onEndEdit.AddListener(popup, &UIPopupconfirmGiveWater::OnInputNumEnd);
    confirm.onClick.AddListener(popup, &UIPopupconfirmGiveWater::OnBtnConfirm);
    // Closing hides the popup without sending a request.
    frame.close->onClick.AddListener(popup, &UIPopupconfirmGiveWater::Hide);
    return popup;
}

UIPopupRewardCalimWorldTree& BuildRewardClaim(GameObject& canvas) {
    PopupFrame frame;
    auto& popup = MakePopup<UIPopupRewardCalimWorldTree>(canvas, "UIPopupRewardClaim", 860, 720,
                                                         "Reward", frame);
    GameObject& content = *frame.content;
    AddSprite(Place(content, "Gift", 274, 0, 200, 200), kYesterdayGift);
    auto& text = AddLabel(Place(content, "Reward", 0, 210, 748, 160), "", AppLook::kBodySize,
                          AppLook::kInk, TextAnchor::MiddleCenter, true);
    // A reward can join several parts into one long line, so the text has to wrap within its 160
    // height.
    text.setWrap(true);
    auto& claim = MakeButton(content, "BtnClaim", 174, 400, 400, 130, ButtonStyle::Green, "Claim");
    popup.txtReward = &text;
    claim.onClick.AddListener(popup, &UIPopupRewardCalimWorldTree::OnBtnClaim);
    // The close button runs the same handler as Claim, so both ways out of the popup have the same
    // effect.
    frame.close->onClick.AddListener(popup, &UIPopupRewardCalimWorldTree::OnBtnClaim);
    return popup;
}

UIPopupRewardReClaimWorldTree& BuildRewardReClaim(GameObject& canvas) {
    PopupFrame frame;
    auto& popup = MakePopup<UIPopupRewardReClaimWorldTree>(canvas, "UIPopupRewardReClaim", 860,
                                                           1000, "Yesterday", frame);
    GameObject& content = *frame.content;
    for (int i = 0; i < kYesterdayRows; ++i) {
        // Rows are 90 high and start every 100, so row 1 covers 100 to 190. Any change to the
        // number of rows has to leave room for the Claim button at 660.
        auto& row = AddLabel(Place(content, "Row" + std::to_string(i), 0, i * 100.f, 748, 90), "",
                             AppLook::kSmallSize, AppLook::kInk, TextAnchor::MiddleCenter);
        // Rich text is required because CovertRewardYesterday writes colour and bold tags around
        // the level, which would otherwise appear as plain characters.
        row.setRichText(true);
        row.setWrap(true);
        // Rows start hidden and are switched on when a reward fills them. Their order in
        // txtRewards is the order in which the rewards appear.
        row.gameObject().SetActive(false);
        popup.txtRewards.emplace_back(&row);
    }
    auto& claim = MakeButton(content, "BtnClaim", 174, 660, 400, 130, ButtonStyle::Green, "Claim");
    claim.onClick.AddListener(popup, &UIPopupRewardReClaimWorldTree::OnBtnClaim);
    // Closing counts as claiming here: it also goes through OnBtnClaim, so waiting sun boxes are
    // opened and the screen is refreshed even when the player does not press Claim.
    frame.close->onClick.AddListener(popup, &UIPopupRewardReClaimWorldTree::OnBtnClaim);
    return popup;
}

}  // namespace

// Adds the popups to the canvas rather than to the screen's root, so they are not part of the
// screen's opening slide. Until this has run, the screen's popup references are empty: Give Water
// does nothing and claim replies open no popup.
void BuildWorldTreePopups(GameObject& canvas, UIScreenWorldTree& screen) {
    screen.uiPopupConfirmGiveWater = &BuildGiveWater(canvas);
    screen.uiPopupRewardClaim = &BuildRewardClaim(canvas);
    screen.uiPopupRewardReClaim = &BuildRewardReClaim(canvas);
}

}  // namespace WorldTreeView
