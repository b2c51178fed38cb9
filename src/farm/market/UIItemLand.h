#pragma once
// One land offer of the marketplace: id and rarity frame, element icons, the capacity the
// elements give, location, price and the offer's age. It grows into view after the rows before.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIItemLand : public engine::Component {
public:
    // The element keys of an offer, in the order their icons are shown.
    static constexpr const char* kElementKeys[] = {"Fire",     "Water", "Ice",  "Wind", "Electro",
                                                   "Parasite", "Light", "Dark", "Metal"};

    engine::Ref<engine::ui::Text> txtId, txtLocation, txtPrice, txtPlants, txtMotherTree, txtTime;
    engine::Ref<engine::ui::Image> imgRarity;
    engine::Ref<engine::GameObject> prefabType;
    engine::Ref<engine::ui::RectTransform> contentType;
    nlohmann::ordered_json data;
    engine::Ref<engine::ui::RectTransform> rect;
    int index = 0;

    void Init(int index, const nlohmann::ordered_json& offer);
    void UpdateTypes();
    void UpdateNumPlantsMotherTree(const nlohmann::ordered_json& offer);

    // The element words ("fire" ...) of the keys whose value is 1, in icon order.
    static std::vector<std::string> ElementWords(const nlohmann::ordered_json& offer);
    // "X,Y" of the offer.
    static std::string LocationText(const nlohmann::ordered_json& offer);

    std::string typeName() const override { return "UIItemLand"; }

protected:
    void Awake() override;
};
