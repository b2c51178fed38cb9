/*
 * Runs an endless tween of the line's height while enabled, starting each time from topY and
 * leaving x alone.
 */
#include "core/startup/views/ScanLineMotion.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace LoginViews {

void ScanLineMotion::OnEnable() {
    auto* rect = engine::ui::RectTransform::Of(gameObject());
    if (!rect) return;
    rect->setAnchoredPosition({rect->anchoredPosition().x, topY});
    engine::Tweens::AnchorPosY(*rect, bottomY, seconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

// The tween loops without end, so it must be killed here or it would go on moving a disabled
// object.
void ScanLineMotion::OnDisable() {
    if (auto* rect = engine::ui::RectTransform::Of(gameObject())) engine::Tweens::KillTarget(*rect);
}

}  // namespace LoginViews
