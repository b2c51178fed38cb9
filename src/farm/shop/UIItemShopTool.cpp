/*
 * Fills a row's labels from an article and keeps both the article and the owning screen, since a
 * later Buy hands that same article to the screen's purchase popup.
 */
#include "farm/shop/UIItemShopTool.h"

#include "engine/scene/Wiring.h"
#include "farm/shop/UIConfirmBuyTool.h"
#include "farm/shop/UIScreenShopTools.h"

void UIItemShopTool::Awake() {
    engine::Wiring(*this)
        .Need("imgTool", imgTool)
        .Need("txtName", txtName)
        .Need("txtDuration", txtDuration)
        .Need("txtUsage", txtUsage)
        .Need("txtDes", txtDes)
        .Need("txtPriceLe", txtPriceLe);
}

void UIItemShopTool::Init(const ShopArticle& article, UIScreenShopTools* screen) {
    data = article;
    uiScreenShopTool = screen;
    if (txtName) txtName->setText(article.name);
    if (txtUsage) txtUsage->setText(article.usages);
    if (txtPriceLe) txtPriceLe->setText(std::to_string(article.price) + " LE");
    if (txtDuration) txtDuration->setText(article.DurationText());
    if (txtDes) txtDes->setText(article.DescriptionText());
}

// Does nothing without a screen that has a popup. A missing picture goes along as null, and
// typeShop tells the popup which kind of article the row sells.
void UIItemShopTool::OnBtnBuy() {
    if (!uiScreenShopTool || !uiScreenShopTool->uiConfirmBuyTool) return;
    uiScreenShopTool->uiConfirmBuyTool->Show(data, imgTool ? imgTool->sprite() : nullptr, typeShop);
}
