/*
 * Counts a label's number to a new value or fades a group, and hands the tween back to the caller.
 */
#include "core/effects/TweenTextExtension.h"

#include <memory>

#include "core/foundation/IntegerExtension.h"
#include "core/foundation/StringExtension.h"
#include "engine/ui/UiTweens.h"

engine::Tween TweenTextExtension::DOTextDot(engine::ui::Text& label, int valueTarget,
                                            float duration) {
    // The running number lives in a shared int because the tween's callbacks run after this call
    // has returned. For a label "1,200" and a target of 1500 it starts at 1200, and OnUpdate
    // writes the label from it.
    auto value = std::make_shared<int>(StringExtension::DotToInt(label.text()));
    engine::ui::Text* text = &label;  // the tween dies with the label
    return engine::Tweens::To<int>(
               label, [value] { return *value; }, [value](int v) { *value = v; }, valueTarget,
               duration)
        .OnUpdate([text, value] { text->setText(IntegerExtension::ToDotNumber(*value)); })
        .OnComplete(
            [text, valueTarget] { text->setText(IntegerExtension::ToDotNumber(valueTarget)); });
}

engine::Tween TweenTextExtension::DOFadeStart(engine::ui::CanvasGroup& group, float startValue,
                                              float endValue, float duration) {
    // Set at once, so the fade starts from startValue whatever opacity the group had.
    group.setAlpha(startValue);
    return engine::Tweens::Fade(group, endValue, duration);
}
