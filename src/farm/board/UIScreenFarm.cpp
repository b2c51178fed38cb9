/*
 * Drives the farm page: it requests farms, totals and tools, fills a fixed set of cards from the
 * replies, and carries out paging, tool use and harvesting. The selection travels over the event
 * bus as a card pointer, with an empty payload meaning none, and farmSelected keeps the board's
 * copy. Requests for farms read offsetPage when they are sent, so the page must be set first.
 * Replies come back through WhileAlive callbacks, and after an action the board asks the server
 * again, so totals adjusted locally are replaced by the server's.
 */
#include "farm/board/UIScreenFarm.h"

#include <algorithm>

#include "core/effects/TweenTextExtension.h"
#include "core/foundation/EventDispatcher.h"
#include "core/foundation/Helper.h"
#include "core/foundation/StringExtension.h"
#include "core/net/Config.h"
#include "core/net/FarmingServices.h"
#include "core/net/ReplyEnvelope.h"
#include "core/player/UserModel.h"
#include "core/startup/UIMain.h"
#include "core/ui/NextFrameLayout.h"
#include "core/ui/UIBottoms.h"
#include "core/ui/UINotice.h"
#include "core/ui/UIPopupSetting.h"
#include "core/ui/views/UiParts.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/board/BoardPaths.h"
#include "farm/board/BoardToast.h"
#include "farm/board/EnumToolId.h"
#include "farm/board/JsonField.h"
#include "farm/filters/UIFilterPopup.h"
#include "farm/weather/UIWeather.h"

namespace Tweens = engine::Tweens;
using Dravik::Tessel::UserModel;
using TypeNotice = UINotice::TypeNotice;

void UIScreenFarm::Awake() {
    engine::Wiring(*this)
        .Need("scrollItem", scrollItem)
        .Need("boxListFarm", boxListFarm)
        .Need("boxListFarmEmpty", boxListFarmEmpty)
        .Need("imgSeasonEmpty", imgSeasonEmpty)
        .Need("boxLe", boxLe)
        .Need("layoutGroup", layoutGroup)
        .Need("cvGroup", cvGroup)
        .Need("rectHeader", rectHeader)
        .Need("cvGroupHeader", cvGroupHeader)
        .Need("uiPage", uiPage)
        .Need("txtLe", txtLe)
        .Need("txtQbx", txtQbx)
        .Need("contentList", contentList)
        .Need("btnHarvestAll", btnHarvestAll)
        .Need("uiFarmTools", uiFarmTools);
    filters = FarmRecord::Filters();
    auto& bus = EventDispatcher::Instance();
    bus.RegisterListener(EventID::SelectFarm, *this, &UIScreenFarm::SelectFarm);
    bus.RegisterListener(EventID::ApplyTool, *this, &UIScreenFarm::RequestApplyTool);
    // Two listeners share this event, one for each balance label. Both ignore the payload and read
    // the current value from UserModel.
    bus.RegisterListener(EventID::UserInfoChanged, *this, &UIScreenFarm::UserTokenQBXChanged);
    bus.RegisterListener(EventID::UserInfoChanged, *this, &UIScreenFarm::UserInfoChanged);
}

void UIScreenFarm::OnDestroy() {
    auto* bus = EventDispatcher::TryInstance();
    if (!bus) return;
    bus->RemoveListener(EventID::SelectFarm, *this, &UIScreenFarm::SelectFarm);
    bus->RemoveListener(EventID::ApplyTool, *this, &UIScreenFarm::RequestApplyTool);
    bus->RemoveListener(EventID::UserInfoChanged, *this, &UIScreenFarm::UserTokenQBXChanged);
    bus->RemoveListener(EventID::UserInfoChanged, *this, &UIScreenFarm::UserInfoChanged);
}

