// The login road of the UI root: refresh token -> access token -> farm-status -> weather ->
// the decision. Each step runs in the reply callback of the one before; a failed step ends the
// road with the REST client's toast, and the login screen stays.
#include <memory>

#include "core/chain/TokenController.h"
#include "core/foundation/Helper.h"
#include "core/foundation/StringExtension.h"
#include "core/net/Config.h"
#include "core/net/FarmingServices.h"
#include "core/net/RefreshReply.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/ResClient.h"
#include "core/net/SavedLogin.h"
#include "core/player/ServerTime.h"
#include "core/player/UserModel.h"
#include "core/startup/UIMain.h"
#include "core/startup/UIMaintain.h"
#include "core/startup/UIScreenLoading.h"
#include "core/startup/UIScreenLogin.h"
#include "core/startup/views/LoginLook.h"
#include "core/ui/UINotifyConfirm.h"
#include "core/ui/views/UiParts.h"
#include "engine/base/Log.h"
#include "engine/device/Browser.h"
#include "engine/scene/WhileAlive.h"
#include "engine/storage/Preferences.h"

using Dravik::Tessel::UserModel;

namespace {

constexpr const char* kSeason = "winter";

UIScreenLogin* LoginScreen(UIMain& root) {
    return dynamic_cast<UIScreenLogin*>(root.uiScreenLogin.get());
}

// Each step runs on the root while it lives; a root gone (the scene reloaded) ends the road.
ResClient::Callback EndsLogin(UIMain& root) {
    return engine::WhileAlive(root, [](UIMain& r, const std::string&) { r.EndLogin(); });
}

// The JSON texts of the group keys of a closed farm-status reply, saved from every such reply so
// that a countdown never counts to a start that the backend has moved on from. A key missing
// from the reply is forgotten.
void SaveGroupKeys(const nlohmann::ordered_json& data) {
    auto& preferences = SavedLogin::Preferences();
    const std::pair<const char*, const char*> keys[] = {
        {"currentTime", SavedLogin::kServerTime}, {"currentGroup", SavedLogin::kCurrentGroup},
        {"totalGroup", SavedLogin::kTotalGroup},  {"inGroup", SavedLogin::kInGroup},
        {"nextGroup", SavedLogin::kNextGroup},
    };
    for (const auto& [member, key] : keys) {
        if (data.is_object() && data.contains(member))
            preferences.SetString(key, ReplyEnvelope::JsonText(data, member));
        else
            preferences.DeleteKey(key);
    }
}

void SetServerClock(const nlohmann::ordered_json& data) {
    const std::string text = StringExtension::Cut(ReplyEnvelope::Text(data, "currentTime"));
    if (auto now = DateTime::ParseIso8601(text)) {
        ServerTime::InitTimeServer(*now);
    } else {
        engine::Log::Error("farm-status sent no readable currentTime: " + text);
    }
}

void WeatherThenDecide(UIMain& root, const std::string& farmStatus) {
    FarmingServices::RequestWeather(
        engine::WhileAlive(root,
                           [farmStatus](UIMain& r, const std::string& weather) {
                               r.LoadBgSeason(weather);
                               r.LoadFarmStatus(farmStatus);
                           }),
        EndsLogin(root));
}

// The refresh reply: a status that is not 0 (a rejected token is the client's) forgets the
// saved login before its toast; a status 0 that names no token is an invalid reply, which ends
// the road with the saved login kept and nothing sent without a token.
void OnRefreshed(UIMain& root, const std::string& body) {
    auto reply = ReplyEnvelope::Open(body, OnFailure::OwnBranch);
    if (!reply) {
        root.EndLogin();
        return;
    }
    if (!reply->ok()) {
        SavedLogin::ClearTokens();
        ReplyEnvelope::ShowStatusError(reply->status);
        root.EndLogin();
        return;
    }
    auto refreshed = RefreshReply::From(*reply);
    if (!refreshed) {
        engine::Log::Error("The token refresh sent no access token");
        ReplyEnvelope::ShowError(ResClient::kInvalidReply);
        root.EndLogin();
        return;
    }
    engine::Log::RegisterSecret(refreshed->token);
    auto& user = UserModel::Instance();
    user.AddressWallet = refreshed->publicAddress;
    user.Token = refreshed->token;
    TokenController::Instance().Init();
    FarmingServices::RequestFarmStatus(
        engine::WhileAlive(
            root, [](UIMain& r, const std::string& status) { WeatherThenDecide(r, status); }),
        EndsLogin(root));
}

}  // namespace

void UIMain::LoginCallBack(const std::string& token) {
    if (loginUnderWay_) {
        engine::Log::Info("A login is under way; another one is not started");
        return;
    }
    loginUnderWay_ = true;
    engine::Log::RegisterSecret(token);
    UserModel::Instance().Refresh_Token = token;
    // A rejected token is answered by the client itself (toast, saved tokens cleared, login
    // screen); a transport failure has shown its toast and keeps the saved token.
    ResClient::PostRequestRefreshToken(Config::LINK_API + Config::GET_TOKEN_FROM_RT,
                                       ResClient::Data{{"refreshToken", token}},
                                       engine::WhileAlive(*this, OnRefreshed), EndsLogin(*this));
}

void UIMain::LoadBgSeason(const std::string& data) {
    if (!ReplyEnvelope::Open(data, OnFailure::Silent)) return;
    // The reply names a season, but the background is always the winter one.
    NameSeason = kSeason;
    if (bgSeason) {
        const std::string path = std::string(LoginLook::kSeasonBackground) + NameSeason;
        if (auto sprite = AppViews::SpriteAt(path.c_str())) bgSeason->setSprite(sprite);
    }
}

void UIMain::LoadFarmStatus(const std::string& data) {
    engine::Log::Info("LoadFarmStatus:" + data);
    // Every branch below ends this road: what follows is a state of its own.
    loginUnderWay_ = false;
    auto reply = ReplyEnvelope::Open(data, OnFailure::ErrorToast);
    if (!reply) return;
    const auto& farm = reply->data();
    SetServerClock(farm);

    const bool admitted = farm.is_object() && farm.contains("status") &&
                          farm["status"].is_number_integer() && farm["status"].get<int>() == 1;
    if (admitted) {
        const std::string version = ReplyEnvelope::JsonText(farm, "version");
        if (Helper::CheckUpgradeVersion(version)) {
            engine::Log::Info("A newer version is out: " + version);
            if (uiNotifyConfirm) {
                uiNotifyConfirm->Show(
                    "UPDATE", "Please update new version!",
                    [] { engine::Browser::Open(Config::LINK_UPDATE); }, false, false);
            }
            return;
        }
        if (uiMaintain) uiMaintain->Hide();
        LoginSuccess(data);
        return;
    }

    SaveGroupKeys(farm);
    if (SavedLogin::HasRefreshToken()) {
        if (auto* login = LoginScreen(*this)) login->ShowInfoNextSeason();
        return;
    }
    SavedLogin::SaveRefreshToken(UserModel::Instance().Refresh_Token);
    ShowGroupMaintain(reply->reply);
}

void UIMain::LoginSuccess(const std::string& /*json*/) {
    SavedLogin::SaveRefreshToken(UserModel::Instance().Refresh_Token);
    if (uiScreenLoading) uiScreenLoading->Show();
}

void UIMain::ShowGroupMaintain(const nlohmann::ordered_json& data) {
    if (uiMaintain) uiMaintain->Show(data);
}
