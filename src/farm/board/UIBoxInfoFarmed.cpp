/*
 * Fills the popup from the cached stats and opens or closes it by scaling its box. Show and Hide
 * work on the same tween target, so each stops a running tween before starting its own; closing
 * deactivates the object only once the shrink has ended.
 */
#include "farm/board/UIBoxInfoFarmed.h"

#include "core/foundation/IntegerExtension.h"
#include "core/player/UserModel.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Tweens = engine::Tweens;

void UIBoxInfoFarmed::Awake() {
    engine::Wiring(*this)
        .Need("boxRect", boxRect)
        .Need("txtQbx", txtQbx)
        .Need("txtQbxTotal", txtQbxTotal)
        .Need("txtSeed", txtSeed)
        .Need("txtSeedTotal", txtSeedTotal);
}

void UIBoxInfoFarmed::Show() {
    const auto stats =
        Dravik::Tessel::UserModel::Instance().FarmingStats.value_or(UserFarmingStats{});
    if (txtQbx) txtQbx->setText(IntegerExtension::ToDotNumber(stats.qbxMyFarmed));
    if (txtSeed) txtSeed->setText(IntegerExtension::ToDotNumber(stats.seedsMyFarmed));
    if (txtQbxTotal) {
        txtQbxTotal->setText("Total QBX this farm's year ( 4 weeks ): " +
                             IntegerExtension::ToDotNumber(stats.qbxToFarm));
    }
    if (txtSeedTotal) {
        txtSeedTotal->setText("Total Seeds to farm : " +
                              IntegerExtension::ToDotNumber(stats.seedsMyFarmed));
    }
    // Without a box there is nothing to scale, so the popup just appears at once.
    if (!boxRect) {
        gameObject().SetActive(true);
        return;
    }
    // Zero scale is set before activation, so the box is not seen at full size for a moment.
    boxRect->setLocalScale({0, 0, 1});
    gameObject().SetActive(true);
    // A Hide still running would otherwise reach its end and deactivate the popup that was just
    // reopened.
    Tweens::KillTarget(boxRect->transform());
    Tweens::Scale(boxRect->transform(), engine::Vec3{1, 1, 1}, kDuration)
        .SetEase(engine::Ease::OutCirc);
}

void UIBoxInfoFarmed::Hide() {
    if (!boxRect) {
        gameObject().SetActive(false);
        return;
    }
    Tweens::KillTarget(boxRect->transform());
    Tweens::Scale(boxRect->transform(), engine::Vec3{0, 0, 1}, kDuration)
        .SetEase(engine::Ease::OutCirc)
        .OnComplete(engine::WhileAlive(gameObject(),
                                       [](engine::GameObject& popup) { popup.SetActive(false); }));
}
