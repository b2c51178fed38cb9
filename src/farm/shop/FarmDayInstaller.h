#pragma once
// The rest of the farm's day on the UI root: the world tree and the shop (screens), the bottom
// bar over them, and their popups with the weather and the sun box. The scene builder calls
// Install once, after the farm board: screens first, so the bar and the popups draw over them.
#include "engine/scene/GameObject.h"

class UIMain;

namespace FarmDayInstaller {

void Install(UIMain& root, engine::GameObject& canvas);

}  // namespace FarmDayInstaller
