/*
 * Runs one pull from Show to CompleteFishing. Show resets the state, loads the tuning, starts the
 * fish and sets a timer whose Begin lets the bar move. FixedUpdate copies the body's height to the
 * box rectangle, applies the held button's force, tests the fish against the box and moves
 * ratioProcess; at either end it calls CompleteFishing, which tells the game and hides the popup.
 * Setters such as Mass and BoxScreen keep the value and also pass it to the body, fish or box, so
 * the tuning panel can use them mid-pull.
 */
#include "minigames/fishing/UIPopupPullFishingRod.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WhileAlive.h"
#include "engine/scene/Wiring.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/fishing/BuilderFishMove.h"
#include "minigames/fishing/ConfigFishing.h"
#include "minigames/fishing/FishingGameLink.h"
#include "minigames/fishing/FishingPullBox.h"
#include "minigames/fishing/IFishMove.h"

void UIPopupPullFishingRod::Awake() {
    UIBasePopup::Awake();
    engine::Wiring(*this)
        .Need("imgProcess", imgProcess)
        .Need("imgPush", imgPush)
        .Need("rectFish", rectFish)
        .Need("rectPull", rectPull)
        .Need("rectParentPull", rectParentPull)
        .Need("push", push);
    if (push && rectParentPull) push->Build(rectParentPull->rect().height);
}

void UIPopupPullFishingRod::Mass(float value) {
    mass = value;
    if (push) push->SetMass(value);
}

void UIPopupPullFishingRod::Gravity(float value) {
    gravity = value;
    if (push) push->SetGravityScale(value);
}

void UIPopupPullFishingRod::LinearDrag(float value) {
    linearDrag = value;
    if (push) push->SetLinearDrag(value);
}

void UIPopupPullFishingRod::Bounce(float value) {
    bounce = value;
    if (push) push->SetBounce(value);
}

IFishMove* UIPopupPullFishingRod::fishMove() const {
    return rectFish ? rectFish->gameObject().GetComponent<IFishMove>() : nullptr;
}

void UIPopupPullFishingRod::FishMove(FishMoveType value) {
    fishMoveType = value;
    if (rectFish && rectParentPull)
        BuilderFishMove::Run(rectFish->gameObject(), value, difficult, *rectParentPull, *random);
}

void UIPopupPullFishingRod::Difficult(int value) {
    difficult = value;
    if (auto* move = fishMove()) move->difficult = value;
}

void UIPopupPullFishingRod::BoxScreen(int value) {
    float track = rectParentPull ? rectParentPull->rect().height : float(value);
    // The cut to a whole number cannot pass the track's height: 500 on a track of 399.5 gives 399.
    // Without a track the value is not capped.
    boxScreen = int(std::trunc(std::min(float(value), track)));
    if (!rectPull) return;
    rectPull->setAnchoredPosition({rectPull->anchoredPosition().x, 0});
    rectPull->setSizeDelta({rectPull->sizeDelta().x, float(boxScreen)});
    if (push) {
        push->PlaceAt(0);
        push->SetSize({FishingPullBox::kWidth, float(boxScreen)});
    }
}

void UIPopupPullFishingRod::ProgressUp(float value) {
    progressUp = value;
    speedProcessUp = value;
}

void UIPopupPullFishingRod::ProgressDown(float value) {
    progressDown = value;
    speedProcessDown = value;
}

// BoxScreen writes the collider's height too, so the later call decides it; the image's height
// changes here and not there.
void UIPopupPullFishingRod::SetPushHeight(float height) {
    if (imgPush) {
        auto& image = engine::ui::Rt(imgPush->gameObject());
        image.setSizeDelta({image.sizeDelta().x, height});
    }
    if (push) push->SetSize({push->size().x, height});
}

