/*
 * Builds the start scene in code: first the services on objects of their own, then a single canvas
 * with the UI root and everything it shows. The builders run from back to front: background,
 * subsystem screens, login screens, popups, toast and loading overlay. Their results are then
 * stored in the root's fields, and activating the canvas comes last because waking components may
 * rely on those fields.
 */
#include "core/startup/LoginScene.h"

#include "core/effects/VfxTemplates.h"
#include "core/resources/ResourcesController.h"
#include "core/startup/QRDecodeTest.h"
#include "core/startup/UIMain.h"
#include "core/startup/UIMaintain.h"
#include "core/startup/UIPopupPictures.h"
#include "core/startup/UIScreenLoading.h"
#include "core/startup/UIScreenLogin.h"
#include "core/startup/views/LoginViews.h"
#include "core/ui/CanvasHelper.h"
#include "core/ui/HapticsController.h"
#include "core/ui/SoundController.h"
#include "core/ui/UINotice.h"
#include "core/ui/UINotify.h"
#include "core/ui/UINotifyConfirm.h"
#include "core/ui/UIPopupSetting.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"
#include "engine/audio/Audio.h"
#include "engine/base/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "farm/board/FarmBoardInstaller.h"
#include "farm/planting/PlantingInstaller.h"
#include "farm/market/FarmMarketInstaller.h"
#include "farm/shop/FarmDayInstaller.h"
#include "gathering/trip/GatheringInstaller.h"

using namespace engine::ui;
using engine::GameObject;

namespace {

constexpr const char* kMusicClip = "Music_main_loop";

// The services the start scene places; a reloaded scene's copies destroy themselves as they
// wake, so the first ones keep serving.
void PlaceServices() {
    // Kept inactive while the component is added and its clips are set, so that SoundController
    // wakes with its clips and music already in place. The two services below get no such settings
    // and are created active.
    GameObject& sound = GameObject::Create("SoundController");
    sound.SetActive(false);
    auto& controller = sound.AddComponent<SoundController>();
    controller.clips = SoundController::DefaultClips();
    controller.musicClip = engine::Audio::Device().LoadClip(kMusicClip);
    sound.SetActive(true);

    GameObject::Create("HapticsController").AddComponent<HapticsController>();
    GameObject::Create("ResourcesController").AddComponent<ResourcesController>();
}

}  // namespace

UIMain& BuildLoginScene() {
    PlaceServices();

    GameObject& canvas = AppViews::BuildAppCanvas("UIMain");
    canvas.AddComponent<CanvasHelper>();
    // The root wakes with the canvas, once everything below is built and wired.
    auto& root = canvas.AddComponent<UIMain>();

    GameObject& background = AppViews::Stretch(canvas, "BgSeason");
    auto& bg = AppViews::AddSprite(background, AppLook::kBackground);
    // Lets the background fill the whole stretched area, even if that distorts the picture.
    bg.preserveAspect = false;
    AppViews::AddClouds(background);

    // The farm board's effects (taps, flying LE, water) come from this spawner.
    vfx_templates::BuildVfxSpawner(&canvas);

    // Each subsystem's screens, below the login road's, the popups and the toast.
    FarmBoardInstaller::Install(root, canvas);
    // The installers get the root as well as the canvas. They run before the root's own fields are
    // set further down, so an installer cannot count on `uiToast` or `loading` being there yet.
    PlantingInstaller::Install(root, canvas);
    FarmMarketInstaller::Install(root, canvas);
    FarmDayInstaller::Install(root, canvas);
    GatheringInstaller::Install(root, canvas);

    UIScreenLogin& login = LoginViews::BuildScreenLogin(canvas);
    UIScreenLoading& loadingScreen = LoginViews::BuildScreenLoading(canvas);
    UIMaintain& maintain = LoginViews::BuildMaintain(canvas);
    QRDecodeTest& qrDecode = LoginViews::BuildQrOverlay(canvas);
    // The result is not kept: unlike its neighbours, this popup gets no field on the root here.
    LoginViews::BuildPopupPictures(canvas);
    UINotify& notify = AppViews::BuildNotify(canvas);
    UINotifyConfirm& confirm = AppViews::BuildNotifyConfirm(canvas);
    UIPopupSetting& setting = AppViews::BuildPopupSetting(canvas);
    UINotice& toast = AppViews::BuildNotice(canvas);
    GameObject& loading = AppViews::BuildLoadingOverlay(canvas);
    // Built last, after the loading overlay, and only when the "dev-tools" setting is on.
    if (engine::Settings::Global().GetBool("dev-tools")) AppViews::BuildDevTools(canvas);

    // A new screen that the root must reach is wired here, before the canvas is activated.
    root.bgSeason = &bg;
    root.loading = &loading;
    root.uiToast = &toast;
    root.uiScreenLogin = &login;
    root.uiScreenLoading = &loadingScreen;
    root.uiMaintain = &maintain;
    root.qrDecode = &qrDecode;
    root.uiNotifyConfirm = &confirm;
    root.uiNotify = &notify;
    root.uiPopupSetting = &setting;
    canvas.SetActive(true);
    return root;
}
