#pragma once
// The gathering adventure's screens on the UI root: the entry screen (uiScreenGathering), the
// launcher's popup, and the gathering button on the farm board (installed before this). The
// scene builder calls this once, where the screens sit in the draw order.
#include "engine/scene/GameObject.h"

class UIMain;
class UIScreenGathering;

namespace GatheringInstaller {

UIScreenGathering& Install(UIMain& root, engine::GameObject& canvas);

}  // namespace GatheringInstaller
