/*
 * Loads the route configuration and answers which row belongs to the node being played. Start runs
 * the IELoad coroutine, which fetches the text and passes it to InitSheetData; that fills
 * lstConfig, resets the player's balances and hands a new route to the map manager. The row
 * getters then index lstConfig by the y of routeMapNode, so both must come from the same
 * configuration.
 */
#include "gathering/trip/GatheringManager.h"

#include <nlohmann/json.hpp>

#include "core/net/Config.h"
#include "core/player/UserModel.h"
#include "core/ui/UINotify.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Wiring.h"
#include "gathering/config/ConfigCells.h"
#include "gathering/config/RouteConfigReader.h"
#include "gathering/route/RoutesMapManager.h"
#include "gathering/trip/UIToastFishing.h"

namespace Dravik::Tessel {

void GatheringManager::Awake() {
    Instance = this;
    engine::Wiring(*this)
        .Need("toast", toast)
        .Need("notify", notify)
        .Need("loading", loading)
        .Need("routesMapManager", routesMapManager);
    OnLEChanged({});
}

void GatheringManager::Start() {
    SetSkipButton(false);
    LoadSheetData();
}

void GatheringManager::OnDestroy() {
    // Clears the pointer only while it still names this object, so a manager that woke later stays
    // published.
    if (Instance.get() == this) Instance = nullptr;
}

void GatheringManager::SetLoading(bool show) {
    if (loading) loading->SetActive(show);
}

void GatheringManager::LoadSheetData() {
    engine::Log::Info("LoadSheetData");
    StartRoutine(IELoad());
}

engine::Routine GatheringManager::IELoad() {
    auto& http = engine::Engine::Current().service<engine::HttpClient>();
    for (int attempt = 0;; ++attempt) {
        if (attempt > 0) engine::Log::Info("LoadSheetData");
        SetLoading(true);
        engine::HttpRequest request;
        request.url = Config::RouteConfigUrl();
        request.connectTimeout = requestTimeout;
        request.totalTimeout = requestTimeout;
        request.owner = engine::Ref<engine::Object>(this);
        const engine::HttpResponse reply = co_await http.Fetch(std::move(request));
        std::string reason;
        // A failed transfer skips parsing: the comma expression stores the transport error as the
        // reason and yields false, so both kinds of failure share the path below.
        const bool applied =
            reply.ok() ? InitSheetData(reply.body, &reason) : (reason = reply.error, false);
        SetLoading(false);
        if (applied) co_return;
        ShowLoadError(reason);
        // Leaving before the wait gives six fetches, attempts 0 to 5, with five pauses between
        // them: 1 << 0 is 1 s and 1 << 4 is 16 s.
        if (attempt >= kRetries) break;
        co_await engine::WaitSecondsRealtime(static_cast<double>(1 << attempt));
    }
    engine::Log::Error("The route configuration could not be loaded after " +
                       std::to_string(kRetries + 1) + " attempts");
    co_await BackToLobbyAfterNotice();
}

void GatheringManager::ShowLoadError(const std::string& reason) {
    engine::Log::Error(reason);
    if (toast) toast->Show("Error", "data error: " + reason, UINotice::TypeNotice::Error);
}

engine::Routine GatheringManager::BackToLobbyAfterNotice() {
    if (notify) {
        notify->Show(kLoadFailedTitle, kLoadFailedText, UINotify::UINotifyType::Error);
        // The wait also ends if the notice itself is destroyed, so the return to the lobby cannot
        // hang on it.
        co_await engine::WaitUntil([this] { return !notify || !notify->IsShow(); });
    }
    engine::Engine::Current().scenes().LoadScene(kLobbyScene);
}

bool GatheringManager::InitSheetData(const std::string& txt, std::string* error) {
    std::string reason;
    // Everything that can reject the text happens here, before any member or balance is touched,
    // so a failed attempt leaves the earlier state whole.
    auto read = RouteConfigReader::Read(txt, reason);
    if (!read) {
        if (error) *error = reason;
        return false;
    }
    lstConfig = std::move(read->rows);
    // The node belongs to the route about to be replaced, so the pointer is dropped before it can
    // dangle.
    routeMapNode = nullptr;
    engine::Log::Info("InitSheetData:" + txt);

    auto& user = UserModel::Instance();
    user.UserStamina(read->initStamina);
    user.UserStaminaMax(read->maxStamina);
    user.UserWood(0);
    user.UserLE(0);
    user.UserGold(0);
    user.UserFish(0);

    auto map = BuildRouteFromRows(lstConfig);
    // A missing map manager does not count as a failure: the rows stay applied and no retry
    // follows.
    if (routesMapManager) routesMapManager->GenerateWithCustom(std::move(map), lstConfig);
    return true;
}

const SheetConfigData* GatheringManager::CurrentRow() const {
    if (!routeMapNode) return nullptr;
    const int layer = routeMapNode->point.y;
    // The layer is checked against the rows because it comes from the route, not from lstConfig;
    // layer 3 needs at least four rows.
    if (layer < 0 || layer >= static_cast<int>(lstConfig.size())) return nullptr;
    return lstConfig[static_cast<std::size_t>(layer)].get();
}

std::shared_ptr<SheetConfigData> GatheringManager::getCurrentMapConfigData() const {
    if (!CurrentRow()) return nullptr;
    const auto& row = lstConfig[static_cast<std::size_t>(routeMapNode->point.y)];
    // A single-type row is returned as the shared object itself, so a caller's change to it would
    // show in lstConfig.
    if (!row->isMultipleGame) return row;

    // The JSON round trip makes a separate row, so cutting the fields to one column leaves the
    // stored row intact for the other columns.
    auto copy =
        std::make_shared<SheetConfigData>(nlohmann::ordered_json(*row).get<SheetConfigData>());
    const int column = routeMapNode->point.x;
    const auto pieces = ConfigCells::Split(row->action_stamina, '#');
    copy->time_countdown = ConfigCells::HashPiece(row->time_countdown, column, "time_countdown");
    copy->action_stamina = ConfigCells::HashPiece(row->action_stamina, column, "action_stamina");
    engine::Log::Info("action_stamina " + std::to_string(pieces.size()) + "  " +
                      std::to_string(column) + "  " + copy->action_stamina);
    engine::Log::Info("return from multiple config");
    return copy;
}

int GatheringManager::getCurrentCheckpointIndex() const {
    // Zero is also the first layer's index, so callers cannot tell from it alone that no node is
    // being played.
    return CurrentRow() ? routeMapNode->point.y : 0;
}

}  // namespace Dravik::Tessel