void UIScreenFarm::Show() {
    // The cards are children of contentList and are reused for every page, so they are gathered on
    // the first Show only. A card added to the list later would not be picked up.
    if (!cardsGathered_ && contentList) {
        cardsGathered_ = true;
        uiItemCardFullList.clear();
        for (auto* child : contentList->gameObject().children()) {
            if (auto* card = child->GetComponent<UIItemCardFull>())
                uiItemCardFullList.emplace_back(card);
        }
    }
    if (txtQbx) txtQbx->setText("0");
    if (txtLe) txtLe->setText("0");
    // The empty payload clears farmSelected and slides the tool slots out, so the screen opens
    // with no farm selected.
    EventDispatcher::Instance().PostEvent(EventID::SelectFarm);
    if (uiFarmTools) uiFarmTools->Hide();
    if (rectHeader) {
        if (cvGroupHeader) {
            Tweens::KillTarget(*cvGroupHeader);
            cvGroupHeader->setAlpha(0);
            Tweens::Fade(*cvGroupHeader, 1, kHeaderDuration).SetEase(engine::Ease::OutCirc);
        }
        Tweens::KillTarget(*rectHeader);
        rectHeader->setAnchoredPosition({rectHeader->anchoredPosition().x, kHeaderStartY});
        Tweens::AnchorPosY(*rectHeader, 0, kHeaderDuration).SetEase(engine::Ease::OutCirc);
    }
    // The bottom bar comes with the farm screens, folded.
    if (auto* root = UIMain::Instance.get(); root && root->uiBottoms) {
        root->uiBottoms->gameObject().SetActive(true);
        root->uiBottoms->Hide();
    }
    // The page goes back to 0 before the requests below, because RequestLoadFarms sends whatever
    // offsetPage holds at that moment.
    SetOffsetPage(0);
    HideAllCards();
    UIBaseScreen::Show();
    RequestLoadFarmsStats();
    RequestMyTools();
    RequestLoadFarms();
}

void UIScreenFarm::Hide() {
    if (auto* root = UIMain::Instance.get(); root && root->uiWeather && root->uiWeather->isShow)
        root->uiWeather->Hide();
    HideAllCards();
    // Only the board's own reference is dropped here, with no event posted. The other listeners
    // learn of it from the empty selection that the next Show posts.
    farmSelected = nullptr;
    UIBaseScreen::Hide();
}

void UIScreenFarm::ShowAnimation() {
    if (!cvGroup) return;
    Tweens::KillTarget(*cvGroup);
    cvGroup->setAlpha(0);
    Tweens::Fade(*cvGroup, 1, kFadeIn).SetEase(engine::Ease::OutCirc);
}

void UIScreenFarm::HideAllCards() {
    for (auto& card : uiItemCardFullList) {
        if (card) card->gameObject().SetActive(false);
    }
}

void UIScreenFarm::SelectFarm(const std::any& payload) {
    // The pointer form of any_cast gives null for an empty payload or another type instead of
    // throwing, so both end up as no selection.
    const auto* card = std::any_cast<UIItemCardFull*>(&payload);
    farmSelected = card && *card ? *card : nullptr;
    if (uiFarmTools) {
        // The slots follow the bus themselves; the bar only needs its layout.
        uiFarmTools->RelayoutNextFrame();
    }
}

// Inactive cards are passed over because HideAllCards leaves their old Id in place, and a reply
// could otherwise land on a card that is not on display. Callers must expect null, as the player
// may have changed page while a request was under way.
UIItemCardFull* UIScreenFarm::CardOfFarm(const std::string& farmId) const {
    for (const auto& card : uiItemCardFullList) {
        if (card && card->gameObject().activeSelf() && card->HasRecord() && card->Id == farmId) {
            return card.get();
        }
    }
    return nullptr;
}

void UIScreenFarm::RequestApplyTool(const std::any& payload) {
    const auto* tool = std::any_cast<nlohmann::ordered_json>(&payload);
    // The new-farm card can be selected too but has no record, so HasRecord is checked before data
    // is read below.
    if (!tool || tool->is_null() || !farmSelected || !farmSelected->HasRecord()) return;
    if (farmSelected->data->stage == "cancelled") {
        BoardToast::Show("Error", "Farm is Canceled", TypeNotice::Error);
        return;
    }
    // Each request carries its own farm and tool, so replies never play on another farm.
    const std::string farmId = farmSelected->data->id;
    const int toolId = static_cast<int>(JsonField::Integer(*tool, "toolId"));
    FarmingServices::RequestApplyTool(
        farmId, toolId,
        engine::WhileAlive(*this,
                           [farmId, toolId](UIScreenFarm& board, const std::string& reply) {
                               board.ApplyToolSuccess(farmId, toolId, reply);
                           }),
        nullptr);
}

