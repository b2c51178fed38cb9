/*
 * Switches one tab between its two looks. Turning on also reports the tab's index to its group,
 * which then hides the other tabs; Init must have supplied both.
 */
#include "core/ui/UIToggle.h"

#include "core/ui/UIToggleGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void UIToggle::Awake() {
    rect = engine::ui::RectTransform::Of(gameObject());
}

void UIToggle::Init(int newIndex, UIToggleGroup* newGroup) {
    index = newIndex;
    group = newGroup;
}

void UIToggle::Show() {
    engine::Tweens::Kill(engine::TweenId(this));
    SetLook(true);
    if (group) group->OnChangeIndex(index);
}

// Does not report to the group, so the group can call it from OnChangeIndex without starting
// another round.
void UIToggle::Hide() {
    engine::Tweens::Kill(engine::TweenId(this));
    SetLook(false);
}

void UIToggle::Toggle(bool on) {
    if (on)
        Show();
    else
        Hide();
}

void UIToggle::SetLook(bool on) {
    isOn = on;
    if (boxOn) boxOn->gameObject().SetActive(on);
    if (boxOff) boxOff->gameObject().SetActive(!on);
}
