#pragma once
// One place of the slot chooser: the land's location and elements and, for a farm that is
// already there, its pots. Its button opens the planting screen for that place.
#include <string>
#include <vector>

#include "core/ui/UIBaseItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "farm/planting/SlotPlace.h"

class UIItemChoseLand : public UIBaseItem {
public:
    engine::Ref<engine::ui::RectTransform> boxThis;
    engine::Ref<engine::ui::Text> txtLocation;
    // Its parent is the pot badge, the badge's parent the pot holder.
    engine::Ref<engine::ui::Text> txtPot;
    SlotPlace data;
    std::vector<engine::Ref<engine::ui::Image>> typeList;
    std::string Id;  // the farm id of a farm entry
    bool isAddPlant = false;
    engine::Ref<engine::ui::Button> btnAddPlant;

    using UIBaseItem::Show;
    void Init(int index, const SlotPlace& place);
    void UpdateInit(const SlotPlace& place);
    void UpdateTools(const SlotPlace& place);
    void UpdateTypes(const SlotPlace& place);
    void OnBtnAddPlant();

    std::string typeName() const override { return "UIItemChoseLand"; }

protected:
    void Awake() override;

private:
    engine::GameObject* PotHolder() const;
    engine::GameObject* PotBadge() const;
};
