/*
 * Holds what drawables share: colour mixing, tint fades, the hit test and the search for the
 * canvas. Fades and layout requests go through the UiSystem; without one, a fade jumps to its
 * target and a layout request is dropped.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Graphic::setTint(Color c) {
    tint_ = c;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = tint_.a;
    if (auto* ui = UiSystem::Find()) {
        ui->fades().Start(*this, target, duration, ignoreTimeScale);
    } else {
        tint_ = target;
    }
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(tint_.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

RectTransform& Graphic::rectTransform() const {
    return Rt(gameObject());
}

Canvas* Graphic::canvas() const {
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
        // A disabled canvas is passed over and the search continues above it.
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    }
    return nullptr;
}

void Graphic::SetLayoutDirty() {
    auto* rt = rectTransformOrNull();
    if (!rt) return;
    if (auto* ui = UiSystem::Find()) ui->MarkLayoutDirty(*rt);
}

bool Graphic::RaycastLocal(Vec2 local) const {
    // All four edges count as inside, so two rects sharing an edge both accept a point on it.
    const Rect& r = rectTransform().rect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y &&
           local.y <= r.y + r.height;
}

Color Graphic::DrawColor(const UiDrawContext& context) const {
    Color c = color_ * tint_;
    // Alphas of 0.8 for the colour, 0.5 for the tint and 0.5 from the context draw at 0.2.
    c.a *= context.alpha;
    return c;
}

}  // namespace engine::ui
