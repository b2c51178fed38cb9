/*
 * Holds a label's string and settings, measures them for layout and draws them. Setters that pass
 * through Changed drop the cached preferred sizes and mark the layout dirty, while those for
 * alignment, overflow and fitting only store their setting. Measuring and drawing adjust a copy of
 * the settings, so the stored ones stay in canvas units.
 */
#include "engine/ui/Text.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::setFontSize(float size) {
    if (size == settings_.fontSize) return;
    settings_.fontSize = size;
    Changed();
}

void Text::setBold(bool bold) {
    if (bold == settings_.bold) return;
    settings_.bold = bold;
    Changed();
}

void Text::setAlignment(TextAnchor anchor) {
    alignment_ = anchor;
    int i = static_cast<int>(anchor);
    // Relies on TextAnchor listing three columns per row, in the order of the two align enums:
    // MiddleRight is 5, so its column is 5 % 3 = 2 and its row 5 / 3 = 1.
    settings_.horizontal = static_cast<HorizontalAlign>(i % 3);
    settings_.vertical = static_cast<VerticalAlign>(i / 3);
}

void Text::setWrap(bool wrap) {
    if (wrap == settings_.wrap) return;
    settings_.wrap = wrap;
    Changed();
}

void Text::setOverflow(TextOverflow overflow) {
    // MeasureAt replaces overflow and fit with fixed values, so the cached sizes stay valid.
    settings_.overflow = overflow;
}

void Text::setLineSpacing(float spacing) {
    if (spacing == settings_.lineSpacing) return;
    settings_.lineSpacing = spacing;
    Changed();
}

void Text::setRichText(bool rich) {
    if (rich == settings_.richText) return;
    settings_.richText = rich;
    Changed();
}

void Text::setUpperCase(bool upper) {
    if (upper == settings_.upperCase) return;
    settings_.upperCase = upper;
    Changed();
}

void Text::setFit(TextFit fit) {
    settings_.fit = fit;
}

void Text::setMinFontSize(float size) {
    settings_.minFontSize = size;
}

void Text::FitInRect(float minFontSize) {
    setFit(TextFit::Shrink);
    setMinFontSize(minFontSize);
    setOverflow(TextOverflow::Ellipsis);
}

void Text::Changed() {
    preferredWidth_.reset();
    preferredHeight_.reset();
    SetLayoutDirty();
}

void Text::OnRectTransformDimensionsChange() {
    // The wrapped height depends on the width.
    if (settings_.wrap) SetLayoutDirty();
}

Vec2 Text::MeasureAt(float width) const {
    UiSystem* ui = UiSystem::Find();
    if (!ui || text_.empty()) return {};
    TextSettings s = settings_;
    // Cutting or shrinking here would make the preferred size depend on the space the layout is
    // still deciding.
    s.overflow = TextOverflow::Overflow;
    s.fit = TextFit::None;
    s.wrap = s.wrap && width > 0;
    float scale = ui->renderer() ? ui->renderer()->PixelScale() : 1;
    return TextLayout::Build(ui->fonts(), text_, s, {width, 0}, scale).Size();
}

TextLayout Text::LayoutInRect() const {
    UiSystem* ui = UiSystem::Find();
    if (!ui) return {};
    float scale = ui->renderer() ? ui->renderer()->PixelScale() : 1;
    return TextLayout::Build(ui->fonts(), text_, settings_, rectTransform().rect().Size(), scale);
}

float Text::preferredWidth() const {
    if (!preferredWidth_) preferredWidth_ = MeasureAt(0).x;
    return *preferredWidth_;
}

float Text::preferredHeight() const {
    // The cache is keyed by the wrapping width, so a resized rect is measured again without a
    // reset. Unwrapped text uses the key 0.
    float width = settings_.wrap ? rectTransform().rect().width : 0;
    if (!preferredHeight_ || preferredHeight_->first != width)
        preferredHeight_ = {width, MeasureAt(width).y};
    return preferredHeight_->second;
}

void Text::Draw(const UiDrawContext& context) const {
    if (text_.empty() || !context.text) return;
    Color color = DrawColor(context);
    if (color.a <= 0) return;
    float s = context.scale > 0 ? context.scale : 1;
    const Rect& r = rectTransform().rect();
    // Laid out at screen size (crisp at any canvas scale), in a y-down box the transform maps
    // back onto the rect.
    TextSettings drawn = settings_;
    drawn.fontSize *= s;
    // The minimum scales along with the size, or shrinking would stop at another canvas size.
    drawn.minFontSize *= s;
    drawn.color = color;
    // Flipping y makes the rect's top edge the start of the box. With y = -10, height 20 and s = 2
    // the box starts at -20 and is 40 high; the factor -1 / s below takes -20 back to 10, the
    // rect's top.
    Rect box{r.x * s, -(r.y + r.height) * s, r.width * s, r.height * s};
    Affine2D boxToScreen = context.toScreen * Affine2D{1 / s, 0, 0, -1 / s, 0, 0};
    context.text->Draw(text_, drawn, box, boxToScreen, 1);
}

}  // namespace engine::ui
