#pragma once
// The planting screens on the UI root: the slot chooser (uiScreenChoseLand) and the three copies
// of the planting and assets screen (uiScreenCreateFarm, uiScreenAssets, uiScreenAddPlant). With
// the "dev-tools" setting the board also gets a developer button that opens the create-farm copy,
// which no other control reaches.
#include "engine/scene/GameObject.h"

class UIMain;

namespace PlantingInstaller {

void Install(UIMain& root, engine::GameObject& canvas);

}  // namespace PlantingInstaller
