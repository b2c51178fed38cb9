/*
 * Runs the world tree screen: it asks the backend for three separate replies and writes them into
 * the texts, the milestones and the tree picture. The tree data, the tools and the farm stats have
 * one handler each, and these write different fields, so the replies may arrive in any order. The
 * handlers ignore a reply that does not open, which leaves the earlier values on screen.
 * dataWorldTree and yourTotalWater keep the latest values for the watering popup. Claims go out
 * from here too, and their replies open the reward popups.
 */
#include "farm/worldtree/UIScreenWorldTree.h"

#include <algorithm>

#include "core/effects/TweenTextExtension.h"
#include "core/effects/VFXSpawner.h"
#include "core/foundation/IntegerExtension.h"
#include "core/net/Config.h"
#include "core/net/FarmingServices.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/ResClient.h"
#include "core/net/WorldTreeServices.h"
#include "core/startup/UIMain.h"
#include "core/ui/NextFrameLayout.h"
#include "core/ui/UIBottoms.h"
#include "core/ui/UIPopupSetting.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/board/JsonField.h"
#include "farm/worldtree/UIItemProgressWolrdTree.h"
#include "farm/worldtree/UIPopupRewardCalimWorldTree.h"
#include "farm/worldtree/UIPopupRewardReClaimWorldTree.h"
#include "farm/worldtree/UIPopupconfirmGiveWater.h"

namespace Tweens = engine::Tweens;
using engine::Ease;

