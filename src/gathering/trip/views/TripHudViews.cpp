/*
 * Builds the trip's header, the skip button and the reward popup. The header and skip builders
 * return pointers into the object tree, so texts and buttons can be driven later without searching
 * for them, while the popup builder wires its parts and the claim button into UIRewardPopup
 * itself.
 */
#include "gathering/trip/views/TripHudViews.h"

#include <array>
#include <string>

#include "core/ui/views/AppLook.h"
#include "core/ui/views/PopupFrame.h"
#include "core/ui/views/UiParts.h"
#include "engine/scene/WhileAlive.h"
#include "engine/ui/CanvasGroup.h"
#include "gathering/progression/UserStaminaView.h"
#include "gathering/progression/views/ProgressionViews.h"
#include "gathering/trip/UIRewardPopup.h"
#include "gathering/trip/views/GatheringLook.h"

namespace TripHudViews {

using namespace AppViews;
using namespace engine::ui;
using engine::GameObject;

namespace {

Text& Balance(GameObject& parent, const std::string& name, float x, float y, const char* icon) {
    // Icon and text share the pill's 240: the icon takes 8 to 88, the text 92 to 232.
    GameObject& pill = Place(parent, name, x, y, 240, 90);
    AddSprite(pill, GatheringLook::kPill);
    AddSprite(Place(pill, "Icon", 8, 5, 80, 80), icon).preserveAspect = true;
    auto& text = AddLabel(Place(pill, "Text", 92, 0, 140, 90), "0", 36, AppLook::kWhite,
                          TextAnchor::MiddleLeft, true);
    text.raycastTarget = false;
    return text;
}

}  // namespace

TripHeader BuildTripHeader(GameObject& canvas) {
    TripHeader header;
    GameObject& bar = Place(canvas, "TripHeader", 20, kHeaderTop, 1040, kHeaderHeight);
    AddSprite(bar, GatheringLook::kHeader);
    // The four balances stand 250 apart, and the last ends at 780 + 240 = 1020, inside the
    // 1040-wide bar.
    header.txtLE = &Balance(bar, "LE", 30, 30, GatheringLook::kIconLE);
    header.txtWood = &Balance(bar, "Wood", 280, 30, GatheringLook::kIconWood);
    header.txtGold = &Balance(bar, "Gold", 530, 30, GatheringLook::kIconGold);
    header.txtFish = &Balance(bar, "Fish", 780, 30, GatheringLook::kIconFish);
    header.bag =
        &GatheringLook::IconButton(bar, "BtnBag", 420, 150, 110, GatheringLook::kIconBag, "Bag");
    header.bagObject = &header.bag->gameObject();
    header.inventory = &GatheringLook::IconButton(bar, "BtnInventory", 580, 150, 110,
                                                  GatheringLook::kIconInventory, "Items");
    header.userInfo = &GatheringLook::IconButton(bar, "BtnUserInfo", 900, 150, 110,
                                                 GatheringLook::kIconUser, "Info");
    // Built last: its card opens over the rest of the header.
    header.stamina = &ProgressionViews::BuildStaminaView(bar, 30, 160);
    // The stamina text belongs to the stamina view; this is a second pointer to it, not a label of
    // its own.
    header.txtStamina = header.stamina->txtStamina.get();
    return header;
}

SkipButton BuildSkipButton(GameObject& canvas) {
    SkipButton skip;
    GameObject& root = Place(canvas, "SkipGameBtn", 800, 1600, 240, 280);
    AddSprite(Place(root, "Icon", 30, 0, 180, 180), GatheringLook::kSkipButton);
    // A plate under the fee keeps it readable over any game's ground, light or dark.
    AddSprite(Place(root, "Plate", 0, 180, 240, 90), GatheringLook::kPill);
    // The three fee looks share one rectangle over the plate, so just one of them may be active at
    // a time.
    GameObject& paid = Place(root, "Paid", 0, 180, 240, 90);
    AddSprite(Place(paid, "Icon", 10, 10, 70, 70), GatheringLook::kIconStamina).preserveAspect =
        true;
    skip.amount = &AddLabel(Place(paid, "Amount", 80, 0, 160, 90), "0", 40, AppLook::kWhite,
                            TextAnchor::MiddleLeft, true);
    GameObject& free = Place(root, "Free", 0, 180, 240, 90);
    AddLabel(free, "Free", 40, GatheringLook::kBarGreen, TextAnchor::MiddleCenter, true);
    GameObject& timeOut = Place(root, "TimeOut", 0, 180, 240, 90);
    AddLabel(timeOut, "Time out", 36, AppLook::kWhite, TextAnchor::MiddleCenter, true);
    // Matches state 0, the paid look, until a state is chosen.
    free.SetActive(false);
    timeOut.SetActive(false);
    for (auto* label : {skip.amount, free.GetComponent<Text>(), timeOut.GetComponent<Text>()})
        label->raycastTarget = false;
    // The list order fixes the state numbers: 0 paid, 1 free, 2 time out. Reordering it would
    // change what a caller's number shows.
    skip.state = &GatheringLook::OnePerState(root, {&paid, &free, &timeOut});
    skip.button = &GatheringLook::ButtonOn(root);
    root.SetActive(false);
    return skip;
}

Dravik::Tessel::UIRewardPopup& BuildRewardPopup(GameObject& canvas) {
    using Dravik::Tessel::UIGiftAnimation;
    using Dravik::Tessel::UIRewardItem;
    using Dravik::Tessel::UIRewardPopup;
    PopupFrame frame;
    auto& popup = MakePopup<UIRewardPopup>(canvas, "UIRewardPopup", 900, 1100, "Reward", frame);
    GameObject& content = *frame.content;

    // The gift and the lines fill the same content area, so they must not show together; the gift
    // side starts active and the lines' side is switched off below.
    GameObject& gift = Stretch(content, "RectGift");
    GameObject& box = Centered(gift, "Gift", 420, 364, {0, 40});
    AddSprite(Stretch(box, "Box"), GatheringLook::kGiftBox).preserveAspect = true;
    // The animation gets the holder, and the lid picture is stretched inside it, so the picture
    // follows whatever moves the holder.
    GameObject& lid = Centered(box, "LidHolder", 420, 182, {0, 130});
    AddSprite(Stretch(lid, "Lid"), GatheringLook::kGiftLid).preserveAspect = true;
    auto& animation = box.AddComponent<UIGiftAnimation>();
    animation.lid = &lid;

    GameObject& open = Stretch(content, "RectOpen");
    // Each first entry is a reward key and becomes the line's object name, so its spelling must
    // equal the key in the reward data, case included.
    constexpr std::array<std::pair<const char*, const char*>, 8> kLines = {{
        {"key", GatheringLook::kIconLevel},
        {"saplings", "ui/gathering/item_root"},
        {"sunflower", GatheringLook::kIconGold},
        {"seed", "ui/gathering/item_gem"},
        {"QBX", "farm/qbx_icon"},
        {"wood", GatheringLook::kIconWood},
        {"LE", GatheringLook::kIconLE},
        {"fish", GatheringLook::kIconFish},
    }};
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        // Two columns 400 apart, rows 170 apart. i / 2 is an integer division: "wood", i = 5, gets
        // column 1 and row 2, so x 420 and y 360.
        const float x = 20.f + 400.f * static_cast<float>(i % 2);
        const float y = 20.f + 170.f * static_cast<float>(i / 2);
        GameObject& line = Place(open, kLines[i].first, x, y, 370, 150);
        // The line is switched on and off as a whole, while the card inside it carries the rect
        // and canvas group handed to the item.
        GameObject& card = Stretch(line, "Box");
        AddSprite(card, GatheringLook::kLineCard);
        AddSprite(Place(card, "Icon", 16, 15, 120, 120), kLines[i].second).preserveAspect = true;
        auto& amount = AddLabel(Place(card, "Amount", 150, 0, 200, 150), "", 50, AppLook::kInk,
                                TextAnchor::MiddleLeft, true);
        amount.raycastTarget = false;
        auto& item = line.AddComponent<UIRewardItem>();
        item.txtAmount = &amount;
        item.boxRect = &Rt(card);
        item.canvas = &card.AddComponent<CanvasGroup>();
        line.SetActive(false);
        popup.views.emplace_back(&item);
    }
    Button& claim =
        MakeButton(*frame.box, "BtnClaim", 290, 920, 320, 120, ButtonStyle::Green, "Claim");
    claim.onClick.AddListener(popup, &UIRewardPopup::OnBtnClaim);
    // With the frame's close button hidden, the claim is the way out, so the popup is not closed
    // past its queued actions.
    frame.close->gameObject().SetActive(false);

    popup.skeGift = &animation;
    popup.rectGift = &gift;
    popup.rectOpen = &open;
    open.SetActive(false);
    return popup;
}

}  // namespace TripHudViews