void UIScreenFarm::ApplyToolSuccess(const std::string& farmId, int toolId,
                                    const std::string& reply) {
    if (!ReplyEnvelope::Open(reply, OnFailure::ErrorToast)) return;
    // The effect plays only if the farm is still on display, but the requests below go out either
    // way, because the tool has been used whether or not its card can be seen.
    if (auto* card = CardOfFarm(farmId)) {
        if (toolId == static_cast<int>(EnumToolId::Water)) card->ShowEffectWater();
        if (toolId == static_cast<int>(EnumToolId::Crow)) card->ShowEffectChaseCrow();
    }
    RequestLoadFarmsStats();
    RequestMyTools();
    // Refreshes this one farm through UpdateStatus instead of running LoadFarms, so the other
    // cards are not initialised again.
    RequestLoadFarmsApply(farmId);
}

void UIScreenFarm::RequestLoadFarmsApply(const std::string& farmId) {
    FarmingServices::RequestFarms(
        offsetPage,
        engine::WhileAlive(*this,
                           [farmId](UIScreenFarm& board, const std::string& reply) {
                               board.LoadFarmsApply(farmId, reply);
                           }),
        nullptr);
}

void UIScreenFarm::LoadFarmsApply(const std::string& farmId, const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::Silent);
    if (!opened) return;
    auto* card = CardOfFarm(farmId);
    if (!card) return;
    // This page is deliberately left unsorted, unlike in LoadFarms. The index found here is used
    // on both the parsed records and the raw JSON, and sorting would make the two disagree.
    const auto page = opened->reply.get<FarmPage>();
    const int index = page.IndexOf(farmId);
    // The farm may no longer be on the page that was fetched, in which case its card stays as it
    // is.
    if (index < 0) return;
    // The page keeps every element in its place, so the log shows the record as it came.
    engine::Log::Info("Update Status:" + opened->data()[static_cast<size_t>(index)].dump());
    card->UpdateStatus(page.data[static_cast<size_t>(index)]);
}

void UIScreenFarm::UserTokenQBXChanged(const std::any&) {
    if (txtQbx) CountTo(*txtQbx, UserModel::Instance().UserTokenQBX());
}

void UIScreenFarm::UserInfoChanged(const std::any&) {
    if (txtLe) CountTo(*txtLe, UserModel::Instance().UserLE());
}

void UIScreenFarm::CountTo(engine::ui::Text& label, int value) {
    // A newer balance replaces a count still running, so two counts never fight over the label.
    Tweens::KillTarget(label);
    TweenTextExtension::DOTextDot(label, value, kCount)
        .OnComplete(engine::WhileAlive(*this, &UIScreenFarm::Relayout));
}

void UIScreenFarm::Relayout() {
    if (layoutGroup) NextFrameLayout::Relayout(engine::ui::Rt(layoutGroup->gameObject()));
}

void UIScreenFarm::OnBtnNewFarm() {
    if (UIMain::Instance) UIMain::Instance->ShowChoseLand();
}

void UIScreenFarm::OnBtnFilter() {
    if (UIMain::Instance && UIMain::Instance->uiPopupFilter) {
        UIMain::Instance->uiPopupFilter->Show(
            engine::WhileAlive(*this, &UIScreenFarm::RequestLoadFarmsFilter));
    }
}

void UIScreenFarm::RequestLoadFarmsFilter() {
    RequestLoadFarms();
}

void UIScreenFarm::OnBtnSetting() {
    if (UIMain::Instance && UIMain::Instance->uiPopupSetting) {
        UIMain::Instance->uiPopupSetting->Show();
    }
}

void UIScreenFarm::OnBtnHarvestAll() {
    FarmingServices::RequestHarvestAll(engine::WhileAlive(*this, &UIScreenFarm::HarvestAllSuccess),
                                       nullptr);
}

void UIScreenFarm::ReloadAfterAction() {
    RequestLoadFarms();
    RequestMyTools();
    RequestLoadFarmsStats();
}

