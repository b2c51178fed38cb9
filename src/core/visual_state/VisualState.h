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
// Eased transitions (useAnim) are not built: every change applies at once. Failures are
// warnings; the other properties of a state are still applied. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "core/visual_state/EaseType.h"
#include "core/visual_state/VSPropertyBase.h"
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
    std::vector<VSPropertyBase> listValue;
    int oldState = 0;
    bool forceSet = false;
    bool haveDelay = false;
    float animTime = 1;
    float countTime = 0;
    bool isTweening = false;
    int tweenDir = 1;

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
    // Applies the current state.
    void RefreshState();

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

private:
    void ChangeTo(int state, bool force);
    void ApplyNow();
    bool applying_ = false;  // a state that records its own visual state must not loop
};

}  // namespace vask::vs2