namespace {

// Null when the main UI or its bar is missing, so callers test the result.
UIBottoms* Bar() {
    auto* root = UIMain::Instance.get();
    return root ? root->uiBottoms.get() : nullptr;
}

// Limits a 64-bit count to the int range instead of letting the cast change its value:
// 3,000,000,000 becomes 2,147,483,647.
int Clamp32(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// Fades a group to full opacity while its rect moves to 0 on one axis; the other axis is left
// alone. A rect moved this way must therefore have its resting place at 0 on that axis.
void Slide(engine::ui::RectTransform* rect, engine::ui::CanvasGroup* group, bool alongY) {
    if (!rect || !group) return;
    // Tweens still running from an earlier opening are stopped first, or two of them would drive
    // the same position and opacity when the screen is reopened within the 0.3 seconds.
    Tweens::KillTarget(*rect);
    Tweens::KillTarget(*group);
    Tweens::Fade(*group, 1, UIScreenWorldTree::kOpenSeconds).SetEase(Ease::Linear);
    (alongY ? Tweens::AnchorPosY(*rect, 0, UIScreenWorldTree::kOpenSeconds)
            : Tweens::AnchorPosX(*rect, 0, UIScreenWorldTree::kOpenSeconds))
        .SetEase(Ease::Linear);
}

}  // namespace

void UIScreenWorldTree::Awake() {
    // uiItems and spriteTrees are not listed here; the code that uses them copes with empty lists.
    engine::Wiring(*this)
        .Need("layoutGroup", layoutGroup)
        .Need("plantBox", plantBox)
        .Need("uiPopupConfirmGiveWater", uiPopupConfirmGiveWater)
        .Need("uiPopupRewardClaim", uiPopupRewardClaim)
        .Need("uiPopupRewardReClaim", uiPopupRewardReClaim)
        .Need("rectHeader", rectHeader)
        .Need("csGroupHeader", csGroupHeader)
        .Need("boxStatus", boxStatus)
        .Need("cvGroupStatus", cvGroupStatus)
        .Need("boxProgress", boxProgress)
        .Need("cvGroupProgress", cvGroupProgress)
        .Need("imgWorldTree", imgWorldTree)
        .Need("spineWorldTree", spineWorldTree)
        .Need("boxYesterday", boxYesterday)
        .Need("txtWater", txtWater)
        .Need("txtLe", txtLe)
        .Need("txtYourContribution", txtYourContribution)
        .Need("txtTotalWater", txtTotalWater);
}

void UIScreenWorldTree::Show(const std::string& reply) {
    if (auto* bar = Bar()) bar->Hide();
    // The starting opacities and positions are set before the object is activated, so the parts do
    // not appear at their resting places before the slide begins. Only the axis that slides is
    // changed.
    if (csGroupHeader) csGroupHeader->setAlpha(0);
    if (rectHeader)
        rectHeader->setAnchoredPosition({rectHeader->anchoredPosition().x, kHeaderStartY});
    if (cvGroupStatus) cvGroupStatus->setAlpha(0);
    if (boxStatus) boxStatus->setAnchoredPosition({kStatusStartX, boxStatus->anchoredPosition().y});
    if (cvGroupProgress) cvGroupProgress->setAlpha(0);
    if (boxProgress)
        boxProgress->setAnchoredPosition({kProgressStartX, boxProgress->anchoredPosition().y});
    gameObject().SetActive(true);
    if (txtLe) txtLe->setText("0");
    if (txtWater) txtWater->setText("0");
    // Both forms of the tree stay hidden until UpdateDataWorldTree knows the level. If the reply
    // does not open, neither is shown.
    if (imgWorldTree) imgWorldTree->gameObject().SetActive(false);
    if (spineWorldTree) spineWorldTree->SetActive(false);
    // The reply passed to Show holds the tree data but neither the player's water nor the LE, so
    // those two are requested separately and count up from the "0" set above.
    RequestMyTools();
    RequestFarmsStats();
    Slide(rectHeader.get(), csGroupHeader.get(), true);
    Slide(boxStatus.get(), cvGroupStatus.get(), false);
    Slide(boxProgress.get(), cvGroupProgress.get(), false);
    UIBaseScreen::Show();
    UpdateDataWorldTree(reply);
}

void UIScreenWorldTree::Hide() {
    UIBaseScreen::Hide();
}

void UIScreenWorldTree::OnBtnBack() {
    Hide();
    if (auto* bar = Bar()) bar->Show();
    if (auto* root = UIMain::Instance.get()) root->ShowFarmBoard(false);
}

void UIScreenWorldTree::OnBtnSetting() {
    auto* root = UIMain::Instance.get();
    if (root && root->uiPopupSetting) root->uiPopupSetting->Show();
}

void UIScreenWorldTree::OnBtnGiveWater() {
    // The popup gets the values of the last successful replies; no new request is made before it
    // opens.
    if (uiPopupConfirmGiveWater) uiPopupConfirmGiveWater->Show(dataWorldTree, yourTotalWater);
}

void UIScreenWorldTree::OnBtnClaimYesterday() {
    ResClient::Instance().PostRequest(
        Config::LINK_API + Config::WORLDTREE_CLAIM_YESTERDAY_REWARD, nullptr,
        engine::WhileAlive(*this, &UIScreenWorldTree::ClaimRewardYesterdaySuccess));
}

void UIScreenWorldTree::ClaimRewardCurrent(std::int32_t type) {
    WorldTreeServices::RequestClaimReward(
        type, engine::WhileAlive(*this, &UIScreenWorldTree::ClaimRewardSuccess), nullptr);
}

void UIScreenWorldTree::RequestUpdateDataWorldTree() {
    WorldTreeServices::RequestDatas(
        engine::WhileAlive(*this, &UIScreenWorldTree::UpdateDataWorldTree), nullptr);
}

void UIScreenWorldTree::RequestMyTools() {
    FarmingServices::RequestMyTools(
        engine::WhileAlive(*this, &UIScreenWorldTree::LoadMyToolsSuccess), nullptr);
}

void UIScreenWorldTree::RequestFarmsStats() {
    FarmingServices::RequestFarmsStats(
        engine::WhileAlive(*this, &UIScreenWorldTree::LoadFarmingStatsSuccess), nullptr);
}

// Reloads LE, water and tree data together. The popup for yesterday's reward calls this after a
// sun box, or at once when there is no box.
void UIScreenWorldTree::RequestUpdateAfterClaim() {
    RequestFarmsStats();
    RequestMyTools();
    RequestUpdateDataWorldTree();
}

// Spawns the effect and changes no figures; the new totals come from the requests that the
// watering popup makes next.
void UIScreenWorldTree::EffectGiveWater(std::int32_t amount) {
    auto* spawner = VFXSpawner::Instance();
    if (spawner && plantBox) spawner->SpawnWaterWT(*plantBox, amount);
}

std::size_t UIScreenWorldTree::TreePictureIndex(int level, std::size_t pictures) {
    if (pictures == 0) return 0;
    // With 7 pictures, level 3 gives index 2 and level 9 gives 8, which is cut to 6. The
    // comparison is done in signed 64-bit so that int and size_t values are not mixed.
    const std::int64_t index = std::max(level, 1) - 1;
    return static_cast<std::size_t>(std::min<std::int64_t>(index, std::int64_t(pictures) - 1));
}

void UIScreenWorldTree::ShowTree(int level) {
    // The animated object and the still image exclude each other: levels 5 and 6 show the
    // animation, other levels the image. The check for an empty list is needed because
    // TreePictureIndex returns 0 even when there is no picture to index.
    const bool animated = IsAnimatedLevel(level);
    if (spineWorldTree) spineWorldTree->SetActive(animated);
    if (!imgWorldTree) return;
    imgWorldTree->gameObject().SetActive(!animated);
    if (!animated && !spriteTrees.empty())
        imgWorldTree->setSprite(spriteTrees[TreePictureIndex(level, spriteTrees.size())]);
}

void UIScreenWorldTree::UpdateDataWorldTree(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::ErrorToast);
    if (!opened) return;
    dataWorldTree = opened->data().get<WorldTreeData>();
    if (txtTotalWater) txtTotalWater->setText(IntegerExtension::Grouped(dataWorldTree.totalWater));
    if (txtYourContribution)
        txtYourContribution->setText(IntegerExtension::Grouped(dataWorldTree.myWater));
    if (boxYesterday) boxYesterday->SetActive(dataWorldTree.yesterdayReward);
    // Milestones are matched to slots by position, and the loop stops at the shorter list. Slots
    // beyond the reply keep the state they had.
    for (std::size_t i = 0; i < uiItems.size() && i < dataWorldTree.reward.size(); ++i)
        if (uiItems[i]) uiItems[i]->Init(dataWorldTree.reward[i], dataWorldTree.rewardAvailable);
    ShowTree(dataWorldTree.level);
}

