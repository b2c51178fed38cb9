#pragma once
// Tween shortcuts for UI parts, beside the transform ones: anchored position (whole or one
// axis), size delta, canvas-group alpha, image fill amount, and a graphic's colour or alpha.
// Each is bound to its component (it dies with it; KillTarget on the component or its object
// finds it) and reads its start value when it starts.
//
//   Tweens::AnchorPosY(Rt(panel), 0, 0.3f).SetEase(Ease::OutBack);
//   Tweens::Fade(group, 0, 0.2f).OnComplete([&] { panel.SetActive(false); });
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {

inline Tween AnchorPos(ui::RectTransform& rt, Vec2 end, float duration) {
    return To<Vec2>(
        rt, [&rt] { return rt.anchoredPosition(); }, [&rt](Vec2 v) { rt.setAnchoredPosition(v); },
        end, duration);
}

inline Tween AnchorPosX(ui::RectTransform& rt, float end, float duration) {
    return To<float>(
        rt, [&rt] { return rt.anchoredPosition().x; },
        [&rt](float x) {
            rt.setAnchoredPosition({x, rt.anchoredPosition().y});
        },
        end, duration);
}

inline Tween AnchorPosY(ui::RectTransform& rt, float end, float duration) {
    return To<float>(
        rt, [&rt] { return rt.anchoredPosition().y; },
        [&rt](float y) {
            rt.setAnchoredPosition({rt.anchoredPosition().x, y});
        },
        end, duration);
}

inline Tween SizeDelta(ui::RectTransform& rt, Vec2 end, float duration) {
    return To<Vec2>(
        rt, [&rt] { return rt.sizeDelta(); }, [&rt](Vec2 v) { rt.setSizeDelta(v); }, end, duration);
}

inline Tween Fade(ui::CanvasGroup& group, float end, float duration) {
    return To<float>(
        group, [&group] { return group.alpha(); }, [&group](float a) { group.setAlpha(a); }, end,
        duration);
}

inline Tween FillAmount(ui::Image& image, float end, float duration) {
    return To<float>(
        image, [&image] { return image.fillAmount(); },
        [&image](float f) { image.setFillAmount(f); }, end, duration);
}

inline Tween ColorTo(ui::Graphic& graphic, Color end, float duration) {
    return To<Color>(
        graphic, [&graphic] { return graphic.color(); },
        [&graphic](Color c) { graphic.setColor(c); }, end, duration);
}

// The graphic's colour alpha.
inline Tween Fade(ui::Graphic& graphic, float end, float duration) {
    return To<float>(
        graphic, [&graphic] { return graphic.alpha(); },
        [&graphic](float a) { graphic.setAlpha(a); }, end, duration);
}

}  // namespace engine::Tweens
