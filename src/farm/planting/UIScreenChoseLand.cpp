/*
 * Lists the places where something can be planted and pages through them without asking the server
 * again. Show requests the list; the reply goes through LoadChoseLands into dataList, and
 * LoadFarmsPage spreads one page of it over a fixed set of cards found under contentList. Turning
 * a page only moves offsetPage and redraws from dataList. A request serial ties each reply to the
 * latest request, so a late one can't refill a hidden screen.
 */
#include "farm/planting/UIScreenChoseLand.h"

#include <algorithm>

#include "core/foundation/StringExtension.h"
#include "core/net/Config.h"
#include "core/net/FarmingServices.h"
#include "core/net/ReplyEnvelope.h"
#include "core/startup/UIMain.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "farm/planting/PlantingParts.h"

void UIScreenChoseLand::Awake() {
    engine::Wiring(*this)
        .Need("scrollItem", scrollItem)
        .Need("noHere", noHere)
        .Need("rectHeader", rectHeader)
        .Need("cvGroupHeader", cvGroupHeader)
        .Need("uiPage", uiPage)
        .Need("contentList", contentList);
}

void UIScreenChoseLand::CreateItem() {
    // The flag is set only once contentList exists, so a call made before the wiring doesn't count
    // and a later one can still gather the cards.
    if (cardsGathered_ || !contentList) return;
    cardsGathered_ = true;
    uiItemCardFullList.clear();
    for (auto* child : contentList->gameObject().children()) {
        if (auto* card = child->GetComponent<UIItemChoseLand>()) uiItemCardFullList.emplace_back(card);
    }
}

void UIScreenChoseLand::Show() {
    CreateItem();
    PlantingParts::SlideHeaderIn(rectHeader.get(), cvGroupHeader.get());
    // Has to come before the request below, which sends offsetPage along.
    SetOffsetPage(0);
    HideAllCards();
    UIBaseScreen::Show();
    RequestLoadChoseLands();
}

void UIScreenChoseLand::Hide() {
    ++requestSerial_;
    HideAllCards();
    UIBaseScreen::Hide();
}

void UIScreenChoseLand::OnBtnBack() {
    Hide();
    if (UIMain::Instance) UIMain::Instance->ShowFarmBoard(false);
}

void UIScreenChoseLand::HideAllCards() {
    for (auto& card : uiItemCardFullList)
        if (card) card->gameObject().SetActive(false);
}

void UIScreenChoseLand::RequestLoadChoseLands() {
    const int serial = ++requestSerial_;
    FarmingServices::RequestChoseLands(
        offsetPage,
        engine::WhileAlive(*this,
                           [serial](UIScreenChoseLand& screen, const std::string& reply) {
                               if (serial == screen.requestSerial_) screen.LoadChoseLands(reply);
                           }),
        nullptr);
}

void UIScreenChoseLand::LoadChoseLands(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::Silent);
    // A reply that can't be opened leaves dataList as it was, and the cards stay hidden after
    // Show.
    if (!opened) return;
    GenerateData(opened->reply);
    LoadFarms();
}

void UIScreenChoseLand::GenerateData(const nlohmann::ordered_json& reply) {
    dataList = SlotPlace::FromReply(reply);
}

void UIScreenChoseLand::LoadFarms() {
    const bool empty = dataList.empty();
    if (noHere) noHere->SetActive(empty);
    if (uiPage) uiPage->gameObject().SetActive(!empty);
    // An empty list on a later page asks again one page lower. Each round lowers offsetPage by
    // one, so this ends at page 0 at the latest, where noHere stays on.
    if (empty && offsetPage > 0) {
        SetOffsetPage(offsetPage - 1);
        RequestLoadChoseLands();
        return;
    }
    LoadFarmsPage();
}

void UIScreenChoseLand::LoadFarmsPage() {
    // With a limit of 10, page 2 starts at entry 20, and card 3 shows entry 23. If the list holds
    // 22 entries, cards 0 and 1 are filled and the others switched off.
    const size_t first = static_cast<size_t>(std::max(offsetPage, 0)) * Config::LIMIT_PAGE;
    for (size_t i = 0; i < uiItemCardFullList.size(); ++i) {
        auto& card = uiItemCardFullList[i];
        if (!card) continue;
        const size_t at = first + i;
        if (i >= static_cast<size_t>(Config::LIMIT_PAGE) || at >= dataList.size()) {
            card->gameObject().SetActive(false);
            continue;
        }
        card->gameObject().SetActive(true);
        card->transform().setLocalScale({1, 1, 1});
        card->Init(static_cast<int>(i), dataList[at]);
    }
    if (uiPage) uiPage->Init(static_cast<int>(dataList.size()), offsetPage, Config::LIMIT_PAGE);
}

void UIScreenChoseLand::SetOffsetPage(int page) {
    offsetPage = page;
    if (uiPage) uiPage->ToPage(page);
}

void UIScreenChoseLand::TurnPage(int page) {
    HideAllCards();
    SetOffsetPage(page);
    if (scrollItem) scrollItem->StopMovement();
    // Only the horizontal position goes back to the start. The scroll is stopped first so that
    // leftover movement doesn't carry the new page away.
    if (contentList) contentList->setAnchoredPosition({0, contentList->anchoredPosition().y});
    LoadFarmsPage();
}

void UIScreenChoseLand::OnBtnNextPage() {
    if (!uiPage || offsetPage >= uiPage->GetTotalPage() - 1) return;
    TurnPage(offsetPage + 1);
}

void UIScreenChoseLand::OnBtnBackPage() {
    if (offsetPage <= 0) return;
    TurnPage(offsetPage - 1);
}

void UIScreenChoseLand::OnPageEnd(const std::string& text) {
    // The typed number counts from 1 and offsetPage from 0: with 5 pages, "3" gives 2 and "9" is
    // cut to 4. Unreadable text counts as 1. With no pages the upper limit is -1, which the max
    // below lifts to 0.
    int page = StringExtension::ToIntPage(text).value_or(1) - 1;
    if (uiPage) page = std::min(page, uiPage->GetTotalPage() - 1);
    SetOffsetPage(std::max(page, 0));
    LoadFarmsPage();
}
