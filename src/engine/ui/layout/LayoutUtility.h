#pragma once
// Reads the sizes an object asks for from the ILayoutElement components on it (images, text,
// layout groups, LayoutElement). For each property the element of the highest layoutPriority
// that gives a value (>= 0) wins; among equal priorities the largest value. Enabled components
// only. Sizes are canvas units.
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::LayoutUtility {

using Property = float (*)(const ILayoutElement&);

// The winning value of `property` on the object of `rect`, or `defaultValue` when none sets it.
float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue);

float GetMinWidth(const RectTransform& rect);
float GetMinHeight(const RectTransform& rect);
// Never below the minimum size.
float GetPreferredWidth(const RectTransform& rect);
float GetPreferredHeight(const RectTransform& rect);
// 0 when nothing is flexible.
float GetFlexibleWidth(const RectTransform& rect);
float GetFlexibleHeight(const RectTransform& rect);

float GetMinSize(const RectTransform& rect, Axis axis);
float GetPreferredSize(const RectTransform& rect, Axis axis);
float GetFlexibleSize(const RectTransform& rect, Axis axis);

}  // namespace engine::ui::LayoutUtility
