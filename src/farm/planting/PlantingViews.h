#pragma once
// The planting screens built in code the way a scene editor would lay them out: the slot chooser
// with its ten cards, and a copy of the planting and assets screen in a given mode with its tabs,
// list, pager and the templates of its pooled cards. Built inactive; the UI root shows them.
#include <string>

#include "engine/scene/GameObject.h"
#include "farm/planting/TypeItemAsset.h"

class UIScreenChoseLand;
class UIScreenCreateFarm;

namespace PlantingViews {

inline constexpr int kChoseLandCards = 10;

// Sprites of the planting screens (paths under assets/, without extension).
inline constexpr const char* kLandPlot = "planting/land_plot";
inline constexpr const char* kButtonBlack = "planting/button_black";
inline constexpr const char* kIconPlant = "planting/icon_plant";
inline constexpr const char* kIconTree = "planting/icon_tree";
inline constexpr const char* kIconPin = "planting/icon_pin";
inline constexpr const char* kNoHere = "planting/no_here";
inline constexpr const char* kMaterialSoon = "planting/material_soon";
inline constexpr const char* kClaimGift = "planting/claim_gift";

UIScreenChoseLand& BuildChoseLand(engine::GameObject& canvas);
UIScreenCreateFarm& BuildCreateFarm(engine::GameObject& canvas, TypeItemAsset mode,
                                    const std::string& name);

}  // namespace PlantingViews
