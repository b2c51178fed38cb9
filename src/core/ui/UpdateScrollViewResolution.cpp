/*
 * Keeps one set of scroll items in the layout that suits the screen. Awake places them once, and
 * while enabled the component listens to CanvasHelper and places them again on each change. The
 * items are read from whatever content the scroll view has now, so each pass starts from the
 * result of the last.
 */
#include "core/ui/UpdateScrollViewResolution.h"

#include "core/foundation/Helper.h"
#include "core/ui/CanvasHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Wiring.h"

void UpdateScrollViewResolution::Awake() {
    engine::Wiring(*this)
        .Need("scrollView", scrollView)
        .Need("contentIphone", contentIphone)
        .Need("contentIpad", contentIpad);
    onResolutionChange();
}

void UpdateScrollViewResolution::OnEnable() {
    listener_ = CanvasHelper::onResolutionChange.AddListener(
        *this, &UpdateScrollViewResolution::onResolutionChange);
}

void UpdateScrollViewResolution::OnDisable() {
    CanvasHelper::onResolutionChange.RemoveListener(listener_);
    listener_ = 0;
}

void UpdateScrollViewResolution::onResolutionChange() {
    if (!scrollView || !contentIphone || !contentIpad) return;
    items.clear();
    if (auto* content = scrollView->content()) {
        // Collected into a list first, because giving a child a new parent changes the children
        // being walked.
        for (auto* child : content->gameObject().children())
            items.emplace_back(*child);
    }
    engine::GameObject& target =
        Helper::GetDeviceType() == DEVICE_TYPE::Phone ? *contentIphone : *contentIpad;
    for (auto& item : items) {
        if (!item) continue;
        item->SetParent(&target, false);
        item->transform().setLocalScale({1, 1, 1});
    }
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&target.transform());
    scrollView->setContent(rect);
    // Only x is reset; the vertical scroll offset stays.
    if (rect) rect->setAnchoredPosition({0, rect->anchoredPosition().y});
}