void UIPopupPullFishingRod::Show() {
    ratioProcess = 0.5f;
    if (imgProcess) imgProcess->setFillAmount(ratioProcess);
    isFinish = false;
    isPulling = false;
    if (push) push->PlaceAt(0);
    for (auto* rect : {rectFish.get(), rectPull.get()}) {
        if (rect) rect->setAnchoredPosition({rect->anchoredPosition().x, 0});
    }
    isValidate = false;
    UIBasePopup::Show();

    auto strategy = FishMoveType(random->Range(0, kFishMoveTypeCount));
    Mass(ConfigFishing::Mass);
    addForce = ConfigFishing::Force;
    Gravity(ConfigFishing::Gravity);
    BoxScreen(ConfigFishing::BoxScreen);
    speedProcessDown = progressDown = ConfigFishing::ProgressDown;
    speedProcessUp = progressUp = ConfigFishing::ProgressUp;
    // A reference, so the erase below shrinks the shared list and an entry is drawn once: from 30,
    // 50, 70 the index 1 gives 50 and leaves 30 and 70.
    auto& list = ConfigFishing::ListFishDifficult;
    if (list.empty()) {
        engine::Log::Warning("No fish difficulty left: the pull keeps " +
                             std::to_string(difficult));
    } else {
        auto index = random->Below(list.size());
        difficult = list[index];
        list.erase(list.begin() + std::ptrdiff_t(index));
    }
    // Comes after the draw above, so that the fish starts with the new difficulty and not the last
    // pull's.
    FishMove(strategy);

    isBeginGame = false;
    // A timer left from an earlier opening would end this pull's freeze too soon.
    begin_.Kill();
    begin_ = engine::Tweens::DelayedCall(
                 kFreezeSeconds, engine::WhileAlive(*this, &UIPopupPullFishingRod::Begin), false)
                 .SetTarget(*this);
}

void UIPopupPullFishingRod::Hide() {
    begin_.Kill();
    isPulling = false;
    UIBasePopup::Hide();
}

void UIPopupPullFishingRod::BeginPull() {
    engine::Log::Info("BeginPull");
    isPulling = true;
}

void UIPopupPullFishingRod::EndPull() {
    isPulling = false;
}

bool UIPopupPullFishingRod::Inside(const engine::ui::RectTransform& fish,
                                   const engine::ui::RectTransform& box) {
    auto f = fish.GetWorldCorners();
    auto b = box.GetWorldCorners();
    // Corners 0 and 2 are opposite, and min and max keep the order right for a flipped rectangle.
    // Touching edges count: a box from -75 to 75 holds a fish from 35 to 75 but not one from 36 to
    // 76.
    float fishBottom = std::min(f[0].y, f[2].y), fishTop = std::max(f[0].y, f[2].y);
    float boxBottom = std::min(b[0].y, b[2].y), boxTop = std::max(b[0].y, b[2].y);
    return fishBottom >= boxBottom && fishTop <= boxTop;
}

void UIPopupPullFishingRod::FixedUpdate() {
    if (isFinish || !isShow) return;
    if (push && rectPull) {
        // The body stepped since the last call: the box rectangle follows it.
        rectPull->setAnchoredPosition({rectPull->anchoredPosition().x, push->y()});
        if (isPulling) push->AddForce(addForce);
    }
    if (rectFish && rectPull) isValidate = Inside(*rectFish, *rectPull);
    if (imgPush) imgPush->setColor(isValidate ? kInside : kOutside);
    // During the freeze the box, the fish and the colour already work; only the bar waits.
    if (!isBeginGame) return;

    // At a rate of 0.15 and a step of 0.02 seconds the bar moves 0.003 per call, so from half it
    // needs about 3.3 seconds to reach either end.
    float step = engine::Time::fixedDeltaTime();
    // The fall uses the rise rate: the row's fall rate is held, not applied.
    ratioProcess += (isValidate ? 1 : -1) * step * speedProcessUp;
    if (ratioProcess >= 1) {
        ratioProcess = 1;
        if (isCheckResult) CompleteFishing(true);
    } else if (ratioProcess <= 0) {
        ratioProcess = 0;
        if (isCheckResult) CompleteFishing(false);
    }
    if (imgProcess) imgProcess->setFillAmount(ratioProcess);
}

void UIPopupPullFishingRod::CompleteFishing(bool isSuccess) {
    if (isFinish) return;
    // Set before the game is told, so a call back into this method returns at once and the result
    // is reported once per pull.
    isFinish = true;
    if (rectFish) engine::Tweens::KillTarget(*rectFish);
    if (auto* game = FishingGameLink::Current()) game->CompleteFishing(isSuccess);
    Hide();
}
