/*
 * Moves an object between its recorded states, at once or as a timed transition. State changes
 * pass through RefreshState, which either applies the new state directly or starts a transition;
 * the transition subscribes Step to a shared driver's update event, and each step shifts amounts
 * from the old states to the new one and lets the properties blend by them. When time runs out,
 * the new state is settled and the loop type decides what follows. Manual blends set the amounts
 * directly. A flag raised while properties are written stops a visual state from re-entering
 * itself.
 */
#include "core/visual_state/VisualState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace vask::vs2 {

namespace {

// Holds a flag for a scope.
struct Raised {
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    // Lowers the flag on early exits and exceptions too. It does not restore an earlier value, so
    // two scopes on one flag must not nest; CanApply is checked for that reason.
    ~Raised() { flag_ = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
};

bool InRange(int state, size_t count) {
    return state >= 0 && state < static_cast<int>(count);
}

// The previous state's amount falls and the new one's rises; other states that still have an
// amount fall with it.
void Redirect(std::vector<AmountData>& amounts, int from, int to) {
    for (size_t i = 0; i < amounts.size(); ++i) {
        const int state = static_cast<int>(i);
        AmountData& a = amounts[i];
        if (state == to) {
            a.type = AmountTweenType::Up;
        } else if (state == from || a.amount != 0) {
            // Covers a second change in mid-transition: moving to state 2 while states 0 and 1
            // hold 0.7 and 0.3 makes both fall.
            a.type = AmountTweenType::Down;
        } else {
            a.type = AmountTweenType::Idle;
        }
    }
}

// One step of `d` of the transition: the rising state gains it, the falling ones share its loss.
void Advance(std::vector<AmountData>& amounts, float d) {
    // Counted before the loop, because the loop turns emptied states idle. With two falling states
    // a step of 0.1 takes 0.05 from each.
    const auto k = std::count_if(amounts.begin(), amounts.end(), [](const AmountData& a) {
        return a.type == AmountTweenType::Down;
    });
    for (AmountData& a : amounts) {
        if (a.type == AmountTweenType::Down && k > 0) {
            a.amount -= d / static_cast<float>(k);
            // A state that would drop below zero stops at 0. The amounts may then not add up to 1,
            // which Weights evens out by dividing by their total.
            if (a.amount <= 0) a = {0, AmountTweenType::Idle};
        } else if (a.type == AmountTweenType::Up) {
            a.amount = std::min(a.amount + d, 1.f);
        }
    }
}

// The end of a transition: the new state alone.
void Settle(std::vector<AmountData>& amounts, int to) {
    for (size_t i = 0; i < amounts.size(); ++i)
        amounts[i] = static_cast<int>(i) == to ? AmountData{1, AmountTweenType::Idle}
                                               : AmountData{0, AmountTweenType::Idle};
}

// How far a property with a window moves while the transition goes from `from` to `to`: the
// part of that stretch inside the window, over the window's width.
float WindowStep(const AnimOverrideData& window, float from, float to) {
    const float width = window.max - window.min;
    // A window without width cannot be divided by, so the property makes its whole move in the
    // step that crosses the window's start.
    if (width <= 0) return from < window.min && to >= window.min ? 1.f : 0.f;
    const auto inside = [&](float p) { return std::clamp(p, window.min, window.max); };
    // For a window from 0.2 to 0.6, a step from 0.1 to 0.4 covers 0.2 of the 0.4 and gives 0.5. A
    // step wholly outside gives 0, as both ends clamp to the same edge.
    return (inside(to) - inside(from)) / width;
}

}  // namespace

// Sets forceSet, so the state is applied without a transition, even when it equals the current
// one.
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
    // If a name occurs twice, the first one counts.
    auto it = std::find(stateNames.begin(), stateNames.end(), stateName);
    if (it == stateNames.end()) {
        engine::Log::Warning("Invalid State: " + std::to_string(-1));
        return;
    }
    SetState(static_cast<int>(it - stateNames.begin()));
}

void VisualState::SetState(int stateIndex, bool force) {
    // Force both repeats the current state and skips the transition.
    if (stateIndex != _state || force) ChangeTo(stateIndex, force);
}

void VisualState::ChangeTo(int state, bool force) {
    oldState = _state;
    forceSet = force;
    _state = state;
    RefreshState();
}

bool VisualState::CanApply() {
    // The flag is up while properties are being written. A property whose target leads back to
    // this visual state, directly or through another one, would otherwise recurse without end.
    if (!applying_) return true;
    engine::Log::Warning("VisualState on '" + gameObject().name() +
                         "' records itself; the inner change is skipped");
    return false;
}

