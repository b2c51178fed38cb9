#pragma once
// One recorded property of a visual state: its target (a component or a scene object), its
// path, and one stored value per state.
#include <memory>
#include <string>
#include <vector>

#include "core/visual_state/AmountData.h"
#include "core/visual_state/AnimOverrideData.h"
#include "core/visual_state/EaseCurves.h"
#include "core/visual_state/VSGetSet.h"
#include "core/visual_state/VSValue.h"
#include "engine/scene/Ref.h"

namespace vask::vs2 {

class VSPropertyBase {
public:
    // The authoring default number of states.
    static constexpr int nStates = 2;

    VSPropertyBase() = default;
    // A copy (an instantiated visual state) resolves its own accessor on its target.
    VSPropertyBase(const VSPropertyBase& other);
    VSPropertyBase& operator=(const VSPropertyBase& other);

    int objectIndex = 0;
    engine::Ref<engine::Object> target;
    std::vector<PropertyItem> stateValues;
    AnimOverrideData animOverrideData;  // this property's timing in transitions
    PropertyItem defaultValue;          // the reference for a state beyond stateValues
    bool isIgnore = false;
    bool isReference = false;
    bool isStructValue = false;
    std::string property;  // "m_IsActive", "m_Color", "anchoredPosition.x" ...
    bool dirty = true;     // the stored texts must be read again

    // Applies state `state`'s value at once (see VisualState::RefreshState).
    void SetState(int state);
    // The value of state `state`: the parsed text, or the reference (none when out of range,
    // or the default reference).
    VSValue GetStateValue(int state);
    void SetValue(const VSValue& value);
    // Sets the blend of the states' values by `amounts` (one per state), the curve shaping
    // the weight of `toState`: a reference (and a type that does not scale) takes the value
    // of the heaviest state, a property with a PercentOnLifeTime override switches from
    // `fromState`'s value to `toState`'s once that weight reaches it, any other value is the
    // weighted sum. Nothing changes while every amount is 0.
    void SetValueAmount(const std::vector<AmountData>& amounts, int fromState, int toState,
                        EaseFunction ease);
    // State `state`'s value scaled by `percent` (see VSValueBlend).
    VSValue GetStateValuePercent(int state, float percent);
    // The weight of each state: the curve gives `toState` its share of the total amount, and
    // the other states split the rest by their amounts, so the weights always add up to 1 and
    // a value that all states share stays put. Empty while every amount is 0.
    static std::vector<float> Weights(const std::vector<AmountData>& amounts, int toState,
                                      EaseFunction ease);
    // The accessor, resolved on first use; null when the path cannot be found.
    VSGetSet* field();

    VSValue cacheCurValue;  // the last value applied
    // This property's own amounts while a transition with windows runs.
    std::vector<AmountData> _amounts;

private:
    // Sets the value and refreshes a nested visual state.
    void ApplyValue(const VSValue& value);

    std::unique_ptr<VSGetSet> _field;
    std::vector<VSValue> _states;
};

}  // namespace vask::vs2
