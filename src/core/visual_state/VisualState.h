#pragma once
// A component with numbered, named states, each a set of recorded values for chosen properties
// of its object and children (a colour, a position, a sprite, whether a child is active, the
// state of a nested visual state ...). Setting `state` applies that state's values at once;
// that is all game code does. States are authored in code: the state names, then one recorded
// property per target with one stored text (or reference) per state:
//
//   auto& vs = panel.AddComponent<VisualState>();
//   vs.stateNames = {"off", "on"};
//   vs.Record(icon, "m_IsActive", {"0", "1"});
//   vs.Record(image, "m_Color", {VSValueText::Write(grey), VSValueText::Write(green)});
//   vs.setState(1);
//
// With useAnim set, a change without force (SetState, playOnAwake) is a transition instead: the
// states' values are blended by per-state amounts that move over animTime seconds of game time,
// one step a frame (VisualStateHelper drives it), shaped by easeType; a property may have its
// own window within the transition (animOverrideData). A change during a transition continues
// from the blend where it stands. OnUpdateChange follows each step, OnAfterChange the last.
// Failures are warnings; the other properties of a state are still applied. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "core/visual_state/AmountData.h"
#include "core/visual_state/EaseCurves.h"
#include "core/visual_state/EaseType.h"
#include "core/visual_state/VSPropertyBase.h"
#include "core/visual_state/VisualStateHelper.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace vask::vs2 {

class VisualState : public engine::Component {
public:
    VisualState() = default;
    VisualState(const VisualState&) = default;

    engine::ui::UiEvent<> OnBeforeChange;  // before a state is applied
    engine::ui::UiEvent<> OnUpdateChange;  // after each step of a transition
    engine::ui::UiEvent<> OnAfterChange;   // once a state has been applied
    bool useAnim = false;
    EaseType easeType = EaseType::linear;
    LoopType loopType = LoopType::None;
    bool recordChildrenOnly = true;
    bool skipChildrenOfOtherVS = true;
    bool playOnAwake = false;
    int toState = 0;
    int _state = 0;
    std::vector<std::string> stateNames;
    std::vector<AmountData> amounts;  // per state, while blending
    std::vector<VSPropertyBase> listValue;
    int oldState = 0;
    bool forceSet = false;
    bool haveDelay = false;
    float animTime = 1;
    float countTime = 0;
    bool isTweening = false;
    int tweenDir = 1;
    // The curve of the running transition; null until one starts (and for punch).
    EaseFunction _ease = nullptr;

    // The current state. Setting it remembers the old one and applies the new one at once,
    // also when it is the current one.
    int state() const { return _state; }
    void setState(int value);

    // Changes to `state` when it differs from the current one.
    void SetState(int state);
    // By name; a name not in stateNames logs "Invalid State: -1" and changes nothing.
    void SetState(std::string_view stateName);
    // Changes when the index differs or `force` is set.
    void SetState(int stateIndex, bool force);

    int nStates() const { return static_cast<int>(stateNames.size()); }
    // Applies the current state: at once, or by a transition when useAnim is set and the
    // change was not forced.
    void RefreshState();
    const std::vector<AmountData>& getAmounts() const { return amounts; }

    // Blends: toState gets `amount`, fromstate 1 - amount, the others 0; they become the
    // current and the previous state.
    void SetStateAmount(int fromstate, int toState, float amount);
    // Spreads `amount` (0 to 1) over all states, state i at i / (nStates - 1); the two states
    // around it share it linearly.
    void SetAmountForAll(float amount);
    // Applies the blend of `amounts` (one per state) to every property that is not ignored,
    // or to one.
    void ApplyBlend(const std::vector<AmountData>& amounts);
    void ApplyBlend(VSPropertyBase& property, const std::vector<AmountData>& amounts);

    // --- Authoring ---
    // Records `property` of `target` with one stored text per state.
    VSPropertyBase& Record(engine::Object& target, std::string property,
                           std::vector<std::string> values);
    // Records a reference property (a sprite, an object) with one reference per state and the
    // reference for states beyond them.
    VSPropertyBase& RecordReference(engine::Object& target, std::string property,
                                    std::vector<VSValue> references, VSValue fallback = {});

    std::string typeName() const override { return "VisualState"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ChangeTo(int state, bool force);
    // False (with a warning) while this visual state is applying: one that records itself
    // must not loop.
    bool CanApply();
    void ApplyNow(bool raiseEvents = true);
    void StartTransition();
    void Step();
    void FinishTransition();
    void Attach();
    void Detach();
    // The curve blends use: the transition's, else easeType's; punch blends linearly, as it
    // has no start and end to ease between.
    EaseFunction BlendCurve() const;
    std::vector<AmountData> FreshAmounts() const;

    bool applying_ = false;
    float lastPercent_ = 0;  // the transition's progress at the previous step
    // The driver the running transition is attached to; a copy is attached to none.
    struct DriverLink {
        DriverLink() = default;
        DriverLink(const DriverLink&) {}
        DriverLink& operator=(const DriverLink&) { return *this; }
        engine::Ref<VisualStateHelper> driver;
        engine::ui::UiEvent<>::Token token = 0;
    };
    DriverLink driver_;
};

}  // namespace vask::vs2
