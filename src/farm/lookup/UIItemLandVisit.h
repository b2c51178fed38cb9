#pragma once
// The land popup of the lookup map: id and rarity frame, the shortened owner, the elements, the
// capacities and the location, with a button to the owner's page of the block explorer. The
// explorer opens only for an owner that is a well-formed address (0x and 40 hex digits); any
// other owner text shows the "Error" toast and opens nothing.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ui/UIBasePopup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIScreenModeThue;

class UIItemLandVisit : public UIBasePopup {
public:
    static constexpr const char* kElements[] = {"fire",     "water", "ice",  "wind", "electro",
                                                "parasite", "light", "dark", "metal"};
    static constexpr const char* kBadAddress = "The owner's address is not valid";

    engine::Ref<engine::GameObject> btnVisit;
    std::vector<engine::Ref<engine::ui::Image>> typeList;
    engine::Ref<engine::ui::Text> txtId, txtOwnerId, txtLocation, txtPlants, txtMotherTree;
    engine::Ref<engine::ui::Image> imgRarity;
    nlohmann::ordered_json data;
    engine::Ref<UIScreenModeThue> uiScreenModeThue;
    engine::Ref<engine::ui::RectTransform> rect;

    void Init(const nlohmann::ordered_json& land, UIScreenModeThue* screen);
    void UpdateTypes();
    void UpdateNumPlantsMotherTree();
    // Shown one frame after it is set, so that its layout refreshes.
    void UpdateLocation();
    void OnBtnVi();
    void OnBtnHide() { Hide(); }

    // What the popup shows of a land record.
    static std::string LocationText(const nlohmann::ordered_json& land);
    static std::vector<std::string> ElementWords(const nlohmann::ordered_json& land);

    // "0x" and 40 hex digits.
    static bool IsAddress(std::string_view text);

    std::string typeName() const override { return "UIItemLandVisit"; }

protected:
    void Awake() override;
};
