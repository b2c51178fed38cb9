/*
 * Keeps an enabled canvas registered with the UiSystem and fits a root canvas to the screen.
 * Changes of scale factor or parent refit it at once through UpdateForScreen, which leaves nested
 * canvases alone.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::setSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (auto* ui = UiSystem::Find()) ui->CanvasOrderChanged();
}

void Canvas::setScaleFactor(float factor) {
    if (factor <= 0) {
        Log::Warning("Canvas '" + name() + "': scale factor must be positive");
        return;
    }
    scaleFactor_ = factor;
    if (auto* ui = UiSystem::Find()) UpdateForScreen(ui->screenSize());
}

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
        // A disabled canvas above doesn't count, so this one can still be root beneath it.
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    return root;
}

void Canvas::UpdateForScreen(Vec2 screen) {
    auto* rt = rectTransformOrNull();
    if (!rt || !isRootCanvas()) return;
    float scale = scaleFactor_;
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scale = scaler->ComputeScale(screen);
    // The scaler's result replaces the checked scaleFactor_, so it is tested here before the
    // division below.
    if (scale <= 0) scale = 1;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->setPivot({0.5f, 0.5f});
    // The size is divided by the scale that is applied again below: a 1920x1080 screen at scale 2
    // gives a 960x540 rect that covers the screen, centred at (960, 540).
    rt->setSizeDelta(screen / scale);
    rt->setAnchoredPosition(screen / 2);
    Vec3 s{scale, scale, 1};
    if (rt->localScale() != s) rt->setLocalScale(s);
    if (rt->localEulerAngles() != Vec3{}) rt->setLocalEulerAngles({});
}

void Canvas::OnEnable() {
    if (!rectTransformOrNull()) {
        Log::Error("Canvas '" + name() + "' needs a RectTransform (create it with CreateUiObject)");
        return;
    }
    UiSystem::Current().Register(*this);
}

void Canvas::OnDisable() {
    if (auto* ui = UiSystem::Find()) ui->Unregister(*this);
}

void Canvas::OnParentChanged() {
    // A new parent can turn a root canvas into a nested one or back, so both the order and the fit
    // are renewed.
    if (auto* ui = UiSystem::Find()) {
        ui->CanvasOrderChanged();
        UpdateForScreen(ui->screenSize());
    }
}

}  // namespace engine::ui
