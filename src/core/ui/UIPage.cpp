#include "core/ui/UIPage.h"
#include "engine/scene/Wiring.h"

#include <cmath>
#include <string>

void UIPage::Init(int totalItem, int offset, int limit) {
    // A limit of 0 would divide by zero: such a list has no pages.
    totalPage =
        limit > 0
            ? static_cast<int>(std::ceil(static_cast<float>(totalItem) / static_cast<float>(limit)))
            : 0;
    if (txtTotalPage) txtTotalPage->setText("/" + std::to_string(totalPage));
    ToPage(offset);
}

void UIPage::ToPage(int offset) {
    page = offset + 1;
    if (txtNumPage) txtNumPage->setText(std::to_string(page));
    for (auto* arrow : {imgBack.get(), imgNext.get()}) {
        if (!arrow) continue;
        arrow->setColor(engine::Color::White());
        arrow->SetNativeSize();
    }
    if (imgBack && page <= 1) imgBack->setColor(kDimmed);
    // At or past the last page: an empty list (no pages) has nowhere further to go either.
    if (imgNext && page >= totalPage) imgNext->setColor(kDimmed);
}

void UIPage::Awake() {
    engine::Wiring(*this)
        .Need("txtNumPage", txtNumPage)
        .Need("txtTotalPage", txtTotalPage)
        .Need("imgBack", imgBack)
        .Need("imgNext", imgNext);
}
