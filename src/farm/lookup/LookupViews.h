#pragma once
// The land lookup map and its land popup, built in code the way a scene editor would lay them
// out. The screen is built inactive; its grid of cells is made on the first showing.
#include "engine/scene/GameObject.h"

class UIScreenModeThue;

namespace LookupViews {

UIScreenModeThue& BuildLookupMap(engine::GameObject& canvas);

}  // namespace LookupViews
