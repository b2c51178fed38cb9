/*
 * Shows one world tree milestone by switching its objects on and off from the status text, and
 * passes a claim on to the world tree screen with the milestone's type.
 */
#include "farm/worldtree/UIItemProgressWolrdTree.h"

#include "core/foundation/IntegerExtension.h"
#include "core/startup/UIMain.h"
#include "engine/scene/Wiring.h"
#include "farm/worldtree/UIScreenWorldTree.h"

namespace {

void SetActive(engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void UIItemProgressWolrdTree::Awake() {
    engine::Wiring(*this)
        .Need("boxActive", boxActive)
        .Need("boxUnActive", boxUnActive)
        .Need("txtWater", txtWater)
        .Need("btnClaim", btnClaim)
        .Need("btnClaimed", btnClaimed)
        .Need("btnUnclaim", btnUnclaim);
}

void UIItemProgressWolrdTree::Init(const WorldTreeMilestone& milestone, bool rewardAvailable) {
    json = milestone;
    // Any status but "notfinish" counts as reached. Among those, "finish" shows the claim button,
    // live or disabled by rewardAvailable, and any other status shows the claimed mark.
    const bool reached = milestone.status != "notfinish";
    SetActive(boxActive, reached);
    SetActive(boxUnActive, !reached);
    if (reached) {
        const bool finish = milestone.status == "finish";
        SetActive(btnClaim, finish && rewardAvailable);
        SetActive(btnUnclaim, finish && !rewardAvailable);
        SetActive(btnClaimed, !finish);
    }
    if (txtWater) txtWater->setText(IntegerExtension::ToDotNumber(milestone.target));
}

void UIItemProgressWolrdTree::OnBtnClaim() {
    auto* root = UIMain::Instance.get();
    // The type comes from the milestone that Init stored.
    if (root && root->uiScreenWorldTree) root->uiScreenWorldTree->ClaimRewardCurrent(json.type);
}
