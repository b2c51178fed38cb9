/*
 * Creates the planting screens under the canvas and stores them in the UI root's fields. One
 * builder makes three separate screens that differ in the asset type and the object name passed to
 * it.
 */
#include "farm/planting/PlantingInstaller.h"

#include "core/startup/UIMain.h"
#include "core/ui/views/UiParts.h"
#include "engine/base/Settings.h"
#include "engine/scene/WhileAlive.h"
#include "farm/board/UIScreenFarm.h"
#include "farm/planting/PlantingViews.h"
#include "farm/planting/UIScreenChoseLand.h"
#include "farm/planting/UIScreenCreateFarm.h"

namespace PlantingInstaller {

void Install(UIMain& root, engine::GameObject& canvas) {
    root.uiScreenChoseLand = &PlantingViews::BuildChoseLand(canvas);
    root.uiScreenCreateFarm =
        &PlantingViews::BuildCreateFarm(canvas, TypeItemAsset::SetupFarm, "UIScreenCreateFarm");
    root.uiScreenAssets =
        &PlantingViews::BuildCreateFarm(canvas, TypeItemAsset::Asset, "UIScreenAssets");
    root.uiScreenAddPlant =
        &PlantingViews::BuildCreateFarm(canvas, TypeItemAsset::AddPlant, "UIScreenAddPlant");
    // The board screen must already be set on the root when Install runs; otherwise the developer
    // button is skipped silently, even with the setting on.
    if (root.uiScreenFarm && engine::Settings::Global().GetBool("dev-tools")) {
        auto& button =
            AppViews::MakeButton(root.uiScreenFarm->gameObject(), "DevCreateFarm", 30, 1480, 240,
                                 90, AppViews::ButtonStyle::Grey, "Dev: Create");
        // The listener is tied to the root's lifetime, so a press after the root is gone does not
        // reach it.
        button.onClick.AddListener(
            engine::WhileAlive(root, [](UIMain& main) { main.ShowCreateFarm(""); }));
    }
}

}  // namespace PlantingInstaller