void VisualState::RefreshState() {
    if (!CanApply()) return;
    // A state without a name has no slot in the amounts, so it is applied at once.
    const bool transition = useAnim && !forceSet && InRange(_state, stateNames.size());
    // The force holds for one refresh; the next one may animate again.
    forceSet = false;
    if (transition) {
        StartTransition();
    } else {
        // A state set at once ends any transition.
        if (isTweening) {
            // Must come before ApplyNow's write, or the next Step would put the old blend back
            // over the new state.
            isTweening = false;
            Detach();
        }
        ApplyNow();
    }
}

void VisualState::ApplyNow(bool raiseEvents) {
    {
        // The scope ends before OnAfterChange, so its listeners may change the state again, while
        // a change made from OnBeforeChange is refused.
        Raised applying(applying_);
        if (raiseEvents) OnBeforeChange.Invoke();
        for (size_t i = 0; i < listValue.size(); ++i) {
            if (listValue[i].isIgnore) continue;
            listValue[i].SetState(_state);
        }
    }
    if (raiseEvents) OnAfterChange.Invoke();
}

std::vector<AmountData> VisualState::FreshAmounts() const {
    std::vector<AmountData> fresh(stateNames.size());
    if (InRange(oldState, fresh.size()))
        fresh[static_cast<size_t>(oldState)] = {1, AmountTweenType::Down};
    // Written second on purpose of order: if both states are the same, it starts at 0 and rises.
    if (InRange(_state, fresh.size()))
        fresh[static_cast<size_t>(_state)] = {0, AmountTweenType::Up};
    return fresh;
}

void VisualState::StartTransition() {
    OnBeforeChange.Invoke();
    _ease = EaseCurves::GetEasingFunction(easeType);
    // One window on a property in use is enough to give every such property amounts of its own.
    haveDelay = std::any_of(listValue.begin(), listValue.end(), [](const VSPropertyBase& p) {
        return !p.isIgnore && p.animOverrideData.HasWindow();
    });
    amounts.resize(stateNames.size());
    // With windows each property has progressed differently, so there is no common point to resume
    // from and the transition begins anew.
    if (!isTweening || haveDelay) {
        countTime = 0;
        amounts = FreshAmounts();
    } else {
        Redirect(amounts, oldState, _state);
        // Resumes the clock where the new target already stands: turning back to state 0 while it
        // still holds 0.7 starts at 0.7 of animTime, leaving 0.3 to run.
        countTime = animTime * amounts[static_cast<size_t>(_state)].amount;
    }
    // Step advances by the difference from this percent, so it has to match countTime or the first
    // step would jump.
    lastPercent_ = animTime > 0 ? std::clamp(countTime / animTime, 0.f, 1.f) : 0.f;
    if (haveDelay) {
        for (VSPropertyBase& p : listValue)
            if (!p.isIgnore) p._amounts = FreshAmounts();
    }
    isTweening = true;
    Attach();
}

void VisualState::Step() {
    if (!isTweening) return;
    countTime += engine::Time::deltaTime() * static_cast<float>(tweenDir);
    // Without a duration the percent is 1, and a forward transition ends in its first step.
    const float percent = animTime > 0 ? std::clamp(countTime / animTime, 0.f, 1.f) : 1.f;
    const bool finished = tweenDir > 0 ? countTime >= animTime : countTime <= 0;
    const float previous = lastPercent_;
    lastPercent_ = percent;
    {
        Raised applying(applying_);
        if (!haveDelay) {
            if (finished) {
                // Exact amounts replace the last step, so rounding left over from many small steps
                // does not stay in the final values.
                Settle(amounts, _state);
            } else {
                Advance(amounts, percent - previous);
            }
            for (VSPropertyBase& p : listValue)
                if (!p.isIgnore) p.SetValueAmount(amounts, oldState, _state, BlendCurve());
        } else {
            // The shared amounts stand still during a windowed transition and are brought up to
            // date at its end.
            if (finished) Settle(amounts, _state);
            for (VSPropertyBase& p : listValue) {
                if (p.isIgnore) continue;
                if (finished) {
                    Settle(p._amounts, _state);
                } else {
                    Advance(p._amounts, WindowStep(p.animOverrideData, previous, percent));
                }
                p.SetValueAmount(p._amounts, oldState, _state, BlendCurve());
            }
        }
    }
    // Called after the flag is lowered, so listeners may change the state.
    OnUpdateChange.Invoke();
    if (finished) FinishTransition();
}

