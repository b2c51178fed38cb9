/*
 * Runs the planting and assets screen: tabs of lands, plants, mother trees and sunflowers, and the
 * requests that plant one of them. Show resets everything and asks for the first list by
 * typeItemAsset; a tab or page change asks for the next through RequestList, and the matching Load
 * method turns the reply into pooled cards. A land card leads to SelectedLand, a plant card to
 * SendPlanting. dataLandSelected carries the chosen land between the tabs, and listSerial_ keeps
 * an outdated reply from replacing the current list.
 */
#include "farm/planting/UIScreenCreateFarm.h"

#include <algorithm>

#include "core/foundation/StringExtension.h"
#include "core/net/Config.h"
#include "core/net/FarmingServices.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/ResClient.h"
#include "core/startup/UIMain.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "farm/planting/AssetPage.h"
#include "farm/planting/PlantingParts.h"
#include "farm/planting/PlantingReply.h"
#include "farm/planting/UIItemPlantSetup.h"
#include "farm/planting/UIItemSunFlowerSetup.h"

using Json = nlohmann::ordered_json;
using TypeNotice = UINotice::TypeNotice;

void UIScreenCreateFarm::Awake() {
    engine::Wiring(*this)
        .Need("uiPage", uiPage)
        .Need("noHere", noHere)
        .Need("txtSelected", txtSelected)
        .Need("rectHeader", rectHeader)
        .Need("cvGroupHeader", cvGroupHeader)
        .Need("toggleLand", toggleLand)
        .Need("togglePlant", togglePlant)
        .Need("prefabLand", prefabLand)
        .Need("prefabPlant", prefabPlant)
        .Need("prefabSunflower", prefabSunflower)
        .Need("scrollList", scrollList)
        .Need("updateResolutionScroll", updateResolutionScroll);
}

// Reads typeItemAsset but doesn't set it, so the mode must be right before the call. addPlant has
// to agree with it: the land id is later picked by the mode, while the request to send is picked
// by isAddPlant.
void UIScreenCreateFarm::Show(bool addPlant, const std::string& landId, const std::string& farmId) {
    if (updateResolutionScroll) updateResolutionScroll->onResolutionChange();
    // Needed before any reply arrives, because TakeView gives no views without a contentList and
    // the list would stay empty.
    contentList = scrollList ? scrollList->content() : nullptr;
    if (uiItemLandSetupChange) uiItemLandSetupChange->gameObject().SetActive(false);
    SetOffsetPage(0);
    if (txtSelected) txtSelected->setText("1 / 2");
    PlantingParts::SlideHeaderIn(rectHeader.get(), cvGroupHeader.get());
    UIBaseScreen::Show();
    if (noHere) noHere->SetActive(false);
    // Must run before the ids are stored below, since it clears both of them and the chosen land.
    ResetView();
    if (UIMain::Instance) UIMain::Instance->ShowLoading();
    farmIdChosing = farmId;
    landIdChosing = landId;
    isAddPlant = addPlant;
    switch (typeItemAsset) {
        case TypeItemAsset::AddPlant:
            typeCurrent = kTabPlants;
            if (togglePlant) togglePlant->Show();
            RequestLoadMyPlants();
            break;
        case TypeItemAsset::Asset:
            typeCurrent = kTabLands;
            // The assets copy first asks about the default land. LoadMyDefaultLand then either
            // goes on to the land list or shows the single default card.
            FarmingServices::RequestMyDefaultLand(
                engine::WhileAlive(*this, &UIScreenCreateFarm::LoadMyDefaultLand), nullptr);
            break;
        case TypeItemAsset::SetupFarm:
            typeCurrent = kTabLands;
            RequestLoadMyLands();
            break;
    }
}

