#pragma once
// One recorded property of a visual state: its target (a component or a scene object), its
// path, and one stored value per state.
#include <memory>
#include <string>
#include <vector>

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
    PropertyItem defaultValue;  // the reference for a state beyond stateValues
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
    // The accessor, resolved on first use; null when the path cannot be found.
    VSGetSet* field();

    VSValue cacheCurValue;  // the last value applied

private:
    std::unique_ptr<VSGetSet> _field;
    std::vector<VSValue> _states;
};

}  // namespace vask::vs2
