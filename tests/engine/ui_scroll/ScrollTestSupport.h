#pragma once
// A vertical scroll view for the scroll tests. The screen is 240 x 320; the view covers canvas
// x 20..220 and y 20..300 (screen points 20..300 from the top), so a drag at x 120 is over it.
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/scroll/ScrollRect.h"

namespace engine::ui::testing {

struct ScrollScene : UiScene {
    explicit ScrollScene(float contentHeight = 1000, bool draw = false) : UiScene(240, 320, draw) {
        view = &Box("Scroll", {20, 20, 200, 280});
        view->AddComponent<Image>().setColor(Color::FromBytes(230, 230, 230));
        view->AddComponent<RectMask>();
        scroll = &view->AddComponent<ScrollRect>();
        content = &CreateUiObject("Content", view);
        RectTransform& rt = Rt(*content);
        rt.SetAnchors({0, 1}, {1, 1});
        rt.setPivot({0.5f, 1});
        rt.setSizeDelta({0, contentHeight});
        rt.setAnchoredPosition({0, 0});
        scroll->setContent(&rt);
        scroll->horizontal = false;
        Frame();
    }

    float contentY() const { return Rt(*content).anchoredPosition().y; }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
};

}  // namespace engine::ui::testing