void UIScreenCreateFarm::ResetView() {
    ReturnViews(prefabLand);
    ReturnViews(prefabPlant);
    ReturnViews(prefabSunflower);
    uiItemLandSetUpList.clear();
    allPlantsList.clear();
    typeCurrent = kTabLands;
    farmIdChosing.clear();
    landIdChosing.clear();
    dataLandSelected.reset();
    if (typeItemAsset != TypeItemAsset::AddPlant && toggleLand) toggleLand->Show();
    // Stops a RefuseTab still waiting for its frame, which would otherwise show its message on the
    // newly opened screen.
    StopAllRoutines();
    // Replies to lists asked for before the reset now carry an old serial and are dropped.
    ++listSerial_;
}

void UIScreenCreateFarm::Hide() {
    ReturnViews(prefabLand);
    ReturnViews(prefabPlant);
    ReturnViews(prefabSunflower);
    // The views go back to the pool before the lists that refer to them are cleared. The chosen
    // land and ids stay until the next Show resets them.
    uiItemLandSetUpList.clear();
    allPlantsList.clear();
    ++listSerial_;
    UIBaseScreen::Hide();
}

void UIScreenCreateFarm::OnBtnBack() {
    Hide();
    if (UIMain::Instance) UIMain::Instance->ShowFarmBoard(false);
}

int UIScreenCreateFarm::ViewsOut(const engine::GameObject* prefab) const {
    return prefab ? views_.CountOut(*prefab) : 0;
}

void UIScreenCreateFarm::ReturnViews(const engine::Ref<engine::GameObject>& prefab) {
    if (prefab) views_.ReturnAll(*prefab);
}

// Gives null when the prefab or contentList is missing; the Load methods then skip that record and
// go on.
engine::GameObject* UIScreenCreateFarm::TakeView(const engine::Ref<engine::GameObject>& prefab) {
    if (!prefab || !contentList) return nullptr;
    return views_.Take(*prefab, contentList->gameObject());
}

// ---- Tabs -------------------------------------------------------------------------------------

void UIScreenCreateFarm::OnBtnToggle(int index) {
    if (index == typeCurrent) return;
    if (typeItemAsset == TypeItemAsset::SetupFarm && !dataLandSelected) {
        StartRoutine(RefuseTab());
        return;
    }
    if (index == kTabMaterials) {
        PlantingParts::Toast("Infomation", "Material Inventory is coming soon!", TypeNotice::Info);
        // The list stays, and so does its tab's highlight.
        if (tabGroup && typeCurrent >= 0 &&
            static_cast<size_t>(typeCurrent) < tabGroup->toggles.size()) {
            if (auto& toggle = tabGroup->toggles[static_cast<size_t>(typeCurrent)]) toggle->Show();
        }
        return;
    }
    ChangeTab(index, true);
}

// Acts one frame after the tap and puts the highlight back on the lands tab. typeCurrent hasn't
// changed by then, so the list on screen needs no reload.
engine::Routine UIScreenCreateFarm::RefuseTab() {
    co_await engine::NextFrame();
    if (toggleLand) toggleLand->Show();
    PlantingParts::Toast("Infomation", "Please select a land first", TypeNotice::Info);
}

