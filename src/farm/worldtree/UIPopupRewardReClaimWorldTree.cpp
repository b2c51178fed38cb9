/*
 * Shows the rewards of a claimed day as text rows and then hands any sun boxes to the sun box
 * popup one at a time. Show resets the box queue and fills the rows; the claim button starts the
 * queue, and the callback given to the box popup advances it. The queue is sunBoxs plus
 * indexSunBox, so both have to be reset before new data is read. The world tree screen is
 * refreshed after a box, or straight away when there is none.
 */
#include "farm/worldtree/UIPopupRewardReClaimWorldTree.h"

#include "core/startup/UIMain.h"
#include "engine/scene/WhileAlive.h"
#include "farm/board/JsonField.h"
#include "farm/shop/UIBuySunBox.h"
#include "farm/worldtree/UIScreenWorldTree.h"
#include "farm/worldtree/WorldTreeRecords.h"
#include "farm/worldtree/WorldTreeRewardText.h"

using engine::ui::TextAnchor;

namespace {

void RefreshScreen() {
    auto* root = UIMain::Instance.get();
    if (root && root->uiScreenWorldTree) root->uiScreenWorldTree->RequestUpdateAfterClaim();
}

}  // namespace

void UIPopupRewardReClaimWorldTree::Show(const nlohmann::ordered_json& data) {
    UIBasePopup::Show();
    // Clearing the queue first matters because CovertRewardYesterday assigns sunBoxs only for a
    // non-empty array. Without it, a claim with no boxes would offer those of the previous showing
    // again.
    sunBoxs = nullptr;
    indexSunBox = 0;
    CovertRewardYesterday(JsonField::Member(data, "rewards"),
                          JsonField::Member(data, "sunBoxRewards"));
}

int UIPopupRewardReClaimWorldTree::GetLevelReward(const nlohmann::ordered_json& reward) {
    return WorldTreeRewardLevel(reward.get<WorldTreeReward>());
}

std::string UIPopupRewardReClaimWorldTree::CovertRewar(const nlohmann::ordered_json& json) {
    const auto reward = json.get<WorldTreeReward>();
    return WorldTreeRewardText(reward, reward.sunBox);
}

void UIPopupRewardReClaimWorldTree::CovertRewardYesterday(const nlohmann::ordered_json& rewards,
                                                          const nlohmann::ordered_json& sunBoxes) {
    if (sunBoxes.is_array() && !sunBoxes.empty()) sunBoxs = sunBoxes;
    const std::size_t n = rewards.is_array() ? rewards.size() : 0;
    const TextAnchor anchor = n > kCentredUpTo ? TextAnchor::UpperLeft : TextAnchor::MiddleCenter;
    // The loop runs over the rows, not the rewards: surplus rewards get no row, and surplus rows
    // are switched off because an earlier showing may have left them on. A null row uses up its
    // index, so the reward at that index is not shown.
    for (std::size_t i = 0; i < txtRewards.size(); ++i) {
        auto* row = txtRewards[i].get();
        if (!row) continue;
        if (i >= n) {
            row->gameObject().SetActive(false);
            continue;
        }
        row->setAlignment(anchor);
        // A reward named "reward3" with 10 LE and nothing else becomes a bold green "R3:" followed
        // by "10 LE".
        row->setText("<color=#336633><b>R" + std::to_string(GetLevelReward(rewards[i])) +
                     ":</b></color> " + CovertRewar(rewards[i]));
        row->gameObject().SetActive(true);
    }
}

bool UIPopupRewardReClaimWorldTree::HasBoxAt(std::int32_t index) const {
    // A null sunBoxs is not an array, so an empty queue answers false for any index.
    return sunBoxs.is_array() && index >= 0 && static_cast<std::size_t>(index) < sunBoxs.size();
}

void UIPopupRewardReClaimWorldTree::OnBtnClaim() {
    if (HasBoxAt(indexSunBox))
        OpenNextSunBox();
    else
        RefreshScreen();
    Hide();
}

void UIPopupRewardReClaimWorldTree::OpenNextSunBox() {
    auto* root = UIMain::Instance.get();
    if (!root || !root->uiBuySunBox || !HasBoxAt(indexSunBox)) return;
    root->uiBuySunBox->Show(sunBoxs[static_cast<std::size_t>(indexSunBox)],
                            engine::WhileAlive(*this, [](UIPopupRewardReClaimWorldTree& popup) {
                                // The index moves on before the next check. With two boxes, Claim
                                // opens box 0, the callback sets the index to 1 and opens box 1,
                                // and the second callback sets it to 2, where HasBoxAt ends the
                                // chain.
                                ++popup.indexSunBox;
                                RefreshScreen();
                                if (popup.HasBoxAt(popup.indexSunBox)) popup.OpenNextSunBox();
                            }));
}
