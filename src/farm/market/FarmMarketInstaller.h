#pragma once
// Installs the farm's market side onto the UI root: the board's plant filter popup, the
// marketplace listings, the land lookup map and, behind the "dev-tools" setting, the developer
// entry that opens the screens no farm control opens (the listings, the lookup map and the LE
// market's listing).
#include "engine/scene/GameObject.h"

class UIMain;

namespace FarmMarketInstaller {

void Install(UIMain& root, engine::GameObject& canvas);

}  // namespace FarmMarketInstaller
