/*
 * Works out how much room an object asks for by scanning its components and letting one layout
 * element win per property. The width and height getters each pass a small accessor to
 * GetLayoutProperty, which does the scan, and the axis versions only choose between them. No
 * result is cached, so each call scans the components again and sees their current values.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"

namespace engine::ui::LayoutUtility {

float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue) {
    float best = defaultValue;
    // Starts at the bottom so that the first value found at an ordinary priority replaces
    // defaultValue, even when it is smaller.
    int bestPriority = INT_MIN;
    for (const auto& c : rect.gameObject().components()) {
        if (!c->enabled() || c->isDestroying()) continue;
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element) continue;
        int priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        float value = property(*element);
        // Tested before bestPriority is raised, so an element that leaves the property unset does
        // not hide those below it. With 50 and 80 at priority 0 and -1 at priority 1 the result is
        // 80; were the last one 30, it would be 30.
        if (value < 0) continue;
        if (priority > bestPriority || value > best) {
            best = value;
            bestPriority = priority;
        }
    }
    return best;
}

float GetMinWidth(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
}

float GetMinHeight(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float GetPreferredWidth(const RectTransform& rect) {
    float preferred = GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0);
    // The two values can come from different elements, so the preferred one may be the smaller:
    // minimum 100 and preferred 60 give 100.
    return std::max(GetMinWidth(rect), preferred);
}

float GetPreferredHeight(const RectTransform& rect) {
    float preferred = GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    return std::max(GetMinHeight(rect), preferred);
}

float GetFlexibleWidth(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
}

float GetFlexibleHeight(const RectTransform& rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// Lets layout code that handles both axes in one function pass the axis on.
float GetMinSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal ? GetMinWidth(rect) : GetMinHeight(rect);
}

float GetPreferredSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace engine::ui::LayoutUtility