void VisualState::FinishTransition() {
    isTweening = false;
    // Comes before the loop handling, which may attach again for the next round.
    Detach();
    if (loopType == LoopType::Restart) {
        // Back to the starting state at once, then the same transition again.
        const int target = _state;
        _state = oldState;
        // Writes the starting state without events; _state is swapped for the call because
        // ApplyNow applies that one.
        ApplyNow(false);
        _state = target;
        StartTransition();
    } else if (loopType == LoopType::Pingpong) {
        // ChangeTo makes the current state the old one, so the two swap on each round: 0 to 1,
        // then 1 to 0.
        ChangeTo(oldState, false);
    }
    OnAfterChange.Invoke();
}

// Prefers the curve held since the last transition began; a blend made before that looks it up by
// easeType and falls back to linear.
EaseFunction VisualState::BlendCurve() const {
    if (_ease) return _ease;
    EaseFunction chosen = EaseCurves::GetEasingFunction(easeType);
    return chosen ? chosen : EaseCurves::linear;
}

void VisualState::Attach() {
    // Drops an earlier subscription first, so a transition restarted in flight is not stepped
    // twice per update.
    Detach();
    auto& driver = VisualStateHelper::Instance();
    driver_.driver = &driver;
    driver_.token = driver.OnUpdate.AddListener(*this, &VisualState::Step);
}

void VisualState::Detach() {
    // The driver may be gone by now, in which case there is nothing to remove. Clearing both
    // fields makes a repeated call harmless.
    if (VisualStateHelper* driver = driver_.driver.get())
        driver->OnUpdate.RemoveListener(driver_.token);
    driver_.driver = nullptr;
    driver_.token = 0;
}

void VisualState::SetStateAmount(int fromstate, int toState, float amount) {
    oldState = fromstate;
    _state = toState;
    amounts.assign(stateNames.size(), AmountData{});
    if (InRange(fromstate, amounts.size()))
        amounts[static_cast<size_t>(fromstate)] = {1 - amount, AmountTweenType::Down};
    if (InRange(toState, amounts.size()))
        amounts[static_cast<size_t>(toState)] = {amount, AmountTweenType::Up};
    ApplyBlend(amounts);
}

void VisualState::SetAmountForAll(float amount) {
    const int n = nStates();
    if (n == 0) return;
    amounts.assign(static_cast<size_t>(n), AmountData{});
    if (n == 1) {
        amounts[0].amount = 1;
    } else {
        // Spreads 0 to 1 over the states in order. With three states, 0.75 lands at 1.5 and gives
        // states 1 and 2 half each.
        const float at = std::clamp(amount, 0.f, 1.f) * static_cast<float>(n - 1);
        // The cap at n - 2 keeps below + 1 in range: an amount of 1 gives the last state a share
        // of 1.
        const int below = std::min(static_cast<int>(std::floor(at)), n - 2);
        const float share = at - static_cast<float>(below);
        amounts[static_cast<size_t>(below)].amount = 1 - share;
        amounts[static_cast<size_t>(below + 1)].amount = share;
    }
    ApplyBlend(amounts);
}

void VisualState::ApplyBlend(const std::vector<AmountData>& blend) {
    if (!CanApply()) return;
    Raised applying(applying_);
    for (VSPropertyBase& p : listValue)
        if (!p.isIgnore) p.SetValueAmount(blend, oldState, _state, BlendCurve());
}

// Does not look at isIgnore, so that choice is left to the caller.
void VisualState::ApplyBlend(VSPropertyBase& property, const std::vector<AmountData>& blend) {
    if (!CanApply()) return;
    Raised applying(applying_);
    property.SetValueAmount(blend, oldState, _state, BlendCurve());
}

void VisualState::Start() {
    // Both states begin equal, so a first change counts the initial state as its start.
    oldState = _state;
    if (useAnim && playOnAwake && toState != _state) SetState(toState);
}

void VisualState::OnDestroy() {
    // Ends the subscription, so the driver does not call Step on a destroyed object.
    Detach();
}

// Takes one text per state, in state order. The path is not checked here; it is looked up when the
// property is first used.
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
    // The text stays empty because GetStateValue returns the reference before it reaches any
    // parsing.
    for (auto& r : references)
        p.stateValues.push_back({"", std::move(r)});
    p.defaultValue.referenceValue = std::move(fallback);
    return p;
}

}  // namespace vask::vs2
