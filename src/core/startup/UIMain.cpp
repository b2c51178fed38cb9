/*
 * Starts the UI root and gives the rest of the program one place to open screens from. Waking
 * publishes the root and installs the request feedback and current-screen hooks, and starting then
 * shows the login screen. The Show methods forward to whichever screen has been installed and pass
 * over a missing one. The loading overlay and its timed hide share one tween id, and delayed
 * callbacks run as routines of the root.
 */
#include "core/startup/UIMain.h"

#include "core/net/Config.h"
#include "core/net/ResClient.h"
#include "core/ui/CurrentScreen.h"
#include "core/ui/UIBaseScreen.h"
#include "core/ui/UIBottoms.h"
#include "core/ui/UINotice.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "farm/board/UIScreenFarm.h"
#include "farm/planting/UIScreenChoseLand.h"
#include "farm/planting/UIScreenCreateFarm.h"
#include "farm/shop/UIScreenShopTools.h"
#include "gathering/trip/launcher/UIScreenGathering.h"

namespace Tweens = engine::Tweens;

void UIMain::Awake() {
    engine::Time::setTargetFrameRate(kTargetFrameRate);
    engine::Time::setVSyncCount(0);
    Instance = this;
    RequestFeedback::Install(*this, *this);
    CurrentScreen::Install(*this, uiScreenCurrent);
    // What the root shows of every request. The start scene's screens are the builder's to
    // wire (each checks its own fields; the builder's test checks the root's).
    engine::Wiring(*this).Need("loading", loading).Need("uiToast", uiToast);
}

void UIMain::ShowRequestError(const std::string& title, const std::string& message) {
    if (uiToast) uiToast->Show(title, message, UINotice::TypeNotice::Error);
}

void UIMain::Start() {
    if (uiScreenLogin) uiScreenLogin->Show();
}

void UIMain::ShowLoading() {
    // Without this, an earlier timer would cut a later request short: shown at 0 s and again at 8
    // s, the overlay would vanish at 10 s instead of 18 s.
    Tweens::Kill(engine::TweenId(this));
    if (loading) loading->SetActive(true);
    Tweens::DelayedCall(
        kLoadingSafetyHide, [this] { HideLoading(); }, true)
        .SetId(engine::TweenId(this))
        .SetTarget(*this);
}

void UIMain::HideLoading() {
    // There is no count of open requests: one hide ends the overlay however many times it was
    // shown.
    if (loading) loading->SetActive(false);
}

bool UIMain::IsLoading() const {
    return loading && loading->activeSelf();
}

void UIMain::ShowScreenLogin() {
    if (uiScreenLogin) uiScreenLogin->Show();
    if (uiBottoms) {
        uiBottoms->Hide();
        uiBottoms->gameObject().SetActive(false);
    }
}

void UIMain::ShowShopTool() {
    if (uiScreenShopTools) uiScreenShopTools->Show();
}

void UIMain::ShowCaptcha() {
    auto& client = ResClient::Instance();
    client.GetRequest(Config::LINK_API + Config::REGISTER, nullptr,
                      engine::WhileAlive(client, &ResClient::RegisterCaptchaSuccess));
}

void UIMain::RegisterCaptchaSuccess(const std::string&) {}

void UIMain::UpdateCanvas(std::function<void()> callback, float time) {
    StartRoutine(DelayUpdateCanvas(std::move(callback), time));
}

// Both parameters are taken by value, because the routine still needs them after UpdateCanvas has
// returned.
engine::Routine UIMain::DelayUpdateCanvas(std::function<void()> callback, float time) {
    // Only exactly -1 means the next frame; 0 and other values go through WaitSeconds.
    if (time == -1)
        co_await engine::NextFrame();
    else
        co_await engine::WaitSeconds(time);
    if (callback) callback();
}

void UIMain::ShowGathering() {
    if (uiScreenGathering) uiScreenGathering->Show();
}

bool UIMain::ShowFarmBoard(bool fadeIn) {
    if (!uiScreenFarm) return false;
    uiScreenFarm->Show();
    if (fadeIn) uiScreenFarm->ShowAnimation();
    return true;
}

void UIMain::ShowChoseLand() {
    if (uiScreenChoseLand) uiScreenChoseLand->Show();
}

void UIMain::ShowAddPlant(bool isAddPlant, const std::string& landIdChosing,
                          const std::string& farmIdChosing) {
    if (uiScreenAddPlant) uiScreenAddPlant->Show(isAddPlant, landIdChosing, farmIdChosing);
}

void UIMain::ShowCreateFarm(const std::string& landIdChosing) {
    // Takes the same arguments as ShowAddPlant, with isAddPlant false and the land as the only
    // place named.
    if (uiScreenCreateFarm) uiScreenCreateFarm->Show(false, landIdChosing, "");
}
