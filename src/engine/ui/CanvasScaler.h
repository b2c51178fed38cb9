#pragma once
// Decides the scale factor of the canvas on its object:
//   ConstantPixelSize    canvas units are `scaleFactor` screen pixels
//   ScaleWithScreenSize  the reference resolution is scaled to the screen: matching the width
//                        (matchWidthOrHeight 0), the height (1) or a blend of the two in log
//                        space; Expand and Shrink take the smaller or larger of the two scales.
#include "engine/math/Vector.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

struct CanvasScalerSettings {
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;
};

class CanvasScaler : public UiBehaviour {
public:
    CanvasScaler() = default;
    explicit CanvasScaler(CanvasScalerSettings settings) : settings_(settings) {}

    const CanvasScalerSettings& settings() const { return settings_; }
    // Applies at once to the canvas on this object.
    void SetSettings(const CanvasScalerSettings& settings);
    void setReferenceResolution(Vec2 resolution);
    void setMatchWidthOrHeight(float match);
    void setUiScaleMode(ScaleMode mode);
    void setScaleFactor(float factor);

    // The scale factor for a screen of `screenSize` logical pixels.
    float ComputeScale(Vec2 screenSize) const;

    std::string typeName() const override { return "CanvasScaler"; }

protected:
    void OnEnable() override { Apply(); }
    void OnDisable() override { Apply(); }

private:
    void Apply();
    CanvasScalerSettings settings_;
};

}  // namespace engine::ui
