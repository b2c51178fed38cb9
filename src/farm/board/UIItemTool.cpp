/*
 * Runs one slot of the tool bar. Init stores the tool's record and switches between the use count
 * and the add button, while SelectFarm, called through the event bus, slides the slot in or out
 * and gates the apply button. OnBtnApply passes the stored record on through ApplyTool, so nothing
 * is posted until Init has supplied a record with uses left.
 */
#include "farm/board/UIItemTool.h"

#include "core/foundation/EventDispatcher.h"
#include "core/startup/UIMain.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/board/BoardToast.h"
#include "farm/board/EnumToolId.h"
#include "farm/board/UIFarmTools.h"

namespace Tweens = engine::Tweens;

namespace {

void Info(const std::string& text) {
    BoardToast::Show("Infomation", text, UINotice::TypeNotice::Info);
}

bool HasUses(const nlohmann::ordered_json& record) {
    // The contains check has to come before the lookup, because a const JSON object must not be
    // indexed by a missing key. A null record, or usages held as text, counts as no uses.
    if (!record.is_object() || !record.contains("usages") || !record["usages"].is_number()) {
        return false;
    }
    return record["usages"].get<double>() > 0;
}

engine::GameObject* CountHolder(const engine::Ref<engine::ui::Text>& text) {
    return text ? text->gameObject().parent() : nullptr;
}

}  // namespace

void UIItemTool::Awake() {
    engine::Wiring(*this)
        .Need("rectBox", rectBox)
        .Need("cbGroupBox", cbGroupBox)
        .Need("txtNum", txtNum)
        .Need("btnAdd", btnAdd)
        .Need("btnApply", btnApply);
    if (txtNum) txtNum->setText("0");
    // The subscription lasts from Awake to OnDestroy because a hidden slot is inactive and must
    // still hear the next selection.
    EventDispatcher::Instance().RegisterListener(EventID::SelectFarm, *this,
                                                 &UIItemTool::SelectFarm);
}

void UIItemTool::OnDestroy() {
    if (auto* bus = EventDispatcher::TryInstance()) {
        bus->RemoveListener(EventID::SelectFarm, *this, &UIItemTool::SelectFarm);
    }
}

void UIItemTool::Init(const Json& record, UIFarmTools* bar) {
    data = record;
    auto* holder = CountHolder(txtNum);
    if (HasUses(record)) {
        if (btnAdd) btnAdd->SetActive(false);
        if (holder) holder->SetActive(true);
        if (txtNum) txtNum->setText(record["usages"].dump());
        if (bar) bar->RelayoutNextFrame();
    } else {
        if (holder) holder->SetActive(false);
        if (btnAdd) btnAdd->SetActive(true);
    }
}

void UIItemTool::SelectFarm(const std::any& payload) {
    // A selection is a card; none is the empty payload.
    const bool some = payload.has_value();
    if (btnApply) btnApply->setInteractable(some);
    if (some) {
        ShowAnimation();
    } else {
        HideAnimation();
    }
}

void UIItemTool::ShowAnimation() {
    if (isShow || !rectBox) return;
    // A hide still running ends by deactivating the slot, so its tween is dropped before the slot
    // is shown again.
    Tweens::KillTarget(*rectBox);
    if (cbGroupBox) Tweens::KillTarget(*cbGroupBox);
    gameObject().SetActive(true);
    if (cbGroupBox) cbGroupBox->setAlpha(0);
    rectBox->setAnchoredPosition({0, kHiddenY});
    if (cbGroupBox) {
        Tweens::Fade(*cbGroupBox, 1, kDuration).SetDelay(timeDelay).SetEase(engine::Ease::OutCirc);
    }
    Tweens::AnchorPosY(*rectBox, 0, kDuration).SetDelay(timeDelay).SetEase(engine::Ease::OutBack);
    // Set when the motion starts, not when it ends, so a deselection during the slide gets past
    // the guard in HideAnimation.
    isShow = true;
}

void UIItemTool::HideAnimation() {
    if (!isShow || !rectBox) return;
    Tweens::KillTarget(*rectBox);
    Tweens::AnchorPosY(*rectBox, kHiddenY, kDuration)
        .SetDelay(timeDelay)
        .SetEase(engine::Ease::InBack)
        .OnComplete(engine::WhileAlive(gameObject(),
                                       [](engine::GameObject& slot) { slot.SetActive(false); }));
    isShow = false;
}

void UIItemTool::OnBtnAdd() {
    if (toolId == static_cast<int>(EnumToolId::GreenHouse)) {
        Info("This feature is coming soon!");
        return;
    }
    if (auto* root = UIMain::Instance.get()) root->ShowShopTool();
}

void UIItemTool::OnBtnApply() {
    if (!HasUses(data)) {
        Info("You need to buy this tool to use");
        return;
    }
    // The payload must hold exactly this JSON type, since the board reads it back with any_cast to
    // ordered_json.
    EventDispatcher::Instance().PostEvent(EventID::ApplyTool, std::any(data));
}
