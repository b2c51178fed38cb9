/*
 * Makes a row small and transparent at once, then starts its scale and fade tweens after a wait
 * set by its index.
 */
#include "core/ui/UIBaseItem.h"

#include "engine/scene/WhileAlive.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
namespace Tweens = engine::Tweens;

void UIBaseItem::Show(int index) {
    Tweens::Kill(engine::TweenId(this));
    // Set before the wait, so a row whose turn has not come stays transparent.
    if (rectBox) rectBox->setLocalScale({kStartScale, kStartScale, kStartScale});
    if (cvGroupBox) cvGroupBox->setAlpha(0);
    // Index 3 waits 3 x 0.05 = 0.15 s; index 0 or below appears at once, without a delayed call.
    const float delay = static_cast<float>(index) * kStagger;
    if (delay <= 0) {
        Appear();
        return;
    }
    Tweens::DelayedCall(delay, engine::WhileAlive(*this, &UIBaseItem::Appear), true)
        .SetId(engine::TweenId(this))
        .SetTarget(*this);
}

void UIBaseItem::Appear() {
    if (rectBox) {
        Tweens::Scale(*rectBox, 1.f, kDuration)
            .SetEase(Ease::OutBack, 1.f)
            .SetId(engine::TweenId(this));
    }
    if (cvGroupBox) {
        Tweens::Fade(*cvGroupBox, 1, kDuration).SetEase(Ease::Linear).SetId(engine::TweenId(this));
    }
}