// Switches the list without the checks of OnBtnToggle, so it can also reload the tab that is
// already open. With resetPage false the page is kept, which CreateFarmSuccess uses to stay where
// the player was.
void UIScreenCreateFarm::ChangeTab(int index, bool resetPage) {
    engine::Log::Info("ChangeTab:" + std::to_string(index));
    typeCurrent = index;
    if (resetPage) SetOffsetPage(0);
    ReturnViews(prefabPlant);
    ReturnViews(prefabSunflower);
    allPlantsList.clear();
    if (uiPage) uiPage->gameObject().SetActive(true);
    if (index == kTabLands) {
        if (uiItemLandSetupChange) uiItemLandSetupChange->gameObject().SetActive(false);
        if (noHere) noHere->SetActive(false);
        // The old land cards aren't returned here; LoadMyLands swaps them when the reply comes.
        RequestLoadMyLands();
        if (txtSelected) txtSelected->setText("1 / 2");
        return;
    }
    if (txtSelected) txtSelected->setText("2 / 2");
    bool chosenOnList = false;
    for (auto& card : uiItemLandSetUpList) {
        if (!card) continue;
        // Land cards are hidden, not returned to the pool, so uiItemLandSetUpList still holds
        // their records for the comparison with the chosen land.
        card->gameObject().SetActive(false);
        if (dataLandSelected && card->data.IdText() == dataLandSelected->IdText())
            chosenOnList = true;
    }
    if (typeItemAsset == TypeItemAsset::SetupFarm && chosenOnList && uiItemLandSetupChange) {
        uiItemLandSetupChange->gameObject().SetActive(true);
        // Filled from dataLandSelected and not from the list card, so farms counted there since
        // the list was loaded show up. UpdateType follows Init to turn the card's button into
        // Change.
        uiItemLandSetupChange->Init(typeItemAsset, 0, *dataLandSelected, this);
        uiItemLandSetupChange->UpdateType(UIItemLandSetup::TypeButton::Change);
    }
    if (index == kTabPlants || index == kTabMotherTrees) {
        RequestLoadMyPlants();
    } else if (index == kTabSunflowers) {
        // All sunflower kinds come in one list, so the pager is hidden until a reply with entries
        // switches it on again.
        if (uiPage) uiPage->gameObject().SetActive(false);
        RequestLoadSunflower();
    }
}

void UIScreenCreateFarm::SelectedLand(const LandRecord& record) {
    // Must be set before OnBtnToggle, which turns the player away from other tabs in the
    // create-farm copy while no land is chosen.
    dataLandSelected = record;
    if (togglePlant) togglePlant->Show();
    OnBtnToggle(kTabPlants);
}

void UIScreenCreateFarm::ChangeLand() {
    if (typeItemAsset != TypeItemAsset::AddPlant && toggleLand) toggleLand->Show();
    // dataLandSelected is kept, so the reloaded list can mark that land as Selected and the player
    // can still go to the plants without choosing again.
    OnBtnToggle(kTabLands);
}

// ---- Lists ------------------------------------------------------------------------------------

Json UIScreenCreateFarm::PageQuery() const {
    // The server counts in entries and the screen in pages: with a limit of 10, page 2 asks for
    // offset 20.
    return Json{{"offset", offsetPage * Config::LIMIT_PAGE}, {"limit", Config::LIMIT_PAGE}};
}

void UIScreenCreateFarm::RequestList(const char* path, Json query, ReplyHandler handler) {
    // The assets copy lists everything; the planting copies only what can be planted.
    if (typeItemAsset != TypeItemAsset::Asset) query["status"] = 0;
    // If the player taps plants and then sunflowers, the requests get serials 5 and 6, say. A
    // plants reply that comes last still holds 5 and is ignored, whatever the order of arrival.
    // The handler runs only for the latest request.
    const int serial = ++listSerial_;
    auto reply = engine::WhileAlive(
        *this, [serial, handler](UIScreenCreateFarm& screen, const std::string& body) {
            // A reply to a list asked for before the last tab or page change is not shown.
            if (serial == screen.listSerial_) (screen.*handler)(body);
        });
    // Compares the text of the paths, not their pointers. Lands go through FarmingServices, the
    // other lists straight to the client.
    if (std::string_view(path) == Config::MY_LANDS) {
        FarmingServices::RequestMyLands(std::move(query), std::move(reply), nullptr);
    } else {
        ResClient::Instance().GetRequest(Config::LINK_API + path, std::move(query),
                                         std::move(reply));
    }
}

void UIScreenCreateFarm::RequestLoadMyLands() {
    RequestList(Config::MY_LANDS, PageQuery(), &UIScreenCreateFarm::LoadMyLands);
}

void UIScreenCreateFarm::RequestLoadMyPlants() {
    Json query = PageQuery();
    // The tab index doubles as the type the server filters by, so the numbers of the plants and
    // mother trees tabs can't be changed freely.
    query["type"] = typeCurrent;
    RequestList(Config::MY_PLANTS, std::move(query), &UIScreenCreateFarm::LoadMyPlants);
}

