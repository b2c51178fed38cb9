#pragma once
// The purchase popup: an article, its picture and a quantity stepper that never lets the total
// pass the LE of the cached farming totals (0 before any farming-stats reply). Tools step by 1
// without limit, sunflowers by 1 up to 20, sun boxes between 1 and 10. Totals are 64-bit.
#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/UIBasePopup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/shop/ShopArticle.h"
#include "farm/shop/UIItemShopTool.h"

class UIConfirmBuyTool : public UIBasePopup {
public:
    using TypeShop = UIItemShopTool::TypeShop;
    static constexpr float kToolScale = 1.2f;
    static constexpr float kSunflowerScale = 0.4f;
    static constexpr int kMaxSunflowers = 20;
    static constexpr int kSunBoxStep = 9;
    static constexpr int kMaxSunBoxes = 10;
    static constexpr const char* kFailedTitle = "Purchase Failed";
    static constexpr const char* kSuccessTitle = "Success";

    engine::Ref<engine::ui::Text> txtName;
    engine::Ref<engine::ui::Image> imgTool;
    engine::Ref<engine::GameObject> imgAdd;
    engine::Ref<engine::GameObject> imgSub;
    engine::Ref<engine::ui::Text> txtPriceLe;
    engine::Ref<engine::ui::Text> txtNum;
    std::int32_t numCur = 1;
    ShopArticle dataTool;
    TypeShop typeShop = TypeShop::Tool;

    void Show(const ShopArticle& article, std::shared_ptr<const engine::Sprite> sprite,
              TypeShop kind);
    void Hide() override { UIBasePopup::Hide(); }
    void UpdatePrice();
    void OnBtnAddNum();
    void OnBtnSubNum();
    void OnBtnConfirm();
    void OnBtnClose() { Hide(); }
    void BuyToolSuccess(const std::string& reply);
    void BuySunflowerSuccess(const std::string& reply);

    // The quantity rules, with the cached wallet.
    bool CanAdd() const;
    bool CanSub() const { return numCur != 1; }
    static std::int64_t Wallet();

    std::string typeName() const override { return "UIConfirmBuyTool"; }

protected:
    void Awake() override;

private:
    using UIBasePopup::Show;
    int AddStep() const;
    bool IsSunBox() const { return typeShop == TypeShop::Sunflower && dataTool.IsSunBox(); }
};
