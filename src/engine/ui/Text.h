#pragma once
// A text label over its rect: UTF-8, the rich-text tags <color=#rrggbb>, <b> and <size=N>,
// alignment in the rect, wrapping, overflow (drawn past the rect, cut, or cut with an
// ellipsis), line spacing and upper-casing. Sizes are canvas units; the label is rasterised at
// the screen's resolution through the UiSystem's TextRenderer, which caches it, so an
// unchanged label costs one textured quad per frame. Its colour is the Graphic colour.
//
// A text that may be longer than its rect (ids, owners, names) can be fitted to it: with
// FitInRect(minimum) the label shrinks down to the minimum size, then cuts the rest with "…"
// (rich-text tags are never cut: the cut is made on the drawn text). It is off by default.
//
// As a layout element its preferred width is the unwrapped width, its preferred height the
// height when wrapped at its current width, both at the full font size: a layout that gives the
// label less makes a fitted label shrink.
#include <optional>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/TextSettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic, public ILayoutElement {
public:
    Text() { setColor(Color::FromBytes(50, 50, 50)); }

    const std::string& text() const { return text_; }
    void setText(std::string text);

    float fontSize() const { return settings_.fontSize; }
    void setFontSize(float size);
    bool bold() const { return settings_.bold; }
    void setBold(bool bold);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor anchor);
    bool wrap() const { return settings_.wrap; }
    void setWrap(bool wrap);
    TextOverflow overflow() const { return settings_.overflow; }
    void setOverflow(TextOverflow overflow);
    float lineSpacing() const { return settings_.lineSpacing; }
    void setLineSpacing(float spacing);
    bool richText() const { return settings_.richText; }
    void setRichText(bool rich);
    bool upperCase() const { return settings_.upperCase; }
    void setUpperCase(bool upper);
    TextFit fit() const { return settings_.fit; }
    void setFit(TextFit fit);
    float minFontSize() const { return settings_.minFontSize; }
    void setMinFontSize(float size);
    // Shrinks to `minFontSize` canvas units, then cuts with an ellipsis: the fit of long texts.
    void FitInRect(float minFontSize);

    // The settings handed to the text layer (colour aside), in canvas units.
    const TextSettings& settings() const { return settings_; }

    void Draw(const UiDrawContext& context) const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The text's size wrapped at `width` canvas units (0: no wrapping), at its full font size.
    Vec2 MeasureAt(float width) const;
    // The text laid out in its rect as it is drawn, in canvas units: the fitted font size
    // (FontSize), what shows (Shown) and whether it was cut. Empty without a UiSystem.
    TextLayout LayoutInRect() const;

    std::string typeName() const override { return "Text"; }

protected:
    void OnRectTransformDimensionsChange() override;

private:
    void Changed();

    std::string text_;
    TextSettings settings_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    mutable std::optional<float> preferredWidth_;
    mutable std::optional<std::pair<float, float>> preferredHeight_;  // width, height
};

}  // namespace engine::ui
