#include "core/visual_state/VSPropertyBase.h"

#include "core/visual_state/VSValueText.h"
#include "core/visual_state/VisualState.h"
#include "engine/base/Log.h"

namespace vask::vs2 {

VSPropertyBase::VSPropertyBase(const VSPropertyBase& other)
    : objectIndex(other.objectIndex),
      target(other.target),
      stateValues(other.stateValues),
      defaultValue(other.defaultValue),
      isIgnore(other.isIgnore),
      isReference(other.isReference),
      isStructValue(other.isStructValue),
      property(other.property),
      dirty(true) {}

VSPropertyBase& VSPropertyBase::operator=(const VSPropertyBase& other) {
    if (this == &other) return *this;
    objectIndex = other.objectIndex;
    target = other.target;
    stateValues = other.stateValues;
    defaultValue = other.defaultValue;
    isIgnore = other.isIgnore;
    isReference = other.isReference;
    isStructValue = other.isStructValue;
    property = other.property;
    dirty = true;
    _field.reset();
    _states.clear();
    cacheCurValue = {};
    return *this;
}

VSGetSet* VSPropertyBase::field() {
    // An accessor made for an object that died (or a target changed since) is made again.
    if (_field && _field->invokeTarget.get() != target.get()) _field.reset();
    if (!_field) {
        _field = VSGetSet::Make(target.get(), property);
        dirty = true;
    }
    return _field.get();
}

VSValue VSPropertyBase::GetStateValue(int state) {
    const bool inRange = state >= 0 && state < static_cast<int>(stateValues.size());
    if (isReference) {
        VSValue value = inRange ? stateValues[static_cast<size_t>(state)].referenceValue
                                : defaultValue.referenceValue;
        // A reference to a destroyed object counts as none.
        if (auto* ref = As<engine::Ref<engine::Object>>(value); ref && !*ref) return {};
        return value;
    }
    VSGetSet* accessor = field();
    if (!accessor) return {};
    if (dirty || _states.size() != stateValues.size()) {
        _states.clear();
        for (const PropertyItem& item : stateValues)
            _states.push_back(VSValueText::Parse(item.jsonValue, accessor->dataType));
        dirty = false;
    }
    return inRange ? _states[static_cast<size_t>(state)] : VSValue{};
}

void VSPropertyBase::SetValue(const VSValue& value) {
    cacheCurValue = value;
    if (VSGetSet* accessor = field()) accessor->SetValue(value);
}

void VSPropertyBase::SetState(int state) {
    VSGetSet* accessor = field();
    if (!accessor) {
        engine::Log::Warning("Property not found (might only exist in Editor) : " + property);
        return;
    }
    SetValue(GetStateValue(state));
    // The UI redraws every frame, so a graphic needs no redraw mark; a nested visual state
    // shows the state just set.
    if (auto* nested = dynamic_cast<VisualState*>(target.get())) nested->RefreshState();
}

}  // namespace vask::vs2
