/*
 * Runs the shop screen: opening it animates the header, selects the tool tab and sends two
 * requests whose replies fill existing rows instead of creating new ones. Tools go to rows by
 * position, sunflowers by article id. Each filled row gets a pointer back to this screen, through
 * which its Buy reaches the shared purchase popup. A separate request for the farming totals
 * updates the player model first and then the LE label.
 */
#include "farm/shop/UIScreenShopTools.h"

#include "core/effects/TweenTextExtension.h"
#include "core/net/Config.h"
#include "core/net/FarmingServices.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/ResClient.h"
#include "core/player/UserModel.h"
#include "core/startup/UIMain.h"
#include "core/ui/UIBottoms.h"
#include "core/ui/UIPopupSetting.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/shop/ShopArticle.h"
#include "farm/shop/UIConfirmBuyTool.h"
#include "farm/shop/UIItemShopTool.h"

namespace Tweens = engine::Tweens;
using Dravik::Tessel::UserModel;

void UIScreenShopTools::Awake() {
    engine::Wiring(*this)
        .Need("txtLe", txtLe)
        .Need("rectHeader", rectHeader)
        .Need("cvGroupHeader", cvGroupHeader)
        .Need("uiConfirmBuyTool", uiConfirmBuyTool)
        .Need("tabTool", tabTool)
        .Need("tabSunflower", tabSunflower)
        .Need("tabMarketLE", tabMarketLE)
        .Need("toggleShop", toggleShop);
}

void UIScreenShopTools::CountLe(int value) {
    if (txtLe) TweenTextExtension::DOTextDot(*txtLe, value, kCountSeconds);
}

void UIScreenShopTools::Show() {
    if (txtLe) txtLe->setText("0");
    CountLe(UserModel::Instance().UserLE());
    auto* root = UIMain::Instance.get();
    if (root && root->uiBottoms) root->uiBottoms->Hide();
    if (rectHeader && cvGroupHeader) {
        // The start pose is set and tweens left from an earlier opening are killed before the new
        // ones start; otherwise two tweens could drive the same header at once.
        cvGroupHeader->setAlpha(0);
        rectHeader->setAnchoredPosition({rectHeader->anchoredPosition().x, kHeaderStartY});
        Tweens::KillTarget(*rectHeader);
        Tweens::KillTarget(*cvGroupHeader);
        Tweens::Fade(*cvGroupHeader, 1, kHeaderSeconds).SetEase(engine::Ease::OutCirc);
        Tweens::AnchorPosY(*rectHeader, 0, kHeaderSeconds).SetEase(engine::Ease::OutCirc);
    }
    OnBtnToggle(0);
    if (toggleShop) toggleShop->Show();
    UIBaseScreen::Show();
    auto& client = ResClient::Instance();
    client.GetRequest(Config::LINK_API + Config::AVAILABLE_TOOL, nullptr,
                      engine::WhileAlive(*this, &UIScreenShopTools::LoadAvailableToolSuccess));
    client.GetRequest(Config::LINK_API + Config::SUNFLOWERS, nullptr,
                      engine::WhileAlive(*this, &UIScreenShopTools::LoadSunflowersSuccess));
}

void UIScreenShopTools::Hide() {
    UIBaseScreen::Hide();
}

void UIScreenShopTools::OnBtnBack() {
    Hide();
    if (auto* root = UIMain::Instance.get()) root->ShowFarmBoard(false);
}

void UIScreenShopTools::OnBtnToggle(int value) {
    // typeCurrent starts at -1, so the first Show gets past this check with tab 0; asking again
    // for the current tab neither switches pages nor shows its rows again.
    if (value == typeCurrent) return;
    typeCurrent = value;
    // Pages 0 and 1 have rows; any other value opens the LE market, so 5 gives page 2. That page
    // has no row list, and the method ends before the loop.
    const int page = value == 0 || value == 1 ? value : 2;
    if (tabTool) tabTool->SetActive(page == 0);
    if (tabSunflower) tabSunflower->SetActive(page == 1);
    if (tabMarketLE) tabMarketLE->SetActive(page == 2);
    const auto* rows = page == 0   ? &uiItemShopToolList
                       : page == 1 ? &uiItemShopSunFlowerList
                                   : nullptr;
    if (!rows) return;
    for (std::size_t i = 0; i < rows->size(); ++i)
        if ((*rows)[i]) (*rows)[i]->Show(static_cast<int>(i));
}

void UIScreenShopTools::OnBtnSetting() {
    auto* root = UIMain::Instance.get();
    if (root && root->uiPopupSetting) root->uiPopupSetting->Show();
}

void UIScreenShopTools::LoadAvailableToolSuccess(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::ErrorToast);
    if (!opened) return;
    const auto articles = ReadShopArticles(opened->data());
    // The shorter list ends the loop: with 8 articles and 6 rows the last 2 articles are left out,
    // and with 4 articles the last 2 rows keep what they had.
    for (std::size_t i = 0; i < articles.size() && i < uiItemShopToolList.size(); ++i)
        if (uiItemShopToolList[i]) uiItemShopToolList[i]->Init(articles[i], this);
}

void UIScreenShopTools::LoadSunflowersSuccess(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::ErrorToast);
    if (!opened) return;
    for (const auto& article : ReadShopArticles(opened->data())) {
        // Rows are kept by article id, 1 first.
        const auto row = article.id - 1;
        // Id 1 lands in row 0. With 6 rows, id 0 gives -1 and id 7 gives 6, and both are skipped.
        // The size is cast to signed so that -1 compares as negative.
        if (row < 0 || row >= static_cast<std::int64_t>(uiItemShopSunFlowerList.size())) continue;
        if (auto* item = uiItemShopSunFlowerList[static_cast<std::size_t>(row)].get())
            item->Init(article, this);
    }
}

void UIScreenShopTools::RequestLoadFarmsStats() {
    FarmingServices::RequestFarmsStats(
        engine::WhileAlive(*this, &UIScreenShopTools::LoadFarmingStats), nullptr);
}

void UIScreenShopTools::LoadFarmingStats(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::Silent);
    if (!opened || !opened->data().is_object()) return;
    // Read into a local first, so a reply that throws halfway leaves the player model and the
    // label untouched.
    UserFarmingStats stats;
    try {
        stats = opened->data().get<UserFarmingStats>();
    } catch (const nlohmann::json::exception&) {
        engine::Log::Error(
            "LoadFarmingStats: the farming totals cannot be read; kept as they were");
        return;
    }
    auto& user = UserModel::Instance();
    user.FarmingStats = stats;
    user.UserLE(stats.leWallet);
    CountLe(stats.leWallet);
}
