#pragma once
// Moves the items of a scroll view into its phone layout (`contentIphone`) on a phone-shaped
// screen, else into its tablet layout (`contentIpad`), and makes that the scroll content; again
// on every resolution change while enabled.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/scroll/ScrollRect.h"

class UpdateScrollViewResolution : public engine::Component {
public:
    engine::Ref<engine::ui::ScrollRect> scrollView;
    engine::Ref<engine::GameObject> contentIphone;
    engine::Ref<engine::GameObject> contentIpad;
    std::vector<engine::Ref<engine::GameObject>> items;

    void onResolutionChange();

    std::string typeName() const override { return "UpdateScrollViewResolution"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener_ = 0;
};