void UIScreenFarm::HarvestAllSuccess(const std::string& reply) {
    if (!ReplyEnvelope::Open(reply, OnFailure::ErrorToast)) return;
    bool any = false;
    for (auto& card : uiItemCardFullList) {
        // Only cards showing the harvest sign play the effect. Each is given ReloadAfterAction as
        // its completion, so the reload waits for the effect instead of replacing the cards under
        // it.
        if (!card || !card->ShowsHarvestSign()) continue;
        any = true;
        const int amount = card->data ? static_cast<int>(card->data->totalHarvest) : 0;
        card->ShowEffectHarvest(amount, UIItemCardFull::kParticles,
                                engine::WhileAlive(*this, &UIScreenFarm::ReloadAfterAction));
    }
    // Farms harvested off this page still change the totals, the tools and the page.
    if (!any) ReloadAfterAction();
}

void UIScreenFarm::HarvestPlant(int amount) {
    auto& user = UserModel::Instance();
    // Adjusts the cached totals at once, without waiting for the server. With 100 in the wallet
    // and 30 harvestable, an amount of 30 leaves 130 and 0, and the zero hides the harvest-all
    // button. The next LoadFarmingStats overwrites these numbers.
    UserFarmingStats stats = user.FarmingStats.value_or(UserFarmingStats{});
    stats.leWallet += amount;
    stats.totalHarvestable -= amount;
    user.FarmingStats = stats;
    UpdateBtnHarvestAll(stats.totalHarvestable);
}

void UIScreenFarm::UpdateBtnHarvestAll(int total) {
    if (!btnHarvestAll) return;
    // The button's parent is switched when it has one, so whatever surrounds the button disappears
    // with it. A total of zero or less hides it.
    auto* holder = btnHarvestAll->parent() ? btnHarvestAll->parent() : btnHarvestAll.get();
    holder->SetActive(total > 0);
}

void UIScreenFarm::DeactiveFarmSuccess(const std::string& reply) {
    if (!ReplyEnvelope::Open(reply, OnFailure::ErrorToast)) return;
    ResetContentX();
    RequestLoadFarmsStats();
    RequestMyTools();
    RequestLoadFarms();
    // Clears the selection, since the stopped farm may have been the selected one. A farm reply
    // handled after this finds farmSelected null and posts no selection again.
    EventDispatcher::Instance().PostEvent(EventID::SelectFarm);
}

void UIScreenFarm::ResetContentX() {
    if (contentList) contentList->setAnchoredPosition({0, contentList->anchoredPosition().y});
}

void UIScreenFarm::SetOffsetPage(int page) {
    offsetPage = page;
    if (uiPage) uiPage->ToPage(page);
}

void UIScreenFarm::OnBtnNextPage() {
    // Pages count from 0, so with 3 pages the last offset is 2 and a further press does nothing.
    // Without a pager the total is unknown and the button is ignored.
    if (!uiPage || offsetPage >= uiPage->GetTotalPage() - 1) return;
    HideAllCards();
    SetOffsetPage(offsetPage + 1);
    // Scrolling is stopped before the content is moved back to x 0, otherwise leftover momentum
    // could carry the new page away from its start.
    if (scrollItem) scrollItem->StopMovement();
    ResetContentX();
    RequestLoadFarms();
}

void UIScreenFarm::OnBtnBackPage() {
    if (offsetPage <= 0) return;
    HideAllCards();
    SetOffsetPage(offsetPage - 1);
    if (scrollItem) scrollItem->StopMovement();
    ResetContentX();
    RequestLoadFarms();
}

void UIScreenFarm::OnPageEnd(const std::string& text) {
    // The player types pages from 1 while offsetPage counts from 0, so a parsed 5 becomes 4. Text
    // that gives no number falls back to 1, which is the first page.
    int page = StringExtension::ToIntPage(text).value_or(1) - 1;
    if (uiPage) page = std::min(page, std::max(uiPage->GetTotalPage(), 0));
    // Catches a typed 0, which would otherwise become offset -1.
    SetOffsetPage(std::max(page, 0));
    RequestLoadFarms();
}

void UIScreenFarm::RequestLoadFarms() {
    FarmingServices::RequestFarms(offsetPage, engine::WhileAlive(*this, &UIScreenFarm::LoadFarms),
                                  nullptr);
}

void UIScreenFarm::RequestLoadFarmsStats() {
    FarmingServices::RequestFarmsStats(engine::WhileAlive(*this, &UIScreenFarm::LoadFarmingStats),
                                       nullptr);
}

