#pragma once
// The farm side's way into the adventure, built in code: the gathering entry screen, the
// launcher's information popup, the gathering button on the farm board and the launcher scene's
// own canvas. Screens and popups are built inactive.
#include "engine/scene/GameObject.h"

class MiniGameController;
class UIButtonGatheringfake;
class UIPopupInfoMiniGame;
class UIScreenGathering;

namespace GatheringEntryViews {

UIScreenGathering& BuildScreenGathering(engine::GameObject& canvas, UIPopupInfoMiniGame& launcher);
UIPopupInfoMiniGame& BuildPopupInfoMiniGame(engine::GameObject& canvas);
// The button along the board's bottom edge.
UIButtonGatheringfake& BuildGatheringButton(engine::GameObject& board,
                                            UIPopupInfoMiniGame& launcher);
// The launcher scene's canvas: its title and the control that goes home.
void BuildLauncherCanvas(engine::GameObject& canvas, MiniGameController& controller);

}  // namespace GatheringEntryViews
