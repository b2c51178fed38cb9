#pragma once
// A plant or mother tree of the player on the planting and assets screen: picture, id, element,
// rarity and LE rate. Its select button plants it (create-farm and add-plant copies); in the
// assets copy it shows whether the plant is for sale or farming.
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

class UIItemPlantSetup : public UIBaseItem {
public:
    // A downloaded mother tree is drawn at this scale: its picture is made for a larger box.
    static constexpr float kDownloadedTreeScale = 0.2f;

    engine::Ref<engine::ui::Text> txtStatus;  // its parent is the label's holder
    engine::Ref<engine::ui::CanvasGroup> cvGroupPlant;
    engine::Ref<engine::ui::RectTransform> boxPlant;
    engine::Ref<engine::ui::Text> txtId, txtLe;
    engine::Ref<engine::ui::Image> imgType, imgPlant, imgRarity, imgButton;
    PlantRecord data;
    engine::Ref<engine::ui::RectTransform> rect;
    TypeItemAsset typeItemAsset = TypeItemAsset::SetupFarm;
    engine::Ref<UIScreenCreateFarm> uiScreenCreateFarm;

    using UIBaseItem::Show;
    void Init(TypeItemAsset mode, int index, std::int64_t type, const PlantRecord& record,
              UIScreenCreateFarm* screen);
    void UpdateStatus(const PlantRecord& record);
    void OnBtnSelect();

    // The picture came into view (built in or downloaded).
    bool PictureShown() const { return pictureShown_; }

    std::string typeName() const override { return "UIItemPlantSetup"; }

protected:
    void Awake() override;

private:
    void ComeIntoView();
    bool pictureShown_ = false;
};
