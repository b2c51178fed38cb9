/*
 * Shows a reward as text and keeps its sun box, if any, for the Claim button. Show sets
 * sunBoxReward through CovertRewar; OnBtnClaim reads it to choose between opening the box and
 * refreshing the world tree screen directly.
 */
#include "farm/worldtree/UIPopupRewardCalimWorldTree.h"

#include "core/startup/UIMain.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "farm/board/JsonField.h"
#include "farm/shop/UIBuySunBox.h"
#include "farm/worldtree/UIScreenWorldTree.h"
#include "farm/worldtree/WorldTreeRewardText.h"

namespace {

UIScreenWorldTree* Screen() {
    auto* root = UIMain::Instance.get();
    return root ? root->uiScreenWorldTree.get() : nullptr;
}

}  // namespace

void UIPopupRewardCalimWorldTree::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this).Need("txtReward", txtReward);
}

std::string UIPopupRewardCalimWorldTree::CovertRewar(const nlohmann::ordered_json& json) {
    const auto reward = json.get<WorldTreeReward>();
    std::int64_t boxes = 0;
    if (reward.sunBox > 0) {
        sunBoxReward = reward.sunBoxReward;
        // With sunBox 1 and quantity 0, the box is dropped and the text is made with 0 boxes.
        boxes = JsonField::Integer(sunBoxReward, "quantity");
        // A count without contents opens no box.
        if (boxes <= 0) sunBoxReward = nullptr;
    }
    return WorldTreeRewardText(reward, boxes);
}

void UIPopupRewardCalimWorldTree::Show(const nlohmann::ordered_json& reward) {
    UIBasePopup::Show();
    // CovertRewar writes this field only when the reward has a box, so without the reset the box
    // of an earlier reward could be opened again.
    sunBoxReward = nullptr;
    const std::string text = CovertRewar(reward);
    engine::Log::Info("SHow Reward:" + text);
    if (!txtReward) return;
    txtReward->setText(text);
    // Shown again a frame later, so its layout takes the new text.
    txtReward->gameObject().SetActive(false);
    if (auto* root = UIMain::Instance.get()) {
        root->UpdateCanvas(
            engine::WhileAlive(*txtReward,
                               [](engine::ui::Text& label) { label.gameObject().SetActive(true); }),
            -1);
    }
}

void UIPopupRewardCalimWorldTree::OnBtnClaim() {
    engine::Log::Info("OnBtnClaim");
    auto* root = UIMain::Instance.get();
    const bool hasBox = sunBoxReward.is_object() && !sunBoxReward.empty();
    if (hasBox && root && root->uiBuySunBox) {
        // The refresh is left to the box popup's callback, and the screen is looked up only then,
        // so no pointer is held meanwhile.
        root->uiBuySunBox->Show(sunBoxReward, [] {
            if (auto* screen = Screen()) screen->RequestUpdateAfterClaim();
        });
    } else if (auto* screen = Screen()) {
        screen->RequestUpdateAfterClaim();
    }
    Hide();
}
