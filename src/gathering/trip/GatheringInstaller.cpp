/*
 * Wires the gathering screens onto the UI root. The popup is built first because the entry screen
 * and the farm board's button are both handed a reference to it.
 */
#include "gathering/trip/GatheringInstaller.h"

#include "core/startup/UIMain.h"
#include "engine/base/Log.h"
#include "farm/board/UIScreenFarm.h"
#include "gathering/trip/launcher/UIPopupInfoMiniGame.h"
#include "gathering/trip/launcher/UIScreenGathering.h"
#include "gathering/trip/views/GatheringEntryViews.h"

namespace GatheringInstaller {

UIScreenGathering& Install(UIMain& root, engine::GameObject& canvas) {
    auto& launcher = GatheringEntryViews::BuildPopupInfoMiniGame(canvas);
    auto& screen = GatheringEntryViews::BuildScreenGathering(canvas, launcher);
    // The popup opens over the screen.
    launcher.gameObject().SetAsLastSibling();
    // Without a farm board only the button is left out; the screen is still registered on the root
    // and returned.
    if (root.uiScreenFarm)
        GatheringEntryViews::BuildGatheringButton(root.uiScreenFarm->gameObject(), launcher);
    else
        engine::Log::Error("GatheringInstaller: no farm board to put the gathering button on");
    root.uiScreenGathering = &screen;
    return screen;
}

}  // namespace GatheringInstaller
