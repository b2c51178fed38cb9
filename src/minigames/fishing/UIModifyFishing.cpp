/*
 * Connects a panel of fields and buttons to the live pull popup. Popup walks from the current game
 * to its screen to the popup on each press, so nothing is cached and a value handler does nothing
 * when a link is missing. The Change handlers parse a field and write the value; the Add handlers
 * step the popup's current value and show the result in the field. Fill copies the popup's values
 * to the fields when the panel is toggled.
 */
#include "minigames/fishing/UIModifyFishing.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/scene/Wiring.h"
#include "minigames/fishing/FishingGameLink.h"
#include "minigames/fishing/UIFishing.h"
#include "minigames/fishing/UIPopupPullFishingRod.h"

namespace {

// The fallback's type decides what parses: with 50 the text "12.5" gives 50, with 0.8f it gives
// 12.5. An empty field or a value out of range also gives the fallback.
template <class T>
T Parse(const UIModifyFishing::Field& field, T fallback) {
    if (!field) return fallback;
    const std::string& text = field->text();
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports success even when it stops early, so the end is checked too: "12.5" read
    // as an int stops at the point.
    if (error != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

// Filling without notifying keeps a field's change event from writing the shown text back into the
// popup.
void Show(const UIModifyFishing::Field& field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
}

}  // namespace

void UIModifyFishing::Awake() {
    engine::Wiring(*this)
        .Need("inputMass", inputMass)
        .Need("inputGravity", inputGravity)
        .Need("inputLinearDrag", inputLinearDrag)
        .Need("inputAddForce", inputAddForce)
        .Need("inputBounce", inputBounce)
        .Need("inputFishType", inputFishType)
        .Need("inputDifficult", inputDifficult)
        .Need("inputBoxGreen", inputBoxGreen)
        .Need("inputProgress", inputProgress)
        .Need("checkResult", checkResult)
        .Need("box", box);
}

UIPopupPullFishingRod* UIModifyFishing::Popup() {
    auto* game = FishingGameLink::Current();
    auto* screen = game ? game->GetUIFishing() : nullptr;
    return screen ? screen->uiPopupPullFishingRod.get() : nullptr;
}

std::string UIModifyFishing::RealText(float value) {
    char text[32];
    // %g keeps six significant digits, so a float sum such as 0.70000005 shows as 0.7, and the
    // longest result fits in 32 characters.
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

std::string UIModifyFishing::FishTypeText(int type) {
    return std::to_string(type) + " ( " + FishMoveTypeName(FishMoveType(type)) + " ) ";
}

void UIModifyFishing::Fill() {
    auto* popup = Popup();
    if (!popup) return;
    Show(inputMass, RealText(popup->Mass()));
    Show(inputGravity, RealText(popup->Gravity()));
    Show(inputLinearDrag, RealText(popup->LinearDrag()));
    Show(inputAddForce, RealText(popup->AddForce()));
    Show(inputBounce, RealText(popup->Bounce()));
    Show(inputFishType, FishTypeText(int(popup->FishMove())));
    Show(inputDifficult, std::to_string(popup->Difficult()));
    Show(inputBoxGreen, std::to_string(popup->BoxScreen()));
    Show(inputProgress, RealText(popup->progressUp));
    if (checkResult) checkResult->SetIsOnWithoutNotify(popup->IsCheckResult());
}

void UIModifyFishing::OnBtnToggle() {
    if (box) box->SetActive(!box->activeSelf());
    Fill();
}

void UIModifyFishing::OnBtnChangeMass() {
    if (auto* p = Popup()) p->Mass(Parse(inputMass, 0.8f));
}
// Steps from the popup's value, not the field's, so text typed but not applied is overwritten:
// mass 0.6 with step 0.1 shows 0.7.
void UIModifyFishing::OnBtnAddMass(float step) {
    if (auto* p = Popup()) {
        p->Mass(p->Mass() + step);
        Show(inputMass, RealText(p->Mass()));
    }
}
void UIModifyFishing::OnBtnChangeGravity() {
    if (auto* p = Popup()) p->Gravity(Parse(inputGravity, 0.5f));
}
void UIModifyFishing::OnBtnAddGravity(float step) {
    if (auto* p = Popup()) {
        p->Gravity(p->Gravity() + step);
        Show(inputGravity, RealText(p->Gravity()));
    }
}
void UIModifyFishing::OnBtnChangeLinearDrag() {
    if (auto* p = Popup()) p->LinearDrag(Parse(inputLinearDrag, 0.8f));
}
void UIModifyFishing::OnBtnAddLinearDrag(float step) {
    if (auto* p = Popup()) {
        p->LinearDrag(p->LinearDrag() + step);
        Show(inputLinearDrag, RealText(p->LinearDrag()));
    }
}
void UIModifyFishing::OnBtnChangeAddForce() {
    if (auto* p = Popup()) p->AddForce(Parse(inputAddForce, 0.8f));
}
void UIModifyFishing::OnBtnAddForce(float step) {
    if (auto* p = Popup()) {
        p->AddForce(p->AddForce() + step);
        Show(inputAddForce, RealText(p->AddForce()));
    }
}
void UIModifyFishing::OnBtnChangeBounce() {
    if (auto* p = Popup()) p->Bounce(Parse(inputBounce, 0.8f));
}
void UIModifyFishing::OnBtnAddBounce(float step) {
    if (auto* p = Popup()) {
        p->Bounce(p->Bounce() + step);
        Show(inputBounce, RealText(p->Bounce()));
    }
}
void UIModifyFishing::OnBtnChangeDifficult() {
    if (auto* p = Popup()) p->Difficult(Parse(inputDifficult, 50));
}
void UIModifyFishing::OnBtnAddDifficult(int step) {
    if (auto* p = Popup()) {
        p->Difficult(p->Difficult() + step);
        Show(inputDifficult, std::to_string(p->Difficult()));
    }
}
// The type changes by steps alone, as its field holds a number with a name and is not parsed. A
// step past the last type stays there, but the write still restarts the fish.
void UIModifyFishing::OnBtnAddFishType(int step) {
    if (auto* p = Popup()) {
        int type = std::clamp(int(p->FishMove()) + step, 0, kFishMoveTypeCount - 1);
        p->FishMove(FishMoveType(type));
        Show(inputFishType, FishTypeText(type));
    }
}
void UIModifyFishing::OnBtnChangeBoxGreen() {
    if (auto* p = Popup()) p->BoxScreen(Parse(inputBoxGreen, 150));
}
void UIModifyFishing::OnBtnAddBoxScreen(int step) {
    if (auto* p = Popup()) {
        // The field is filled from the popup because BoxScreen may cap the sum: on a track 400
        // high, 390 plus 20 shows 400.
        p->BoxScreen(p->BoxScreen() + step);
        Show(inputBoxGreen, std::to_string(p->BoxScreen()));
    }
}
void UIModifyFishing::OnBtnChangeProgress() {
    if (auto* p = Popup()) {
        int whole = 0;
        float rate = 0.15f;
        if (inputProgress) {
            const std::string& text = inputProgress->text();
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
            if (error == std::errc() && end == text.data() + text.size()) rate = float(whole);
        }
        // Both are written: speedProcessUp drives the bar, while progressUp is what the panel
        // shows and steps from.
        p->speedProcessUp = rate;
        p->progressUp = rate;
    }
}
void UIModifyFishing::OnBtnAddProcess(float step) {
    if (auto* p = Popup()) {
        p->ProgressUp(p->progressUp + step);
        Show(inputProgress, RealText(p->progressUp));
    }
}
void UIModifyFishing::OnBtnCheckResult() {
    if (auto* p = Popup(); p && checkResult) p->IsCheckResult(checkResult->isOn());
}
