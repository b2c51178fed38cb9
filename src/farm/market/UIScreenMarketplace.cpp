/*
 * Runs the marketplace screen: it requests one tab's offers and builds a row under contentList for
 * each. Filter clears the rows, takes a new ticket from asked_ and sends the request, and the
 * reply is used only if its ticket is still current. Hide and OnBtnFilter raise asked_ as well,
 * which makes a reply still on its way stale. A loader moves the list aside, fills it and slides
 * it back into place.
 */
#include "farm/market/UIScreenMarketplace.h"

#include "core/net/Config.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/ResClient.h"
#include "core/startup/UIMain.h"
#include "core/ui/UIToggle.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/board/UIScreenFarm.h"
#include "farm/market/UIItemLand.h"
#include "farm/market/UIItemPlant.h"

void UIScreenMarketplace::Awake() {
    engine::Wiring(*this)
        .Need("prefabPlants", prefabPlants)
        .Need("prefabLands", prefabLands)
        .Need("contentList", contentList)
        .Need("toggleLand", toggleLand);
}

void UIScreenMarketplace::Show() {
    // Set before the toggle is shown, so if that reports the land tab, OnBtnToggle sees no change
    // and the Filter below stays the only request.
    typeCurrent = kTabLands;
    if (toggleLand) toggleLand->Show();
    gameObject().SetActive(true);
    Filter(kTabLands);
}

void UIScreenMarketplace::Hide() {
    // Also covers a screen that is hidden and soon shown again: it is active by then, so only the
    // ticket tells the old reply from the new one.
    ++asked_;
    gameObject().SetActive(false);
    if (!contentList) return;
    auto& content = contentList->transform();
    for (int i = content.childCount() - 1; i >= 0; --i)
        engine::Destroy(&content.GetChild(i).gameObject());
}

// Removes the rows at once, unlike Hide, so that old rows do not stand among the ones a new load
// adds.
void UIScreenMarketplace::DestroyRows() {
    if (!contentList) return;
    auto& content = contentList->transform();
    // Each destruction shortens the child list, and counting down keeps the remaining indexes
    // valid.
    for (int i = content.childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(&content.GetChild(i).gameObject());
}

bool UIScreenMarketplace::Current(int ticket) const {
    return ticket == asked_ && gameObject().activeInHierarchy();
}

void UIScreenMarketplace::Filter(int tab) {
    DestroyRows();
    typeCurrent = tab;
    // The lambdas capture this number by value. If request 4 is still open when another tab takes
    // 5, the reply to 4 fails Current and builds no rows.
    const int ticket = ++asked_;
    ResClient::Data query = {{"offset", 0}, {"limit", kLimit}};
    auto& client = ResClient::Instance();
    if (tab == kTabPlants || tab == kTabMotherTrees) {
        query["type"] = tab;
        client.GetRequest(Config::LINK_API + Config::GET_PLANTS_FILTER_V2, std::move(query),
                          engine::WhileAlive(
                              *this, [ticket](UIScreenMarketplace& self, const std::string& reply) {
                                  if (self.Current(ticket)) self.LoadPlantsFilterV2(reply);
                              }));
    } else {
        client.GetRequest(Config::LINK_API + Config::GET_LANDS_FILTER, std::move(query),
                          engine::WhileAlive(
                              *this, [ticket](UIScreenMarketplace& self, const std::string& reply) {
                                  if (self.Current(ticket)) self.LoadLandsFilter(reply);
                              }));
    }
}

void UIScreenMarketplace::OnBtnToggle(int tab) {
    if (tab != typeCurrent) Filter(tab);
}

void UIScreenMarketplace::OnBtnFilter() {
    ++asked_;
    DestroyRows();
}

void UIScreenMarketplace::OnBtnBack() {
    Hide();
    if (UIMain::Instance && UIMain::Instance->uiScreenFarm) UIMain::Instance->uiScreenFarm->Show();
}

void UIScreenMarketplace::MoveAway() {
    if (!contentList) return;
    // A slide still running would go on changing x after it is set here.
    engine::Tweens::KillTarget(*contentList);
    const auto at = contentList->localPosition();
    contentList->setLocalPosition({kFillX, at.y, 0});
}

void UIScreenMarketplace::SlideBack() {
    if (!contentList) return;
    engine::Tweens::LocalMoveX(*contentList, 0, kSlideTime).SetEase(engine::Ease::OutCirc);
}

void UIScreenMarketplace::LoadLandsFilter(const std::string& reply) {
    MoveAway();
    engine::Log::Info("LoadLandsFilter:" + reply);
    const auto opened = ReplyEnvelope::Open(reply, OnFailure::Silent);
    if (!opened || !prefabLands || !contentList) return;
    const auto& data = opened->data();
    // Land offers sit in an "items" member, whereas the plant reply's data is itself the array.
    const auto items = data.is_object() ? data.find("items") : data.end();
    if (data.is_object() && items != data.end() && items->is_array()) {
        int i = 0;
        for (const auto& offer : *items) {
            engine::GameObject& row = engine::Instantiate(*prefabLands, &contentList->gameObject());
            // Made active before Init, which starts routines on the row and uses the rect its
            // Awake looks up.
            row.SetActive(true);
            // Starts at nothing so that Init's grow can bring it to full size; the index i sets
            // the delay, so row 4 waits 0.4 s.
            row.transform().setLocalScale({0, 0, 0});
            if (auto* land = row.GetComponent<UIItemLand>()) land->Init(i, offer);
            ++i;
        }
    }
    SlideBack();
}

void UIScreenMarketplace::LoadPlantsFilterV2(const std::string& reply) {
    MoveAway();
    const auto opened = ReplyEnvelope::Open(reply, OnFailure::OwnBranch);
    if (!opened) return;
    // With OwnBranch an opened reply can still report failure, so it is logged and dropped here
    // before its data is read.
    if (!opened->ok()) {
        engine::Log::Info("Err LoadPlantsFilterV2:" + reply);
        return;
    }
    const auto& data = opened->data();
    if (data.is_array() && prefabPlants && contentList) {
        int i = 0;
        for (const auto& offer : data) {
            engine::GameObject& row =
                engine::Instantiate(*prefabPlants, &contentList->gameObject());
            row.SetActive(true);
            row.transform().setLocalScale({0, 0, 0});
            // typeCurrent still matches the request, since Filter sets it together with a new
            // ticket and Current has turned away replies to older ones.
            if (auto* plant = row.GetComponent<UIItemPlant>()) plant->Init(i, typeCurrent, offer);
            ++i;
        }
    }
    engine::Log::Info("LoadPlantsFilterV2:" + reply);
    SlideBack();
}
