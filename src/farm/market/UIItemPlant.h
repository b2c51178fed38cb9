#pragma once
// One plant or mother-tree offer of the marketplace: picture, element, rarity, id, LE yield,
// combat stats, price and age. A mother tree shows its built-in picture when the app has one;
// otherwise the picture is downloaded and the box opens when it arrives.
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIItemPlant : public engine::Component {
public:
    static constexpr float kStatsRight = 328;
    static constexpr float kStatsPerChar = 25;
    static constexpr float kUnknownPictureScale = 0.2f;
    static constexpr float kOpenTime = 0.3f;

    engine::Ref<engine::ui::CanvasGroup> cvGroupPlant;
    engine::Ref<engine::ui::RectTransform> boxPlant;
    engine::Ref<engine::ui::RectTransform> contentAtk;
    engine::Ref<engine::ui::Text> txtAtk, txtAtk_Hp, txtMagic, txtPure, txtDef, txtHp;
    engine::Ref<engine::ui::Text> txtId, txtLe, txtPrice, txtTime;
    engine::Ref<engine::ui::Image> imgType, imgPlant, imgRarity;
    nlohmann::ordered_json data;
    engine::Ref<engine::ui::RectTransform> rect;
    int index = 0;

    // `tab` 2 is a mother tree, anything else a plant.
    void Init(int index, int tab, const nlohmann::ordered_json& offer);
    void UpdateAtk(const nlohmann::ordered_json& offer);

    // The built-in picture's name in an "iconUrl": its last "/" segment up to the first ".".
    static std::string PictureName(const std::string& iconUrl);
    // The six stats' texts, atk to hp, and the stats row's x for the longest of them.
    static std::array<std::string, 6> StatTexts(const nlohmann::ordered_json& offer);
    static float StatsX(const std::array<std::string, 6>& stats);
    // "le/hours Hour" of config.farm.
    static std::string LeText(const nlohmann::ordered_json& offer);

    std::string typeName() const override { return "UIItemPlant"; }

protected:
    void Awake() override;

private:
    void OpenBox();
    void Download(const std::string& url);
};
