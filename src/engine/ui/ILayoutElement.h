#pragma once
// What a component tells layout groups and size fitters about the size it wants, in canvas
// units. A negative flexible size (the default) means "not flexible"; a layout reads the
// element of highest layoutPriority on an object that sets a value. Graphics with a natural
// size (images, text) implement it; the layout element component overrides them.
namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    // Called by the layout pass before it reads the widths, then before the heights (a text
    // label measures its wrapped height for the width it was given).
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine::ui
