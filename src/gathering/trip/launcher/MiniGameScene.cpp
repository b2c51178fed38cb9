/*
 * Builds the launcher's canvas and its controller, and wires the home button to that controller
 * before setting the canvas active; the caller gets the controller back.
 */
#include "gathering/trip/launcher/MiniGameScene.h"

#include "core/ui/views/AppViews.h"
#include "gathering/trip/launcher/MiniGameController.h"
#include "gathering/trip/views/GatheringEntryViews.h"

MiniGameController& BuildMiniGameScene() {
    engine::GameObject& canvas = AppViews::BuildAppCanvas("MiniGameUI");
    auto& controller =
        engine::GameObject::Create("MiniGameController").AddComponent<MiniGameController>();
    GatheringEntryViews::BuildLauncherCanvas(canvas, controller);
    canvas.SetActive(true);
    return controller;
}
