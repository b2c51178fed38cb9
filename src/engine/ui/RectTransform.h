#pragma once
// A UI transform: a rectangle placed by anchors in its parent's rectangle.
//
// Units are canvas units, y up. The UI's world space is the screen in logical pixels with the
// origin at the bottom left (a root canvas scales canvas units to it), so `position()` and
// GetWorldCorners read as screen points with y up, the convention of Input::mousePosition.
//
//   anchorMin/anchorMax  fractions (0..1) of the parent's rect where the corners are anchored
//   pivot                fraction of this rect that anchoredPosition places and scale/rotation
//                        turn about
//   anchoredPosition     the pivot's offset from the anchor reference point
//   sizeDelta            this rect's size minus the distance between the anchors
//   offsetMin/offsetMax  the lower-left and upper-right corners' offsets from their anchors
//
// The rect follows the parent: when a parent RectTransform changes size, its children are
// recomputed at once. Every change bumps version(). Setting localPosition or position moves
// anchoredPosition the same way; rotation and scale apply about the pivot.
#include <array>

#include "engine/math/Rect.h"
#include "engine/render/Quad.h"
#include "engine/scene/Transform.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
public:
    RectTransform();
    RectTransform(const RectTransform&) = default;

    // The RectTransform of `object`; null when it has a plain Transform.
    static RectTransform* Of(GameObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setPivot(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    void setSizeDelta(Vec2 v);
    // Both anchors at once (one recomputation).
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);

    // Shortcuts: stretch over the whole parent with the given insets (left, bottom, right, top).
    void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // This rect in its own space: x, y are the lower-left corner relative to the pivot.
    const Rect& rect() const { return rect_; }
    Vec2 size() const { return rect_.Size(); }
    // The parent's rect (zero for a rect whose parent is no RectTransform).
    Rect parentRect() const;

    // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors this rect to one edge of the parent, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in UI world space (screen pixels, y up): bottom-left, top-left, top-right,
    // bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    std::array<Vec3, 4> GetLocalCorners() const;
    // The rect on screen in the renderer's convention (top-left origin, y down) for a screen of
    // `screenHeight` logical pixels.
    Quad ScreenQuad(float screenHeight) const;
    // A screen point (y up) in this rect's local space; false when the transform is degenerate.
    bool ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    std::string typeName() const override { return "RectTransform"; }

    // Recomputes the rect and local position from the parent's rect (the tree does this itself;
    // exposed for code that changed a parent behind its back).
    void Recalculate();

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;
    // A child turned on or off changes its parent's layout.
    void OnHierarchyActiveChanged(bool active) override;
    void OnChildrenChanged() override;

private:
    // Recomputes from the parent; bumps the version when `changed` or when anything moved.
    void Apply(bool changed);
    Vec2 AnchorReference(const Rect& parent) const;
    void NotifyDimensionsChanged();
    void ApplyChildren();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Rect rect_{-50, -50, 100, 100};
    bool syncing_ = false;
};

// A new object with a RectTransform under `parent` (a root of the current scene when null).
GameObject& CreateUiObject(std::string name, GameObject* parent = nullptr);
// The RectTransform of a UI object made by CreateUiObject (or any object with one).
RectTransform& Rt(GameObject& object);

}  // namespace engine::ui
