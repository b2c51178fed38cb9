#pragma once
// The amount popup of the world tree's watering: an amount field that starts at 20, Min (20)
// and Max (the player's water) buttons whose looks show which one the amount sits at, and
// Confirm, which gives that much water. The amount must be a whole number of at least 1.
#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/UIBasePopup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/input_field/InputField.h"
#include "farm/worldtree/WorldTreeRecords.h"

class UIPopupconfirmGiveWater : public UIBasePopup {
public:
    static constexpr const char* kBadAmountTitle = "Info";
    static constexpr const char* kBadAmount = "Enter a whole number of at least 1";
    inline static std::int32_t minWater = 20;

    engine::Ref<engine::ui::InputField> inputNum;
    engine::Ref<engine::ui::Text> txtTotalWater;
    engine::Ref<engine::ui::Button> btnMax;
    engine::Ref<engine::ui::Button> btnMin;
    std::shared_ptr<const engine::Sprite> imgDis;
    std::shared_ptr<const engine::Sprite> imgAc;
    WorldTreeData json;
    std::int32_t yourTotalWater = 0;

    void Show(const WorldTreeData& data, std::int32_t water);
    void Hide() override { UIBasePopup::Hide(); }
    void OnBtnMin();
    void OnBtnMax();
    void OnInputNumEnd(const std::string& text);
    void OnBtnConfirm();
    void GiveWaterSuccess(const std::string& reply);
    void UpdateImgMinMax();

    // The field's amount: a whole number, or none.
    std::optional<int> Amount() const;

    std::string typeName() const override { return "UIPopupconfirmGiveWater"; }

protected:
    void Awake() override;

private:
    using UIBasePopup::Show;
    void SetLook(engine::ui::Button* button, bool active);
};
