/*
 * Turns one recorded property's stored values into writes on its target, either one state's value
 * at once or a blend of several. Both routes resolve an accessor through field(), read values with
 * GetStateValue and end in ApplyValue, which also refreshes a target that is itself a visual
 * state. The accessor and the parsed texts are caches: a new accessor marks the texts dirty,
 * because its data type decides how they are parsed. A blend first turns the amounts into weights,
 * then picks or sums values by kind.
 */
#include "core/visual_state/VSPropertyBase.h"

#include "core/visual_state/VSValueBlend.h"
#include "core/visual_state/VSValueText.h"
#include "core/visual_state/VisualState.h"
#include "engine/base/Log.h"

namespace vask::vs2 {

// Copies the recorded data but leaves the accessor, parsed values, current value and amounts
// empty, since the accessor is uniquely owned and bound to the source's use of the target.
VSPropertyBase::VSPropertyBase(const VSPropertyBase& other)
    : objectIndex(other.objectIndex),
      target(other.target),
      stateValues(other.stateValues),
      animOverrideData(other.animOverrideData),
      defaultValue(other.defaultValue),
      isIgnore(other.isIgnore),
      isReference(other.isReference),
      isStructValue(other.isStructValue),
      property(other.property),
      dirty(true) {}

VSPropertyBase& VSPropertyBase::operator=(const VSPropertyBase& other) {
    // Assigning to itself would otherwise throw away the accessor, the parsed values and the
    // running amounts below.
    if (this == &other) return *this;
    objectIndex = other.objectIndex;
    target = other.target;
    stateValues = other.stateValues;
    animOverrideData = other.animOverrideData;
    defaultValue = other.defaultValue;
    isIgnore = other.isIgnore;
    isReference = other.isReference;
    isStructValue = other.isStructValue;
    property = other.property;
    dirty = true;
    // The old accessor belongs to the previous target and path, so everything derived from it goes
    // too.
    _field.reset();
    _states.clear();
    cacheCurValue = {};
    _amounts.clear();
    return *this;
}

// Only the target is compared with the accessor's, so the path has to be set before the first
// call. A failed lookup leaves the accessor null, and the next call tries again.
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
    // Stored texts are parsed together and kept, so a bad text warns once per reading and not on
    // each blend step. A changed count is noticed here; a text edited in place needs dirty set.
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
    ApplyValue(GetStateValue(state));
}

// The value is written first, so that a nested visual state refreshes with its new settings. If
// the target is the very visual state that is applying, its CanApply stops the recursion.
void VSPropertyBase::ApplyValue(const VSValue& value) {
    SetValue(value);
    // The UI redraws every frame, so a graphic needs no redraw mark; a nested visual state
    // shows the state just set.
    if (auto* nested = dynamic_cast<VisualState*>(target.get())) nested->RefreshState();
}

// With amounts 0.25, 0.25 and 0.5, toState 2 and a curve giving 0.75 at 0.5, the others scale by
// 0.25 / 0.5 to 0.125 each, and the sum stays 1.
std::vector<float> VSPropertyBase::Weights(const std::vector<AmountData>& amounts, int toState,
                                           EaseFunction ease) {
    float total = 0;
    for (const AmountData& a : amounts)
        total += a.amount;
    // Also keeps the division below from running on a zero total.
    if (total <= 0) return {};
    std::vector<float> weights;
    for (const AmountData& a : amounts)
        weights.push_back(a.amount / total);
    if (!ease || toState < 0 || toState >= static_cast<int>(weights.size())) return weights;
    const float share = weights[static_cast<size_t>(toState)];
    const float eased = ease(0, 1, share);
    const float rest = 1 - share;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (static_cast<int>(i) == toState) continue;
        // When toState already holds the whole share, rest is 0 and there is nothing to divide
        // among the others.
        weights[i] = rest > 0 ? weights[i] * (1 - eased) / rest : 0;
    }
    weights[static_cast<size_t>(toState)] = eased;
    return weights;
}

VSValue VSPropertyBase::GetStateValuePercent(int state, float percent) {
    VSGetSet* accessor = field();
    if (!accessor) return {};
    return VSValueBlend::Scale(GetStateValue(state), percent, accessor->dataType);
}

void VSPropertyBase::SetValueAmount(const std::vector<AmountData>& amounts, int fromState,
                                    int toState, EaseFunction ease) {
    VSGetSet* accessor = field();
    if (!accessor) {
        engine::Log::Warning("Property not found (might only exist in Editor) : " + property);
        return;
    }
    const std::vector<float> weights = Weights(amounts, toState, ease);
    // Leaving here keeps the target's current value; going on would apply an empty result.
    if (weights.empty()) return;
    // The first of the heaviest states.
    int heaviest = 0;
    for (size_t i = 1; i < weights.size(); ++i)
        if (weights[i] > weights[static_cast<size_t>(heaviest)]) heaviest = static_cast<int>(i);

    VSValue result;
    if (isReference) {
        result = GetStateValue(heaviest);
    } else if (animOverrideData.type == OverrideType::PercentOnLifeTime) {
        const bool known = toState >= 0 && toState < static_cast<int>(weights.size());
        // The threshold is compared with the eased weight, not with the raw amount.
        const bool switched =
            known && weights[static_cast<size_t>(toState)] >= animOverrideData.PercentOnLifeTime;
        result = GetStateValue(switched ? toState : fromState);
    } else if (!VSValueBlend::Scales(accessor->dataType)) {
        // The type cannot be summed, so one state is chosen; Scale hands its value back whole
        // after a warning.
        result = GetStateValuePercent(heaviest, weights[static_cast<size_t>(heaviest)]);
    } else {
        // Floats 10 and 20 at weights 0.75 and 0.25 give 7.5 + 5 = 12.5.
        for (size_t i = 0; i < weights.size(); ++i)
            VSValueBlend::Add(result, GetStateValuePercent(static_cast<int>(i), weights[i]));
    }
    ApplyValue(result);
}

}  // namespace vask::vs2
