#pragma once
// The farm board's screens on the UI root: the board itself (uiScreenFarm), with its tool bar and
// totals popup inside it. The scene builder calls this once, where the board sits in the draw
// order; screens of the farm that come later are installed here too.
#include "engine/scene/GameObject.h"

class UIMain;
class UIScreenFarm;

namespace FarmBoardInstaller {

UIScreenFarm& Install(UIMain& root, engine::GameObject& canvas);

}  // namespace FarmBoardInstaller
