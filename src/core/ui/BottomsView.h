#pragma once
// The bottom bar built in code the way a scene editor would lay it out: the menu button in the
// bottom-right corner and, above it, the folding panel of five buttons (weather, world tree,
// assets, shop, and quests, which are coming soon). Built folded and off: the farm board turns it
// on when it shows.
#include "engine/scene/GameObject.h"

class UIBottoms;

namespace BottomsView {

// Sprites of the bar (paths under assets/, without extension).
inline constexpr const char* kMenu = "ui/bar/menu";
inline constexpr const char* kPanel = "ui/bar/panel";
inline constexpr const char* kWeather = "ui/bar/weather";
inline constexpr const char* kWorldTree = "ui/bar/world_tree";
inline constexpr const char* kAssets = "ui/bar/assets";
inline constexpr const char* kShop = "ui/bar/shop";
inline constexpr const char* kQuests = "ui/bar/quests";

UIBottoms& BuildBottoms(engine::GameObject& canvas);

}  // namespace BottomsView
