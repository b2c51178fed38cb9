#include "core/visual_state/VisualState.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace vask::vs2 {

void VisualState::setState(int value) {
    oldState = _state;
    forceSet = true;
    _state = value;
    RefreshState();
}

void VisualState::SetState(int state) {
    if (state != _state) ChangeTo(state, false);
}

void VisualState::SetState(std::string_view stateName) {
    auto it = std::find(stateNames.begin(), stateNames.end(), stateName);
    if (it == stateNames.end()) {
        engine::Log::Warning("Invalid State: " + std::to_string(-1));
        return;
    }
    SetState(static_cast<int>(it - stateNames.begin()));
}

void VisualState::SetState(int stateIndex, bool force) {
    if (stateIndex != _state || force) ChangeTo(stateIndex, force);
}

void VisualState::ChangeTo(int state, bool force) {
    oldState = _state;
    forceSet = force;
    _state = state;
    RefreshState();
}

void VisualState::RefreshState() {
    // Transitions are not built: a change with useAnim applies at once as well.
    ApplyNow();
    forceSet = false;
}

void VisualState::ApplyNow() {
    if (applying_) {
        engine::Log::Warning("VisualState on '" + gameObject().name() +
                             "' records itself; the inner change is skipped");
        return;
    }
    {
        applying_ = true;
        struct Applying {
            bool& flag;
            ~Applying() { flag = false; }
        } applying{applying_};
        OnBeforeChange.Invoke();
        for (size_t i = 0; i < listValue.size(); ++i) {
            if (listValue[i].isIgnore) continue;
            listValue[i].SetState(_state);
        }
    }
    OnAfterChange.Invoke();
}

void VisualState::Start() {
    oldState = _state;
    if (useAnim && playOnAwake && toState != _state) SetState(toState);
}

VSPropertyBase& VisualState::Record(engine::Object& target, std::string property,
                                    std::vector<std::string> values) {
    VSPropertyBase& p = listValue.emplace_back();
    p.target = &target;
    p.property = std::move(property);
    for (auto& v : values)
        p.stateValues.push_back({std::move(v), {}});
    return p;
}

VSPropertyBase& VisualState::RecordReference(engine::Object& target, std::string property,
                                             std::vector<VSValue> references, VSValue fallback) {
    VSPropertyBase& p = listValue.emplace_back();
    p.target = &target;
    p.property = std::move(property);
    p.isReference = true;
    for (auto& r : references)
        p.stateValues.push_back({"", std::move(r)});
    p.defaultValue.referenceValue = std::move(fallback);
    return p;
}

}  // namespace vask::vs2
