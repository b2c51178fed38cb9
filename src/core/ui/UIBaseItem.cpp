#include "core/ui/UIBaseItem.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
namespace Tweens = engine::Tweens;

void UIBaseItem::Show(int index) {
    Tweens::Kill(engine::TweenId(this));
    float delay = static_cast<float>(index) * kStagger;
    if (rectBox) {
        rectBox->setLocalScale({kStartScale, kStartScale, kStartScale});
        Tweens::Scale(*rectBox, 1.f, kDuration)
            .SetEase(Ease::OutBack, 1.f)
            .SetDelay(delay)
            .SetUpdate(true)
            .SetId(engine::TweenId(this));
    }
    if (cvGroupBox) {
        cvGroupBox->setAlpha(0);
        Tweens::Fade(*cvGroupBox, 1, kDuration)
            .SetEase(Ease::Linear)
            .SetDelay(delay)
            .SetUpdate(true)
            .SetId(engine::TweenId(this));
    }
}
