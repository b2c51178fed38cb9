/*
 * Builds the root canvas object with screen-size scaling from the AppLook values. It is turned off
 * before the canvas and scaler are added, and the caller gets it back still inactive, to fill and
 * then switch on.
 */
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace AppViews {

engine::GameObject& BuildAppCanvas(const std::string& name) {
    auto& canvas = engine::ui::CreateUiObject(name);
    canvas.SetActive(false);
    canvas.AddComponent<engine::ui::Canvas>();
    engine::ui::CanvasScalerSettings scaling;
    scaling.uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    scaling.referenceResolution = AppLook::kReferenceResolution;
    scaling.matchWidthOrHeight = AppLook::kCanvasMatch;
    canvas.AddComponent<engine::ui::CanvasScaler>().SetSettings(scaling);
    return canvas;
}

}  // namespace AppViews
