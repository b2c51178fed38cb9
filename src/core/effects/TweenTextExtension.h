#pragma once
// Tween helpers for labels and groups: a number shown in a text counts to a new value, and a
// group fades from a given opacity.
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class TweenTextExtension {
public:
    // Counts the number the label shows ("1,200"; anything else counts from 0) to valueTarget
    // over `duration` seconds of game time with the library's default ease, showing each step
    // with group separators and ending on valueTarget. Bound to the label.
    static engine::Tween DOTextDot(engine::ui::Text& label, int valueTarget, float duration);
    // Sets the group's opacity to startValue, then fades it to endValue over `duration`.
    static engine::Tween DOFadeStart(engine::ui::CanvasGroup& group, float startValue,
                                     float endValue, float duration);
};