void UIScreenCreateFarm::RequestLoadSunflower() {
    RequestList(Config::MY_SUNFLOWERS, PageQuery(), &UIScreenCreateFarm::LoadMySunFlowers);
}

void UIScreenCreateFarm::RequestCurrentTab() {
    if (typeCurrent == kTabPlants || typeCurrent == kTabMotherTrees) {
        RequestLoadMyPlants();
    } else if (typeCurrent == kTabSunflowers) {
        RequestLoadSunflower();
    } else if (typeCurrent == kTabLands) {
        RequestLoadMyLands();
    }
}

void UIScreenCreateFarm::LoadMyLands(const std::string& reply) {
    ReturnViews(prefabLand);
    uiItemLandSetUpList.clear();
    auto opened = ReplyEnvelope::Open(reply, OnFailure::Silent);
    if (!opened) return;
    const auto page = opened->reply.get<AssetPage<LandRecord>>();
    if (!page.data.empty() && uiPage) uiPage->gameObject().SetActive(true);
    // A page can run empty when its last entry is gone. The screen then asks for the page before:
    // page 2 empty leads to page 1, and so on down to 0, where noHere is shown. Returning here
    // keeps the pager from being set up for the empty page.
    if (page.data.empty() && offsetPage > 0) {
        SetOffsetPage(offsetPage - 1);
        RequestLoadMyLands();
        return;
    }
    if (noHere) noHere->SetActive(page.data.empty());
    if (uiPage) uiPage->Init(page.total, offsetPage, Config::LIMIT_PAGE);
    std::optional<LandRecord> found;
    for (size_t i = 0; i < page.data.size(); ++i) {
        const LandRecord& land = page.data[i];
        auto* view = TakeView(prefabLand);
        auto* card = view ? view->GetComponent<UIItemLandSetup>() : nullptr;
        if (!card) continue;
        uiItemLandSetUpList.emplace_back(card);
        card->Init(typeItemAsset, static_cast<int>(i), land, this);
        // Matches the land id given to Show. In the add-plant copy this only records the land; in
        // the create-farm copy it also leads on to the plants tab after the loop.
        if (!landIdChosing.empty() && land.IdText() == landIdChosing) {
            dataLandSelected = land;
            found = land;
        }
        if (typeItemAsset == TypeItemAsset::SetupFarm && dataLandSelected &&
            land.IdText() == dataLandSelected->IdText()) {
            card->UpdateType(UIItemLandSetup::TypeButton::Selected);
        }
    }
    // Only the create-farm copy chooses a land, and the given one only once: Change then
    // really goes back to the lands. The add-plant copy's lands tab stays open.
    if (found && typeItemAsset == TypeItemAsset::SetupFarm) {
        landIdChosing.clear();
        SelectedLand(*found);
    }
}

void UIScreenCreateFarm::LoadMyPlants(const std::string& reply) {
    // The old cards go even if the reply can't be opened, so a failed load leaves an empty list
    // and not the previous page.
    ReturnViews(prefabPlant);
    allPlantsList.clear();
    auto opened = ReplyEnvelope::Open(reply, OnFailure::Silent);
    if (!opened) return;
    const auto page = opened->reply.get<AssetPage<PlantRecord>>();
    if (!page.data.empty() && uiPage) uiPage->gameObject().SetActive(true);
    if (page.data.empty() && offsetPage > 0) {
        SetOffsetPage(offsetPage - 1);
        RequestLoadMyPlants();
        return;
    }
    if (noHere) noHere->SetActive(page.data.empty());
    if (uiPage) uiPage->Init(page.total, offsetPage, Config::LIMIT_PAGE);
    for (size_t i = 0; i < page.data.size(); ++i) {
        auto* view = TakeView(prefabPlant);
        auto* card = view ? view->GetComponent<UIItemPlantSetup>() : nullptr;
        if (!card) continue;
        // Holds plant and sunflower views alike, as only one of these tabs is filled at a time.
        // Lands have a list of their own because they outlive a tab change.
        allPlantsList.emplace_back(*view);
        // The record's own type is passed on, not the tab's index, so the card picks its picture
        // path by what the server sent.
        card->Init(typeItemAsset, static_cast<int>(i), page.data[i].type, page.data[i], this);
    }
}

