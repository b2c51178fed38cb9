#pragma once
// A land of the player on the planting and assets screen: number, rarity, location, elements,
// plants and mother trees out of its capacity, and whether it is for sale or in use. In the
// create-farm copy its button chooses the land; in the assets copy a land in use can be cleaned,
// and a player without the default land sees one claim card.
#include <string>
#include <vector>

#include "core/ui/UIBaseItem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "farm/planting/LandRecord.h"
#include "farm/planting/TypeItemAsset.h"

class UIScreenCreateFarm;

class UIItemLandSetup : public UIBaseItem {
public:
    enum class TypeButton { Normal = 0, Selected = 1, Change = 2 };
    static constexpr engine::Color kSelectedTint = engine::Color::FromBytes(0, 147, 0, 255);

    engine::Ref<engine::ui::Text> txtStatus;  // its parent is the label's holder
    std::vector<engine::Ref<engine::ui::Image>> typeList;
    engine::Ref<engine::ui::Text> txtId;  // its parent is the number's holder
    engine::Ref<engine::ui::Text> txtLocation, txtPlants, txtMotherTree;
    engine::Ref<engine::ui::Text> txtButton;
    engine::Ref<engine::ui::Image> imgButton;
    std::shared_ptr<const engine::Sprite> sprBtnGreen, sprBtnBlack;
    engine::Ref<engine::ui::Image> imgRarity;
    engine::Ref<engine::GameObject> btnRemove;
    engine::Ref<engine::GameObject> btnClaim;
    int index = 0;
    LandRecord data;
    engine::Ref<UIScreenCreateFarm> uiScreenCreateFarm;
    TypeButton typeButton = TypeButton::Normal;
    engine::Ref<engine::ui::RectTransform> rect;
    TypeItemAsset typeItemAsset = TypeItemAsset::SetupFarm;

    using UIBaseItem::Show;
    void Init(TypeItemAsset mode, int index, const LandRecord& record, UIScreenCreateFarm* screen);
    void InitDefault();
    void UpdateStatus(const LandRecord& record);
    void UpdateType(TypeButton kind);
    void UpdateTypes(const LandRecord& record);
    void UpdateNumPlantsMotherTree(const LandRecord& record);
    void OnBtnSelect();
    void OnBtnRemove();
    void OnBtnClaim();
    void DeactiveLandSuccess(const std::string& reply);

    // The select button is shown (the object of imgButton).
    bool ShowsSelect() const;

    std::string typeName() const override { return "UIItemLandSetup"; }

protected:
    void Awake() override;

private:
    void SetStatusLabel(const std::string& text);
    void HideStatusLabel();
    void ShowSelect(bool shown);
    engine::GameObject* Holder(const engine::Ref<engine::ui::Text>& text) const;
    engine::Routine ShowLocationNextFrame();
};
