/*
 * Answers the taps of the bottom bar: unfolds and folds the settings list, and opens weather,
 * world tree and shop through the UI root. Both directions of the fold stop the running tweens
 * first, so either can interrupt the other. Weather and world tree take two steps: a request goes
 * out, and its callback shows the panel only if the reply opens. The root is looked up at each use
 * and may be absent, in which case no panel opens.
 */
#include "core/ui/UIBottoms.h"

#include "core/net/Config.h"
#include "core/net/FarmingServices.h"
#include "core/net/ReplyEnvelope.h"
#include "core/net/RequestFeedback.h"
#include "core/net/ResClient.h"
#include "core/startup/UIMain.h"
#include "core/ui/UINotice.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/weather/UIWeather.h"
#include "farm/worldtree/UIScreenWorldTree.h"

namespace Tweens = engine::Tweens;
using engine::Ease;

void UIBottoms::Awake() {
    // A group set by hand wins; otherwise the box's own is taken, before the wiring check below
    // asks for it.
    if (rectBoxItem && !cvGroupBoxItem)
        cvGroupBoxItem = rectBoxItem->gameObject().GetComponent<engine::ui::CanvasGroup>();
    engine::Wiring(*this)
        .Need("rectImgSetting", rectImgSetting)
        .Need("rectBoxItem", rectBoxItem)
        .Need("cvGroupBoxItem", cvGroupBoxItem);
}

// The object switched on and off is the box's grandparent, so moving the box to another depth
// changes what gets hidden. Null when either level is missing.
engine::GameObject* UIBottoms::Holder() const {
    if (!rectBoxItem) return nullptr;
    auto* parent = rectBoxItem->gameObject().parent();
    return parent ? parent->parent() : nullptr;
}

void UIBottoms::StopMotion() {
    if (rectBoxItem) Tweens::KillTarget(*rectBoxItem);
    if (cvGroupBoxItem) Tweens::KillTarget(*cvGroupBoxItem);
    if (rectImgSetting) {
        Tweens::KillTarget(*rectImgSetting);
        Tweens::KillTarget(rectImgSetting->gameObject());
    }
}

void UIBottoms::OnBtnSetting() {
    if (isShowSetting)
        Hide();
    else
        Show();
}

void UIBottoms::Show() {
    // The flag flips even when the box or group is missing, so the next tap on the setting button
    // still takes the other branch.
    isShowSetting = true;
    StopMotion();
    if (!rectBoxItem || !cvGroupBoxItem) return;
    cvGroupBoxItem->setAlpha(0);
    // Unfolding starts from height 0 even if a fold was cut short halfway; the width is carried
    // over unchanged.
    rectBoxItem->setSizeDelta({rectBoxItem->sizeDelta().x, 0});
    if (auto* holder = Holder()) holder->SetActive(true);
    Tweens::SizeDelta(*rectBoxItem, {rectBoxItem->sizeDelta().x, kUnfoldedHeight}, kUnfoldSeconds)
        .SetEase(Ease::OutCubic);
    Tweens::Fade(*cvGroupBoxItem, 1, kFadeInSeconds).SetEase(Ease::Linear);
}

void UIBottoms::Hide() {
    isShowSetting = false;
    StopMotion();
    if (!rectBoxItem || !cvGroupBoxItem) return;
    Tweens::SizeDelta(*rectBoxItem, {rectBoxItem->sizeDelta().x, 0}, kFoldSeconds)
        .SetEase(Ease::OutCirc);
    Tweens::Fade(*cvGroupBoxItem, 0, kFoldSeconds)
        .SetEase(Ease::OutCirc)
        .OnComplete(engine::WhileAlive(*this, [](UIBottoms& bar) {
            // The holder goes off only once the fade ends, so the fold stays visible. A Show in
            // between kills the fade through StopMotion, and the holder stays on.
            if (auto* holder = bar.Holder()) holder->SetActive(false);
        }));
}

void UIBottoms::OnBtnShowWeather() {
    Hide();
    auto* root = UIMain::Instance.get();
    // The button is a toggle: with the weather panel open it closes it and sends no request.
    if (root && root->uiWeather && root->uiWeather->isShow) {
        root->uiWeather->Hide();
        return;
    }
    // The reply may come after the bar is gone; WhileAlive then drops the callback.
    FarmingServices::RequestWeather(engine::WhileAlive(*this, &UIBottoms::LoadWeatherToday),
                                    nullptr);
    // The weather loads without the overlay the request showed.
    if (auto* feedback = RequestFeedback::Current()) feedback->HideRequestOverlay();
}

void UIBottoms::LoadWeatherToday(const std::string& data) {
    auto opened = ReplyEnvelope::Open(data, OnFailure::ErrorToast);
    if (!opened) return;
    auto* root = UIMain::Instance.get();
    if (root && root->uiWeather) root->uiWeather->Show(opened->reply);
}

void UIBottoms::HideWeather() {
    auto* root = UIMain::Instance.get();
    if (root && root->uiWeather) root->uiWeather->Hide();
}

void UIBottoms::ShowButtons() {
    HideWeather();
}

void UIBottoms::OnBtnShowWorldTree() {
    ResClient::Instance().GetRequest(
        Config::LINK_API + Config::WORLDTREE_DATAS, nullptr,
        engine::WhileAlive(*this, &UIBottoms::LoadWorldTreeDataSucces));
}

void UIBottoms::LoadWorldTreeDataSucces(const std::string& data) {
    // Opened only to check the reply and report a failure: the world tree screen is given the raw
    // text, while the weather panel gets the opened reply.
    if (!ReplyEnvelope::Open(data, OnFailure::ErrorToast)) return;
    auto* root = UIMain::Instance.get();
    if (root && root->uiScreenWorldTree) root->uiScreenWorldTree->Show(data);
}

void UIBottoms::OnBtnShowAssets() {
    // The assets screen joins the UI root with the planting screens.
    engine::Log::Info("assets screen not installed");
}

void UIBottoms::OnBtnShowShopTools() {
    if (auto* root = UIMain::Instance.get()) root->ShowShopTool();
}

void UIBottoms::OnBtnCommingSoon() {
    auto* root = UIMain::Instance.get();
    // The toast is optional: without a root or a toast the tap shows nothing.
    if (root && root->uiToast)
        root->uiToast->Show(kComingSoonTitle, kComingSoon, UINotice::TypeNotice::Info);
}

void UIBottoms::OnBtnClaimWater() {}
