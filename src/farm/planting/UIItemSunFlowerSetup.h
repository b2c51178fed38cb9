#pragma once
// A sunflower kind of the player on the planting and assets screen: the sapling or the mother
// sunflower, its uses left out of its total and its LE rate. Its select button plants one
// (create-farm and add-plant copies).
#include <string>

#include "core/ui/UIBaseItem.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "farm/planting/PlantRecord.h"
#include "farm/planting/TypeItemAsset.h"

class UIScreenCreateFarm;

class UIItemSunFlowerSetup : public UIBaseItem {
public:
    engine::Ref<engine::ui::Text> txtStatus;
    engine::Ref<engine::ui::CanvasGroup> cvGroupPlant;
    engine::Ref<engine::ui::RectTransform> boxPlant;
    engine::Ref<engine::ui::Text> txtLe, txtInfo;
    engine::Ref<engine::ui::Image> imgPlant, imgButton;
    SunflowerRecord data;
    engine::Ref<engine::ui::RectTransform> rect;
    engine::Ref<UIScreenCreateFarm> uiScreenCreateFarm;
    TypeItemAsset typeItemAsset = TypeItemAsset::SetupFarm;

    using UIBaseItem::Show;
    void Init(TypeItemAsset mode, int index, const SunflowerRecord& record,
              UIScreenCreateFarm* screen);
    void UpdateStatus();
    void OnBtnSelect();

    std::string typeName() const override { return "UIItemSunFlowerSetup"; }

protected:
    void Awake() override;
};