void UIScreenFarm::RequestMyTools() {
    // The bar answers; the board asks, so a reply after the board is gone reaches nobody.
    FarmingServices::RequestMyTools(
        engine::WhileAlive(*this,
                           [](UIScreenFarm& board, const std::string& reply) {
                               if (board.uiFarmTools) board.uiFarmTools->LoadMyTools(reply);
                           }),
        nullptr);
}

void UIScreenFarm::LoadFarms(const std::string& reply) {
    // The reply holds farm data only; no token travels in it.
    engine::Log::Info("LoadFarms:" + reply);
    auto opened = ReplyEnvelope::Open(reply, OnFailure::Silent);
    if (!opened) return;
    auto page = opened->reply.get<FarmPage>();
    std::vector<FarmRecord>& list = page.data;
    // Sorting comes before the cards are filled, because a card's position is simply its record's
    // index in this list.
    FarmRecord::SortByRank(list);
    engine::Log::Info("List:" + std::to_string(list.size()));
    // A page can run empty, for instance after its last farm is removed. The board then steps back
    // one page and asks again, from 2 to 1 and so on, and page 0 ends the chain because an empty
    // list there shows the empty panel.
    if (list.empty() && offsetPage > 0) {
        SetOffsetPage(offsetPage - 1);
        RequestLoadFarms();
        return;
    }
    if (list.empty()) {
        if (boxListFarm) boxListFarm->SetActive(false);
        if (uiPage) uiPage->gameObject().SetActive(false);
        if (boxListFarmEmpty) boxListFarmEmpty->SetActive(true);
        if (imgSeasonEmpty) {
            // Without a season picture the panel keeps its own art.
            const std::string path = BoardPaths::SeasonPicturePath(UIMain::NameSeason);
            if (auto sprite = path.empty() ? nullptr : AppViews::SpriteAt(path.c_str())) {
                imgSeasonEmpty->setSprite(std::move(sprite));
            }
        }
        return;
    }
    if (boxListFarm) boxListFarm->SetActive(true);
    if (uiPage) uiPage->gameObject().SetActive(true);
    if (boxListFarmEmpty) boxListFarmEmpty->SetActive(false);
    size_t index = 0;
    for (; index < uiItemCardFullList.size(); ++index) {
        auto& card = uiItemCardFullList[index];
        if (!card) continue;
        // The comparison is strict so that the card at index list.size() stays visible as the
        // new-farm card. With 3 records, cards 0 to 2 show farms, card 3 is initialised with no
        // record, and cards from 4 on are hidden. If the list has as many records as there are
        // cards, no new-farm card appears.
        if (index > list.size()) {
            card->gameObject().SetActive(false);
            continue;
        }
        card->gameObject().SetActive(true);
        card->transform().setLocalScale({1, 1, 1});
        card->Init(static_cast<int>(index),
                   index < list.size() ? std::optional<FarmRecord>(list[index]) : std::nullopt,
                   this);
    }
    if (contentList) NextFrameLayout::Relayout(*contentList);
    if (uiPage) uiPage->Init(page.total, offsetPage, Config::LIMIT_PAGE);
    // Posts the current selection again now that the cards have been filled anew. Tool slots
    // already on display stay put, because their isShow guard ignores a repeated show.
    if (farmSelected) {
        EventDispatcher::Instance().PostEvent(EventID::SelectFarm, std::any(farmSelected.get()));
    }
}

void UIScreenFarm::LoadFarmingStats(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::Silent);
    if (!opened) return;
    const auto& data = opened->data();
    if (!data.is_object()) return;
    // The totals are read into a local first, so a reply with a missing or mistyped field leaves
    // UserModel, the label and the button untouched.
    UserFarmingStats stats;
    try {
        stats = data.get<UserFarmingStats>();
    } catch (const nlohmann::json::exception&) {
        engine::Log::Error(
            "LoadFarmingStats: the farming totals cannot be read; kept as they were");
        return;
    }
    auto& user = UserModel::Instance();
    user.FarmingStats = stats;
    user.UserLE(stats.leWallet);
    // The label counts to the value read back from UserModel, and CountTo drops any count already
    // running, so it does no harm if the change was also announced through UserInfoChanged.
    if (txtLe) CountTo(*txtLe, user.UserLE());
    UpdateBtnHarvestAll(stats.totalHarvestable);
}
