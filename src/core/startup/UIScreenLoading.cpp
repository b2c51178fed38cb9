/*
 * Plays the intro between admission and the farm board. Show resets the pieces and starts three
 * routines side by side, each with its own delay counted from that moment. FillProgress alone
 * decides the end: it hides the screen and starts the board's fade.
 */
#include "core/startup/UIScreenLoading.h"

#include "core/startup/UIMain.h"
#include "engine/base/Random.h"
#include "engine/scene/Wiring.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/board/UIScreenFarm.h"

using engine::Ease;
namespace Tweens = engine::Tweens;

void UIScreenLoading::Show() {
    // Not the current screen: the farm board is, behind it.
    gameObject().SetActive(true);
    if (auto* root = UIMain::Instance.get()) root->ShowFarmBoard(false);
    if (progress) progress->gameObject().SetActive(false);
    if (logo) logo->gameObject().SetActive(false);
    // A repeated Show would otherwise leave two sets of routines moving the same pieces and
    // filling the bar twice as fast.
    StopAllRoutines();
    StartRoutine(ShowLogo());
    StartRoutine(ShowProgressPanel());
    StartRoutine(FillProgress());
}

void UIScreenLoading::Hide() {
    gameObject().SetActive(false);
}

engine::Routine UIScreenLoading::ShowLogo() {
    if (!logo) co_return;
    logo->setLocalScale({0, 0, 1});
    co_await engine::WaitSeconds(0.5);
    logo->gameObject().SetActive(true);
    Tweens::KillTarget(logo->gameObject());
    Tweens::Scale(*logo, 1.f, 0.3f).SetEase(Ease::OutCirc);
}

engine::Routine UIScreenLoading::ShowProgressPanel() {
    if (!rectProgress) co_return;
    rectProgress->setAnchoredPosition({0, kPanelStartY});
    co_await engine::WaitSeconds(2);
    rectProgress->gameObject().SetActive(true);
    // The bar lives in the panel: it comes with it.
    if (progress) progress->gameObject().SetActive(true);
    Tweens::AnchorPosY(*rectProgress, kPanelShownY, 0.5f).SetEase(Ease::OutCirc);
}

engine::Routine UIScreenLoading::FillProgress() {
    co_await engine::WaitSeconds(2);
    // Range yields 1 to 4 here, so an empty bar takes from 2 s (1 * 0.5 per second) down to 0.5 s
    // (4 * 0.5) to fill.
    const float perSecond =
        speed > 0 ? speed : static_cast<float>(engine::Random::Shared().Range(1, 5)) * 0.5f;
    // Without a bar the loop is skipped, and the screen still hides after the two waits, 2 + 0.4
    // s.
    while (progress && progress->value() < 1) {
        const float step = perSecond * engine::Time::smoothDeltaTime();
        progress->setValue(progress->value() + step);
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(0.4);
    Hide();
    auto* root = UIMain::Instance.get();
    if (root && root->uiScreenFarm) root->uiScreenFarm->ShowAnimation();
}

void UIScreenLoading::Awake() {
    engine::Wiring(*this)
        .Need("logo", logo)
        .Need("rectProgress", rectProgress)
        .Need("progress", progress);
}
