#pragma once
// The root of a UI tree, drawn over the world in screen space. Its RectTransform covers the
// screen: the canvas sizes it to the screen divided by the scale factor (from a CanvasScaler
// on the same object, else `scaleFactor`), and scales it back up, so children lay out in canvas
// units. Several canvases draw by ascending sortingOrder (equal orders: in the order they were
// enabled); pointer events go to the top-most first.
//
// The object must have a RectTransform (CreateUiObject) and should be a scene root: transforms
// above a canvas move what it draws. A canvas below another canvas is drawn as part of it.
#include "engine/math/Vector.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class CanvasScaler;

class Canvas : public UiBehaviour {
public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    // Canvas units to screen pixels. Without a CanvasScaler this is the value set here.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor);

    // Whether pointer events raycast this canvas's graphics.
    bool raycastsEnabled = true;

    // True when no enabled canvas is above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Brings the rect and scale up to date with the screen (the UiSystem does this every frame).
    void UpdateForScreen(Vec2 screenSize);
    // Registration order, for ties in sortingOrder.
    long registration() const { return registration_; }

    std::string typeName() const override { return "Canvas"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class UiSystem;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    long registration_ = 0;
};

}  // namespace engine::ui
