#include "core/startup/LoginScene.h"

#include "core/resources/ResourcesController.h"
#include "core/startup/UIMain.h"
#include "core/startup/UIScreenWelcome.h"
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
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine::ui;
using engine::GameObject;

namespace {

constexpr const char* kMusicClip = "Music_main_loop";

// The services the start scene places; a reloaded scene's copies destroy themselves as they
// wake, so the first ones keep serving.
void PlaceServices() {
    GameObject& sound = GameObject::Create("SoundController");
    sound.SetActive(false);
    auto& controller = sound.AddComponent<SoundController>();
    controller.clips = SoundController::DefaultClips();
    controller.musicClip = engine::Audio::Device().LoadClip(kMusicClip);
    sound.SetActive(true);

    GameObject::Create("HapticsController").AddComponent<HapticsController>();
    GameObject::Create("ResourcesController").AddComponent<ResourcesController>();
}

UIScreenWelcome& BuildWelcome(GameObject& canvas) {
    using namespace AppViews;
    GameObject& screen = Stretch(canvas, "UIScreenWelcome");
    screen.SetActive(false);

    GameObject& logo = Place(screen, "Logo", 340, 250, 400, 400);
    AddSprite(logo, AppLook::kLogo).raycastTarget = false;
    GameObject& name = Place(screen, "Name", 0, 660, 1080, 150);
    AddLabel(name, "Tessel", 120, AppLook::kLeafDark, TextAnchor::MiddleCenter, true);
    GameObject& motto = Place(screen, "Motto", 90, 810, 900, 80);
    AddLabel(motto, "A little farm that grows with you", AppLook::kBodySize, AppLook::kInk,
             TextAnchor::MiddleCenter);

    Button& gear = MakeIconButton(screen, "BtnSetting", 920, 60, 120, AppLook::kIconGear);
    Button& open =
        MakeButton(screen, "BtnOpenSetting", 330, 1040, 420, 130, ButtonStyle::Orange, "Settings");

    auto& welcome = screen.AddComponent<UIScreenWelcome>();
    welcome.btnSetting = &gear;
    engine::Ref<UIScreenWelcome> self(&welcome);
    auto openSettings = [self] {
        if (self) self->OnBtnSetting();
    };
    gear.onClick.AddListener(openSettings);
    open.onClick.AddListener(openSettings);
    return welcome;
}

}  // namespace

UIMain& BuildLoginScene() {
    PlaceServices();

    GameObject& canvas = CreateUiObject("UIMain");
    canvas.SetActive(false);
    canvas.AddComponent<Canvas>();
    CanvasScalerSettings scaling;
    scaling.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaling.referenceResolution = AppLook::kReferenceResolution;
    scaling.matchWidthOrHeight = 0.5f;
    canvas.AddComponent<CanvasScaler>().SetSettings(scaling);

    GameObject& background = AppViews::Stretch(canvas, "BgSeason");
    auto& bg = AppViews::AddSprite(background, AppLook::kBackground);
    bg.preserveAspect = false;

    UIScreenWelcome& welcome = BuildWelcome(canvas);
    UINotify& notify = AppViews::BuildNotify(canvas);
    UINotifyConfirm& confirm = AppViews::BuildNotifyConfirm(canvas);
    UIPopupSetting& setting = AppViews::BuildPopupSetting(canvas);
    UINotice& toast = AppViews::BuildNotice(canvas);
    GameObject& loading = AppViews::BuildLoadingOverlay(canvas);

    auto& root = canvas.AddComponent<UIMain>();
    root.bgSeason = &bg;
    root.loading = &loading;
    root.uiToast = &toast;
    root.uiScreenLogin = &welcome;
    root.uiNotifyConfirm = &confirm;
    root.uiNotify = &notify;
    root.uiPopupSetting = &setting;
    canvas.SetActive(true);
    return root;
}
