/*
 * Fills the waiting panel from a farm-status reply and keeps asking until the player's turn comes.
 * Show picks one of two label sets and starts a countdown; at zero AskFarmStatus sends the request
 * and hands the reply to the root, which may show or hide this panel again. A failed request leads
 * to AskAgainLater, which asks once more. Countdown and retry share corouUpdateTime, so one handle
 * stands for whichever is pending.
 */
#include "core/startup/UIMaintain.h"

#include "core/net/Config.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/ResClient.h"
#include "core/startup/AccessGroupCountdown.h"
#include "core/startup/UIMain.h"
#include "engine/base/Log.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"

namespace {

// A reply that is not an object counts as having no keys.
bool Has(const nlohmann::ordered_json& data, const char* key) {
    return data.is_object() && data.contains(key);
}

void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (!label) return;
    label->setText(text);
    // An earlier Show may have hidden this label, so setting the text alone is not enough.
    label->gameObject().SetActive(true);
}

void HideLabel(const engine::Ref<engine::ui::Text>& label) {
    if (label) label->gameObject().SetActive(false);
}

}  // namespace

std::string UIMaintain::CurrentGroupText(const nlohmann::ordered_json& data) {
    return "Current group: <color=#a97bff>Group " + ReplyEnvelope::JsonText(data, "currentGroup") +
           "/" + ReplyEnvelope::JsonText(data, "totalGroup") + "</color>";
}

std::string UIMaintain::PlayerGroupText(const nlohmann::ordered_json& data) {
    if (!Has(data, "inGroup")) return "Your group: <color=#eea228>None </color>";
    return "Your group: <color=#eea228>Group " + ReplyEnvelope::JsonText(data, "inGroup") +
           "</color>";
}

std::string UIMaintain::DurationText(double remainingSeconds) {
    return "You start: <color=#238636> in " + AccessGroupCountdown::Text(remainingSeconds) +
           "</color>";
}

void UIMaintain::Show(const nlohmann::ordered_json& reply) {
    gameObject().SetActive(true);
    const auto& data = ReplyEnvelope::Data(reply);
    // The player's group decides the variant: with inGroup, box and the labels without a suffix
    // are used, otherwise box1 and the labels ending in 1.
    const bool named = Has(data, "inGroup");
    if (box) box->SetActive(named);
    if (box1) box1->SetActive(!named);
    auto current = named ? txtBaoTriCurrentGroup : txtBaoTriCurrentGroup1;
    auto player = named ? txtBaoTriNextGroup : txtBaoTriNextGroup1;
    auto duration = named ? txtBaoTriDurationGroup : txtBaoTriDurationGroup1;

    if (Has(data, "currentGroup"))
        SetLabel(current, CurrentGroupText(data));
    else
        HideLabel(current);
    // Needs no check here, as PlayerGroupText has its own "None" text for a missing inGroup.
    SetLabel(player, PlayerGroupText(data));

    if (Has(data, "nextGroup")) {
        // Stops the previous countdown or pending retry first; two running at once would write to
        // the labels together and each send its own request.
        StopRoutine(corouUpdateTime);
        corouUpdateTime =
            StartRoutine(updateTimeGroup(ReplyEnvelope::Text(data, "nextGroup"), duration));
        if (duration) duration->gameObject().SetActive(true);
    } else {
        HideLabel(duration);
    }
}

void UIMaintain::Hide() {
    // Ends the countdown and a waiting retry, but not a request already sent. If that one fails
    // later, its callback finds the panel inactive and schedules nothing.
    StopAllRoutines();
    corouUpdateTime = {};
    gameObject().SetActive(false);
}

engine::Routine UIMaintain::updateTimeGroup(std::string nextGroup,
                                            engine::Ref<engine::ui::Text> label) {
    // The routine is this panel's: the callbacks never outlive it.
    AccessGroupCountdown::Ticks ticks;
    // The label is the one Show chose, held by value and checked at every tick because it can go
    // away during the wait.
    ticks.show = [label](double remaining) {
        if (label) label->setText(DurationText(remaining));
    };
    ticks.atZero = [this] {
        // Cleared before asking, so that the handle no longer names a countdown that is finished
        // when the reply calls Show.
        corouUpdateTime = {};
        AskFarmStatus();
    };
    ticks.unreadable = "The group start is not a date: ";
    co_await AccessGroupCountdown::Run(std::move(nextGroup), std::move(ticks));
}

void UIMaintain::AskFarmStatus() {
    ResClient::Instance().GetRequest(
        Config::LINK_API + Config::FARM_STATUS, nullptr,
        [](const std::string& body) {
            // The root is looked up when the reply arrives, not when the request is sent, so a
            // root that has gone is skipped. An admitted reply that needs no upgrade hides this
            // panel and opens the loading screen.
            if (auto* root = UIMain::Instance.get()) root->LoadFarmStatus(body);
        },
        engine::WhileAlive(*this, [](UIMaintain& panel, const std::string&) {
            // Waiting for good on a network blip would strand the player on this panel.
            if (panel.gameObject().activeInHierarchy())
                panel.corouUpdateTime = panel.StartRoutine(panel.AskAgainLater());
        }));
}

engine::Routine UIMaintain::AskAgainLater() {
    // Each further failure comes back here, so requests repeat about 60 s after each failure until
    // one is answered or the panel is hidden.
    co_await engine::WaitSeconds(kRetrySeconds);
    corouUpdateTime = {};
    AskFarmStatus();
}

void UIMaintain::Awake() {
    engine::Wiring(*this)
        .Need("txtBaoTriCurrentGroup", txtBaoTriCurrentGroup)
        .Need("txtBaoTriNextGroup", txtBaoTriNextGroup)
        .Need("txtBaoTriDurationGroup", txtBaoTriDurationGroup)
        .Need("txtBaoTriCurrentGroup1", txtBaoTriCurrentGroup1)
        .Need("txtBaoTriNextGroup1", txtBaoTriNextGroup1)
        .Need("txtBaoTriDurationGroup1", txtBaoTriDurationGroup1)
        .Need("box", box)
        .Need("box1", box1);
}
