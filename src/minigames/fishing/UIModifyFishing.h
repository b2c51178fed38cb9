#pragma once
// A developer panel that tunes the pull game while it is played: every control writes straight
// into the fishing game's pull popup, so a change acts on the pull under way and on the next
// ones until the next pull reloads the checkpoint's tuning. A field that does not parse sets the
// control's fallback value and keeps the typed text. Numbers are written and read with a point.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/input_field/InputField.h"

class UIPopupPullFishingRod;

class UIModifyFishing : public engine::Component {
public:
    using Field = engine::Ref<engine::ui::InputField>;

    UIModifyFishing() = default;
    UIModifyFishing(const UIModifyFishing&) = default;

    Field inputMass, inputGravity, inputLinearDrag, inputAddForce, inputBounce, inputFishType,
        inputDifficult, inputBoxGreen, inputProgress;
    engine::Ref<engine::ui::Toggle> checkResult;
    engine::Ref<engine::GameObject> box;  // the panel

    // Shows the panel when hidden, hides it when shown, then fills every field from the popup.
    void OnBtnToggle();
    void OnBtnChangeMass();
    void OnBtnAddMass(float step);
    void OnBtnChangeGravity();
    void OnBtnAddGravity(float step);
    void OnBtnChangeLinearDrag();
    void OnBtnAddLinearDrag(float step);
    void OnBtnChangeAddForce();
    void OnBtnAddForce(float step);
    void OnBtnChangeBounce();
    void OnBtnAddBounce(float step);
    void OnBtnChangeDifficult();
    void OnBtnAddDifficult(int step);
    // The strategy plus the step, kept within Mixed to Dart.
    void OnBtnAddFishType(int step);
    void OnBtnChangeBoxGreen();
    void OnBtnAddBoxScreen(int step);
    // Whole numbers only: "0.2" falls back to 0.15, "1" sets a rate of 1 per second.
    void OnBtnChangeProgress();
    void OnBtnAddProcess(float step);
    void OnBtnCheckResult();

    // "n ( Name ) "
    static std::string FishTypeText(int type);
    static std::string RealText(float value);

    std::string typeName() const override { return "UIModifyFishing"; }

protected:
    void Awake() override;

private:
    // The running game's pull popup, or null.
    static UIPopupPullFishingRod* Popup();
    void Fill();
};