void UIScreenCreateFarm::LoadMySunFlowers(const std::string& reply) {
    ReturnViews(prefabSunflower);
    allPlantsList.clear();
    auto opened = ReplyEnvelope::Open(reply, OnFailure::Silent);
    if (!opened) return;
    const auto page = opened->reply.get<AssetPage<SunflowerRecord>>();
    if (!page.data.empty() && uiPage) uiPage->gameObject().SetActive(true);
    if (page.data.empty() && offsetPage > 0) {
        SetOffsetPage(offsetPage - 1);
        RequestLoadSunflower();
        return;
    }
    if (noHere) noHere->SetActive(page.data.empty());
    // Every sunflower kind fits on one page.
    if (uiPage) uiPage->Init(2, offsetPage, Config::LIMIT_PAGE);
    for (size_t i = 0; i < page.data.size(); ++i) {
        auto* view = TakeView(prefabSunflower);
        auto* card = view ? view->GetComponent<UIItemSunFlowerSetup>() : nullptr;
        if (!card) continue;
        allPlantsList.emplace_back(*view);
        card->Init(typeItemAsset, static_cast<int>(i), page.data[i], this);
    }
}

void UIScreenCreateFarm::LoadMyDefaultLand(const std::string& reply) {
    engine::Log::Info("LoadMyDefaultLand:" + reply);
    auto opened = ReplyEnvelope::Open(reply, OnFailure::Silent);
    if (!opened) return;
    // A player who has the default land gets the normal list. Otherwise a single card is built by
    // InitDefault, without a LandRecord.
    if (PlantingReply::HasDefaultLand(opened->reply)) {
        RequestLoadMyLands();
        return;
    }
    ReturnViews(prefabLand);
    uiItemLandSetUpList.clear();
    auto* view = TakeView(prefabLand);
    auto* card = view ? view->GetComponent<UIItemLandSetup>() : nullptr;
    if (!card) return;
    uiItemLandSetUpList.emplace_back(card);
    // Set by hand because InitDefault, unlike Init, isn't given the screen.
    card->uiScreenCreateFarm = this;
    card->InitDefault();
}

void UIScreenCreateFarm::ClaimDefaultLandSuccess(const std::string& reply) {
    engine::Log::Info("ClaimDefaultLandSuccess");
    // A refused claim says why, like every other action.
    if (!ReplyEnvelope::Open(reply, OnFailure::ErrorToast)) return;
    // Loads the list anew, which also returns the default card to the pool.
    RequestLoadMyLands();
}

// ---- Planting ---------------------------------------------------------------------------------

std::optional<std::string> UIScreenCreateFarm::PlantingLandId() const {
    std::string landId;
    if (typeItemAsset == TypeItemAsset::AddPlant) {
        landId = landIdChosing;
    } else if (typeItemAsset == TypeItemAsset::SetupFarm && dataLandSelected) {
        landId = dataLandSelected->IdText();
    }
    const auto digits = StringExtension::ToLong(landId);
    if (!digits || *digits < 0) return std::nullopt;
    // Sent with the digits it came with.
    return std::to_string(*digits);
}

void UIScreenCreateFarm::RequestCreateFarm(const PlantRecord& record) {
    engine::Log::Info("IsAddPlant:" + std::string(isAddPlant ? "True" : "False"));
    // A record whose id is absent is refused before anything is sent; id 0 would still pass, since
    // only absence is tested.
    if (!record.plantId) {
        ReplyEnvelope::ShowError("This plant's id cannot be read.");
        return;
    }
    SendPlanting(Json{{"plantId", *record.plantId}});
}

void UIScreenCreateFarm::RequestCreateFarmSunflower(const SunflowerRecord& record) {
    if (!record.sunflowerId) {
        ReplyEnvelope::ShowError("This sunflower's id cannot be read.");
        return;
    }
    SendPlanting(Json{{"sunflowerId", *record.sunflowerId}});
}

