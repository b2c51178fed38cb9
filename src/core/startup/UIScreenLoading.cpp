#include "core/startup/UIScreenLoading.h"

#include "core/startup/UIMain.h"
#include "core/startup/UIScreenFarmFrame.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "farm/board/UIScreenFarm.h"

using engine::Ease;
namespace Tweens = engine::Tweens;

namespace {

// The placeholder frame stands in only where no farm board was built.
UIScreenFarmFrame* FallbackFrame(UIMain* root) {
    return root && !root->uiScreenFarmBoard ? root->uiScreenFarm.get() : nullptr;
}

}  // namespace

void UIScreenLoading::Show() {
    // Not the current screen: the farm board is, behind it.
    gameObject().SetActive(true);
    auto* root = UIMain::Instance.get();
    if (root && !root->ShowFarmBoard(false)) {
        if (auto* frame = FallbackFrame(root)) frame->Show();
    }
    if (progress) progress->gameObject().SetActive(false);
    if (logo) logo->gameObject().SetActive(false);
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
    const float perSecond =
        speed > 0 ? speed : static_cast<float>(engine::Random::Shared().Range(1, 5)) * 0.5f;
    while (progress && progress->value() < 1) {
        const float step = perSecond * engine::Time::smoothDeltaTime();
        progress->setValue(progress->value() + step);
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(0.4);
    Hide();
    auto* root = UIMain::Instance.get();
    if (!root) co_return;
    if (root->uiScreenFarmBoard) {
        root->uiScreenFarmBoard->ShowAnimation();
    } else if (auto* frame = FallbackFrame(root)) {
        frame->ShowAnimation();
    }
}
