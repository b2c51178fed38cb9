#pragma once
// The pager under a paged server list: the current page (1-based) in an input field, "/" and
// the page count beside it, and the back and next arrows, dimmed on the first and last page.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/input_field/InputField.h"

class UIPage : public engine::Component {
public:
    // White at 100 of 255.
    static constexpr engine::Color kDimmed = engine::Color::FromBytes(255, 255, 255, 100);

    engine::Ref<engine::ui::InputField> txtNumPage;
    engine::Ref<engine::ui::Text> txtTotalPage;
    engine::Ref<engine::ui::Image> imgBack;
    engine::Ref<engine::ui::Image> imgNext;
    int totalPage = 0;
    int page = 1;

    // `offset` is the 0-based page index; the page count is totalItem / limit rounded up.
    void Init(int totalItem, int offset, int limit);
    void ToPage(int offset);
    int GetTotalPage() const { return totalPage; }
    int GetNumPage() const { return page; }

    std::string typeName() const override { return "UIPage"; }

protected:
    void Awake() override;
};