// Adds the land to a body that already names the plant or sunflower, so both kinds share one path.
// Adding to an existing farm also needs its farmId; creating one doesn't.
void UIScreenCreateFarm::SendPlanting(Json body) {
    const auto landId = PlantingLandId();
    if (!landId) {
        ReplyEnvelope::ShowError("The land's id cannot be read.");
        return;
    }
    body["landId"] = *landId;
    if (isAddPlant) {
        body["farmId"] = farmIdChosing;
        ResClient::Instance().PutRequest(
            Config::LINK_API + Config::ADD_PLANT, std::move(body),
            engine::WhileAlive(*this, &UIScreenCreateFarm::AddPlantSuccess));
    } else {
        ResClient::Instance().PutRequest(
            Config::LINK_API + Config::FARMS, std::move(body),
            engine::WhileAlive(*this, &UIScreenCreateFarm::CreateFarmSuccess));
    }
}

void UIScreenCreateFarm::CreateFarmSuccess(const std::string& reply) {
    auto opened = ReplyEnvelope::Open(reply, OnFailure::ErrorToast);
    if (!opened) return;
    // Has to precede ChangeTab, which redraws the chosen land's card from dataLandSelected; the
    // other way round, the card would show the count from before this farm. Without a plant type
    // in the reply the count stays and the rest goes on.
    if (auto plantType = PlantingReply::PlantType(opened->reply)) AddNumberLandSelected(*plantType);
    // Reloads the same tab on the same page. If the planted item was the last one on page 2 and no
    // longer comes back, the Load method steps back to page 1 by itself.
    ChangeTab(typeCurrent, false);
    PlantingParts::Toast("Congratulations",
                         "You've successfully created a farm. Take care of your farms carefully",
                         TypeNotice::Success);
}

void UIScreenCreateFarm::AddPlantSuccess(const std::string& reply) {
    if (!ReplyEnvelope::Open(reply, OnFailure::ErrorToast)) return;
    PlantingParts::Toast("Congratulations",
                         "You've successfully add a plant. Take care of your farms carefully",
                         TypeNotice::Success);
    // Success closes this screen and returns to the slot chooser. A refusal has left above, with
    // the list still open for another pick.
    Hide();
    if (UIMain::Instance) UIMain::Instance->ShowChoseLand();
}

void UIScreenCreateFarm::AddNumberLandSelected(std::int64_t plantType) {
    // Changes only the copy kept here; the record inside the listed land card is untouched until
    // the lands are loaded again.
    if (dataLandSelected) dataLandSelected->AddFarming(plantType);
}

// ---- Paging -----------------------------------------------------------------------------------

void UIScreenCreateFarm::SetOffsetPage(int page) {
    offsetPage = page;
    if (uiPage) uiPage->ToPage(page);
}

void UIScreenCreateFarm::OnBtnNextPage() {
    // Pages count from 0, so with 3 pages the last offset is 2 and a further tap does nothing.
    if (!uiPage || offsetPage >= uiPage->GetTotalPage() - 1) return;
    SetOffsetPage(offsetPage + 1);
    // Unlike the slot chooser, each page here is a new request, and the old cards stay until its
    // reply arrives.
    RequestCurrentTab();
}

void UIScreenCreateFarm::OnBtnBackPage() {
    if (offsetPage <= 0) return;
    SetOffsetPage(offsetPage - 1);
    RequestCurrentTab();
}

void UIScreenCreateFarm::OnPageEnd(const std::string& text) {
    // The typed number counts from 1, so "3" becomes page 2; text that can't be read counts as 1
    // and leads to the first page.
    int page = StringExtension::ToIntPage(text).value_or(1) - 1;
    if (uiPage) page = std::min(page, std::max(uiPage->GetTotalPage(), 0));
    SetOffsetPage(std::max(page, 0));
    RequestCurrentTab();
}
