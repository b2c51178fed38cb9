/*
 * Drives the gathering entry screen: enabling it replays the entrance of header and panel, showing
 * it restarts the balance text, and its controls lead to the settings, the route map, the launcher
 * popup or back to the farm board. The entrance tweens all carry this screen's tag, so one kill
 * stops them together.
 */
#include "gathering/trip/launcher/UIScreenGathering.h"

#include "core/effects/TweenTextExtension.h"
#include "core/player/UserModel.h"
#include "core/startup/UIMain.h"
#include "core/ui/UIPopupSetting.h"
#include "engine/core/Engine.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "gathering/trip/RouteMapScene.h"
#include "gathering/trip/launcher/UIPopupInfoMiniGame.h"

namespace Tweens = engine::Tweens;
using engine::Ease;

// Kept as text because the popup prints it and ParseInt reads it. Game 1 is the "Gathering" scene;
// the game rates add up to 100 (30 + 40 + 30), and the event rates stand outside that sum.
MiniGameData::Settings UIScreenGathering::DefaultLauncherSettings() {
    return {{"minigameFirst", "1"}, {"ratioFishing", "30"},     {"ratioGathering", "40"},
            {"ratioMining", "30"},  {"ratioEventMonster", "5"}, {"ratioEventBad", "10"}};
}

void UIScreenGathering::Awake() {
    engine::Wiring(*this)
        .Need("txtLe", txtLe)
        .Need("rectComingSoon", rectComingSoon)
        .Need("cvComingSoon", cvComingSoon)
        .Need("rectHeader", rectHeader)
        .Need("cvGroupHeader", cvGroupHeader)
        .Need("uiPopupInfo", uiPopupInfo);
}

void UIScreenGathering::Show() {
    UIBaseScreen::Show();
    if (!txtLe) return;
    txtLe->setText("0");
    TweenTextExtension::DOTextDot(*txtLe, Dravik::Tessel::UserModel::Instance().UserLE(),
                                  kCountSeconds);
}

void UIScreenGathering::OnEnable() {
    const engine::TweenId tag(this);
    // An entrance still running from an earlier enable would otherwise fight the new one over the
    // same properties.
    engine::Tweens::Kill(tag);
    if (rectHeader && cvGroupHeader) {
        cvGroupHeader->setAlpha(0);
        // Only y is moved, from 300 to its resting 0; x is kept.
        rectHeader->setAnchoredPosition({rectHeader->anchoredPosition().x, 300});
        Tweens::Fade(*cvGroupHeader, 1, 0.3f).SetEase(Ease::OutCirc).SetId(tag);
        Tweens::AnchorPosY(*rectHeader, 0, 0.3f).SetEase(Ease::OutCirc).SetId(tag);
    }
    if (rectComingSoon && cvComingSoon) {
        // Scale, position and alpha share the same 0.35 s and ease, so the panel grows, drops and
        // fades in as one.
        rectComingSoon->setLocalScale({0, 0, 0});
        rectComingSoon->setAnchoredPosition({0, 400});
        cvComingSoon->setAlpha(0);
        Tweens::Scale(*rectComingSoon, {1, 1, 1}, 0.35f).SetEase(Ease::OutQuad).SetId(tag);
        Tweens::AnchorPosY(*rectComingSoon, 0, 0.35f).SetEase(Ease::OutQuad).SetId(tag);
        Tweens::Fade(*cvComingSoon, 1, 0.35f).SetEase(Ease::OutQuad).SetId(tag);
    }
}

void UIScreenGathering::Hide() {
    UIBaseScreen::Hide();
    if (auto* root = UIMain::Instance.get()) root->ShowFarmBoard(false);
}

void UIScreenGathering::OnBtnSetting() {
    auto* root = UIMain::Instance.get();
    if (root && root->uiPopupSetting) root->uiPopupSetting->Show();
}

void UIScreenGathering::OnBtnTrip() {
    engine::Engine::Current().scenes().LoadScene(Dravik::Tessel::kRouteMapScene);
}

void UIScreenGathering::OnBtnMiniGames() {
    if (uiPopupInfo) uiPopupInfo->Show(launcherSettings);
}