void UIScreenWorldTree::Relayout() {
    if (layoutGroup) NextFrameLayout::Relayout(engine::ui::Rt(layoutGroup->gameObject()));
}

void UIScreenWorldTree::LoadMyToolsSuccess(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::ErrorToast);
    if (!opened) return;
    const auto water = WaterUsages(opened->data());
    // This tests whether a water tool was found, not its amount: a tool with 0 usages still sets
    // the counter to 0, while a list without the tool leaves the old value in place.
    if (!water) return;
    yourTotalWater = Clamp32(*water);
    if (txtWater) TweenTextExtension::DOTextDot(*txtWater, yourTotalWater, kCountSeconds);
    Relayout();
}

void UIScreenWorldTree::LoadFarmingStatsSuccess(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::ErrorToast);
    if (!opened || !txtLe) return;
    // A missing or mistyped leWallet reads as 0, so the counter then runs to 0.
    const int le = Clamp32(JsonField::Integer(opened->data(), "leWallet"));
    // The layout is redone when the count ends, since the text has its final width only then. That
    // is half a second later, so the callback is tied to the screen through WhileAlive.
    TweenTextExtension::DOTextDot(*txtLe, le, kCountSeconds)
        .OnComplete(
            engine::WhileAlive(*this, [](UIScreenWorldTree& screen) { screen.Relayout(); }));
}

void UIScreenWorldTree::ClaimRewardSuccess(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::ErrorToast);
    if (!opened) return;
    // The milestones are reloaded as soon as the claim succeeds, without waiting for the player to
    // close the reward popup.
    RequestUpdateDataWorldTree();
    if (uiPopupRewardClaim) uiPopupRewardClaim->Show(opened->data());
}

void UIScreenWorldTree::ClaimRewardYesterdaySuccess(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::ErrorToast);
    if (!opened) return;
    // No refresh is requested here, unlike in ClaimRewardSuccess: the popup asks for it itself
    // once its Claim button is pressed or a sun box is done.
    if (uiPopupRewardReClaim) uiPopupRewardReClaim->Show(opened->data());
}
