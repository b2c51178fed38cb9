/*
 * Judges the server's answer to a tool upgrade and either copies the new values into the player
 * model or reports the refusal. Apply checks the whole shape before its first write, so a
 * malformed answer never leaves the model half updated.
 */
#include "gathering/progression/UpgradeAnswer.h"

#include <nlohmann/json.hpp>

#include "core/player/UserModel.h"
#include "core/player/UserModelJSON.h"
#include "engine/base/Log.h"
#include "gathering/progression/ProgressionJson.h"
#include "gathering/trip/GatheringManager.h"
#include "gathering/trip/UIToastFishing.h"

namespace Dravik::Tessel::UpgradeAnswer {
namespace {

constexpr const char* kFallbackMessage = "Upgrade failed";

void Refused(const nlohmann::ordered_json& json) {
    engine::Log::Error("fail");
    // Text that did not parse arrives here as a discarded value, which is no object, so it takes
    // the fallback message.
    auto message = json.is_object() ? json.find("message") : json.end();
    const std::string text = message != json.end() && message->is_string()
                                 ? message->get<std::string>()
                                 : std::string(kFallbackMessage);
    auto* manager = GatheringManager::Instance.get();
    if (!manager) return;
    // This one message is matched exactly and gets its own display in place of the toast.
    if (text == GatheringManager::kNotEnoughStamina)
        manager->ShowNotEnoughStamina();
    else if (manager->toast)
        manager->toast->Show("Error", text, UINotice::TypeNotice::Error);
}

}  // namespace

bool Apply(const std::string& text) {
    engine::Log::Info("success" + text);
    const auto json = progression_json::Parse(text);
    auto status = json.is_object() ? json.find("status") : json.end();
    auto info = json.is_object() ? json.find("user_info") : json.end();
    // The tests run left to right: presence, then type, then value, so neither iterator is read
    // while it is at the end. A status of 0 without a user_info object still counts as refused.
    if (status == json.end() || !status->is_number_integer() || status->get<std::int64_t>() != 0 ||
        info == json.end() || !info->is_object()) {
        Refused(json);
        return false;
    }
    const auto record = info->get<UserModelJSON>();
    auto& user = UserModel::Instance();
    user.UserStamina(record.UserLE);
    user.ChoppingLevel(record.ChoppingLevel);
    user.MiningLevel(record.MiningLevel);
    user.FishingLevel(record.FishingLevel);
    return true;
}

}  // namespace Dravik::Tessel::UpgradeAnswer
