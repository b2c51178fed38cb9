/*
 * Lets the player choose a quantity of one article and sends the purchase. Show stores the article
 * and its kind and resets the quantity to 1; the plus and minus buttons change it and refresh the
 * view through UpdatePrice. Confirm sends a request by kind, and the matching reply handler
 * reports the result, reloads the shop's totals on success and decides whether the popup closes.
 */
#include "farm/shop/UIConfirmBuyTool.h"

#include "core/foundation/Helper.h"
#include "core/net/Config.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/ResClient.h"
#include "core/player/UserModel.h"
#include "core/startup/UIMain.h"
#include "core/ui/UINotify.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "farm/board/JsonField.h"
#include "farm/shop/UIBuySunBox.h"
#include "farm/shop/UIScreenShopTools.h"

using Dravik::Tessel::UserModel;
using NotifyType = UINotify::UINotifyType;

namespace {

void Notify(const std::string& title, const std::string& text, NotifyType type) {
    auto* root = UIMain::Instance.get();
    if (root && root->uiNotify) root->uiNotify->Show(title, text, type);
}

void RefreshShopTotals() {
    auto* root = UIMain::Instance.get();
    if (root && root->uiScreenShopTools) root->uiScreenShopTools->RequestLoadFarmsStats();
}

}  // namespace

void UIConfirmBuyTool::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("txtName", txtName)
        .Need("imgTool", imgTool)
        .Need("imgAdd", imgAdd)
        .Need("imgSub", imgSub)
        .Need("txtPriceLe", txtPriceLe)
        .Need("txtNum", txtNum);
}

std::int64_t UIConfirmBuyTool::Wallet() {
    const auto& stats = UserModel::Instance().FarmingStats;
    return stats ? stats->leWallet : 0;
}

void UIConfirmBuyTool::Show(const ShopArticle& article,
                            std::shared_ptr<const engine::Sprite> sprite, TypeShop kind) {
    UIBasePopup::Show();
    numCur = 1;
    dataTool = article;
    typeShop = kind;
    if (imgTool) {
        const float scale = kind == TypeShop::Tool ? kToolScale : kSunflowerScale;
        // The scale is set on every Show because the same image serves both kinds and would
        // otherwise keep the last one's.
        imgTool->rectTransform().setLocalScale({scale, scale, 1});
        imgTool->setSprite(std::move(sprite));
        // Must follow setSprite, since the native size is taken from the sprite now set.
        imgTool->SetNativeSize();
    }
    if (txtName) txtName->setText(article.name);
    if (txtPriceLe) txtPriceLe->setText(std::to_string(article.price) + " LE");
    if (txtNum) txtNum->setText("1");
    UpdatePrice();
}

int UIConfirmBuyTool::AddStep() const {
    return IsSunBox() ? kSunBoxStep : 1;
}

// Tests the total after the step, not the present one. With 250 LE and a price of 100, going from
// 1 to 2 costs 200 and is allowed; going to 3 would cost 300 and is refused. The caps look at the
// present count: 19 sunflowers may still become 20, and a sun box count goes from 1 straight to 10
// and stops.
bool UIConfirmBuyTool::CanAdd() const {
    const std::int64_t next = std::int64_t(numCur) + AddStep();
    if (dataTool.price * next > Wallet()) return false;
    if (typeShop == TypeShop::Tool) return true;
    return IsSunBox() ? numCur != kMaxSunBoxes : numCur < kMaxSunflowers;
}

void UIConfirmBuyTool::UpdatePrice() {
    if (txtNum) txtNum->setText(std::to_string(numCur));
    if (txtPriceLe) txtPriceLe->setText(std::to_string(dataTool.price * numCur) + " LE");
    if (imgAdd) imgAdd->SetActive(CanAdd());
    if (imgSub) imgSub->SetActive(CanSub());
}

void UIConfirmBuyTool::OnBtnAddNum() {
    if (!CanAdd()) return;
    numCur += AddStep();
    UpdatePrice();
}

void UIConfirmBuyTool::OnBtnSubNum() {
    if (!CanSub()) return;
    // Undoes the single step of 9, so sun boxes go from 10 back to 1, while other articles go down
    // by one.
    numCur = IsSunBox() ? 1 : numCur - 1;
    UpdatePrice();
}

// Only sends the request; the popup keeps its article and quantity until a reply handler runs. Sun
// boxes are sold as sunflowers, so they go out under sunflowerId.
void UIConfirmBuyTool::OnBtnConfirm() {
    auto& client = ResClient::Instance();
    if (typeShop == TypeShop::Tool) {
        client.PutRequest(Config::LINK_API + Config::BUY_TOOLS,
                          ResClient::Data{{"amount", numCur}, {"toolId", dataTool.id}},
                          engine::WhileAlive(*this, &UIConfirmBuyTool::BuyToolSuccess));
    } else {
        client.PutRequest(Config::LINK_API + Config::BUY_SUNFLOWERS,
                          ResClient::Data{{"amount", numCur}, {"sunflowerId", dataTool.id}},
                          engine::WhileAlive(*this, &UIConfirmBuyTool::BuySunflowerSuccess));
    }
}

void UIConfirmBuyTool::BuyToolSuccess(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::OwnBranch);
    if (!opened) return;
    if (!opened->ok()) {
        // Kept open for another try.
        Notify(kFailedTitle, Helper::GetErrorMessage(opened->status), NotifyType::Error);
        return;
    }
    Notify(kSuccessTitle, "", NotifyType::Success);
    RefreshShopTotals();
    Hide();
}

void UIConfirmBuyTool::BuySunflowerSuccess(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::OwnBranch);
    if (!opened) return;
    if (!opened->ok()) {
        Notify(kFailedTitle, Helper::GetErrorMessage(opened->status), NotifyType::Error);
    } else {
        const auto& data = opened->data();
        auto* root = UIMain::Instance.get();
        if (JsonField::Text(data, "type") == ShopArticle::kSunBoxType && root &&
            root->uiBuySunBox) {
            // There is no after-closing action, so claiming just closes the sun box. The reply's
            // data is the box's content, which decides the gifts shown.
            root->uiBuySunBox->Show(data, nullptr);
        } else {
            Notify(kSuccessTitle, "", NotifyType::Success);
        }
        RefreshShopTotals();
    }
    // Reached after success and refusal alike, unlike the tool purchase, which stays open when
    // refused.
    Hide();
}
