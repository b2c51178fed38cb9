#pragma once
// One article row of the shop: name, description, usages, duration and price; Buy opens the
// purchase popup with the row's article and picture.
#include <cstdint>
#include <string>

#include "core/ui/UIBaseItem.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/shop/ShopArticle.h"

class UIScreenShopTools;

class UIItemShopTool : public UIBaseItem {
public:
    enum class TypeShop : std::int32_t { Tool = 0, Sunflower = 1 };

    TypeShop typeShop = TypeShop::Tool;
    engine::Ref<engine::ui::Image> imgTool;
    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::ui::Text> txtDuration;
    engine::Ref<engine::ui::Text> txtUsage;
    engine::Ref<engine::ui::Text> txtDes;
    engine::Ref<engine::ui::Text> txtPriceLe;
    ShopArticle data;
    engine::Ref<UIScreenShopTools> uiScreenShopTool;

    void Init(const ShopArticle& article, UIScreenShopTools* screen);
    void OnBtnBuy();
    void OnBtnInfo() {}
    void OnBtnAddNum() {}
    void OnBtnSubNum() {}

    std::string typeName() const override { return "UIItemShopTool"; }

protected:
    void Awake() override;
};
