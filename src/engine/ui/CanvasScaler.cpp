/*
 * Turns a screen size into a canvas scale factor. The setters store their value and then call
 * Apply, which has the canvas on the same object update at once; ComputeScale changes nothing and
 * depends just on the settings and the size passed in.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void CanvasScaler::SetSettings(const CanvasScalerSettings& settings) {
    settings_ = settings;
    Apply();
}

void CanvasScaler::setReferenceResolution(Vec2 resolution) {
    settings_.referenceResolution = resolution;
    Apply();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    // SetSettings stores its struct unclamped, so ComputeScale clamps the match again.
    settings_.matchWidthOrHeight = std::clamp(match, 0.f, 1.f);
    Apply();
}

void CanvasScaler::setUiScaleMode(ScaleMode mode) {
    settings_.uiScaleMode = mode;
    Apply();
}

void CanvasScaler::setScaleFactor(float factor) {
    settings_.scaleFactor = factor;
    Apply();
}

float CanvasScaler::ComputeScale(Vec2 screen) const {
    const auto& s = settings_;
    if (s.uiScaleMode == ScaleMode::ConstantPixelSize) return s.scaleFactor > 0 ? s.scaleFactor : 1;
    Vec2 ref = s.referenceResolution;
    // A zero size would divide by zero or feed log2 a zero.
    if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float sx = screen.x / ref.x, sy = screen.y / ref.y;
    switch (s.screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps a 2x wider and a 2x taller screen symmetric.
    float t = std::clamp(s.matchWidthOrHeight, 0.f, 1.f);
    // With reference 800x600, a 1600x300 screen has scales 2 and 0.5, so logs 1 and -1; a match of
    // 0.5 gives 1, where a plain mean gives 1.25.
    float log = std::log2(sx) * (1 - t) + std::log2(sy) * t;
    return std::exp2(log);
}

void CanvasScaler::Apply() {
    auto* canvas = GetComponent<Canvas>();
    auto* ui = UiSystem::Find();
    if (canvas && ui && canvas->enabled()) canvas->UpdateForScreen(ui->screenSize());
}

}  // namespace engine::ui
