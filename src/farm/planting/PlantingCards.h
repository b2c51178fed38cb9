#pragma once
// The cards of the planting screens: the slot chooser's place card and the land, plant,
// sunflower and material views the planting and assets screen pools. Each is 490 wide, in the
// farm board's look (a dark panel, white and lavender texts).
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"

class UIItemChoseLand;
class UIItemLandSetup;
class UIItemPlantSetup;
class UIItemSunFlowerSetup;

namespace PlantingCards {

inline constexpr engine::Vec2 kCardSize{490, 560};
inline constexpr engine::Vec2 kPlaceSize{490, 440};
inline constexpr int kElementSlots = 9;

UIItemChoseLand& BuildPlaceCard(engine::GameObject& parent, const std::string& name);
UIItemLandSetup& BuildLandCard(engine::GameObject& parent, const std::string& name);
UIItemPlantSetup& BuildPlantCard(engine::GameObject& parent, const std::string& name);
UIItemSunFlowerSetup& BuildSunflowerCard(engine::GameObject& parent, const std::string& name);
engine::GameObject& BuildMaterialCard(engine::GameObject& parent, const std::string& name);

}  // namespace PlantingCards
