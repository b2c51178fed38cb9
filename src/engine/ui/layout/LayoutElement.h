#pragma once
// Overrides the sizes layout groups and size fitters read for its object. A value below 0
// (the default) sets nothing, so the object's other elements (an image, a text) still count;
// the element's layoutPriority (1) puts its values above theirs. With ignoreLayout, a layout
// group leaves the object out (neither placed nor counted).
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace engine::ui {

class LayoutElement : public UiBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void setIgnoreLayout(bool ignore);

    float minWidth() const override { return minWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredWidth() const override { return preferredWidth_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return layoutPriority_; }
    void setMinWidth(float v) { Set(minWidth_, v); }
    void setMinHeight(float v) { Set(minHeight_, v); }
    void setPreferredWidth(float v) { Set(preferredWidth_, v); }
    void setPreferredHeight(float v) { Set(preferredHeight_, v); }
    void setFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void setFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void setLayoutPriority(int priority);

    std::string typeName() const override { return "LayoutElement"; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnParentChanged() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace engine::ui
