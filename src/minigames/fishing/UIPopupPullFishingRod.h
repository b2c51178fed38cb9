#pragma once
// The pull game. A fish swims up and down a vertical track; the player keeps the box on it: the
// box is a physics body that falls under gravity and is pushed up while the pull button is held.
// The bar starts half full, is frozen for the first second, then fills while the whole fish is
// inside the box and empties while it is not, at the same rate both ways. Full lands the fish,
// empty loses it (with isCheckResult; without, the bar only clamps).
//
// The box image (imgPush, sized by the fishing level's push height) and the box rectangle
// (rectPull, sized by each pull's box height, whose corners the inside test uses) are two
// rectangles, so both sizes keep their effect.
#include <functional>

#include "core/ui/UIBasePopup.h"
#include "engine/base/Random.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/fishing/FishMoveType.h"

class FishingPullBox;
class IFishMove;

class UIPopupPullFishingRod : public UIBasePopup {
public:
    static constexpr engine::Color kInside = engine::Color::FromBytes(61, 193, 12);
    static constexpr engine::Color kOutside = engine::Color::FromBytes(255, 49, 6);
    static constexpr float kFreezeSeconds = 1;

    float mass = 0.6f;
    float gravity = 0.5f;
    float linearDrag = 0.1f;
    float addForce = 8;
    float bounce = 0.4f;
    bool isCheckResult = true;
    FishMoveType fishMoveType = FishMoveType::Dart;
    int difficult = 0;
    int boxScreen = 0;
    float progressUp = 0.15f;
    float progressDown = 0.15f;
    engine::Ref<engine::ui::Image> imgProcess;
    engine::Ref<engine::ui::Image> imgPush;
    engine::Ref<engine::ui::RectTransform> rectFish;
    engine::Ref<engine::ui::RectTransform> rectPull;
    engine::Ref<engine::ui::RectTransform> rectParentPull;
    engine::Ref<FishingPullBox> push;
    float speedProcessUp = 0.15f;
    float speedProcessDown = 0.15f;
    float ratioProcess = 0;
    bool isValidate = false;
    bool isPulling = false;
    bool isFinish = false;
    bool isBeginGame = false;
    // The pull's draws (strategy, difficulty, fish moves); the shared one unless a test seeds.
    engine::Random* random = &engine::Random::Shared();

    // Properties: writing one reaches the body, the fish or the box.
    float Mass() const { return mass; }
    void Mass(float value);
    float Gravity() const { return gravity; }
    void Gravity(float value);
    float LinearDrag() const { return linearDrag; }
    void LinearDrag(float value);
    float AddForce() const { return addForce; }
    void AddForce(float value) { addForce = value; }
    float Bounce() const { return bounce; }
    void Bounce(float value);
    bool IsCheckResult() const { return isCheckResult; }
    void IsCheckResult(bool value) { isCheckResult = value; }
    FishMoveType FishMove() const { return fishMoveType; }
    // Restarts the fish with the strategy.
    void FishMove(FishMoveType value);
    int Difficult() const { return difficult; }
    // Also the current strategy's, from its next move.
    void Difficult(int value);
    int BoxScreen() const { return boxScreen; }
    // Capped at the track's height; the box goes to the middle, at rest, with that height.
    void BoxScreen(int value);
    float ProgressUp() const { return progressUp; }
    void ProgressUp(float value);
    float ProgressDown() const { return progressDown; }
    void ProgressDown(float value);

    // Opens a pull with the checkpoint's tuning and one of its difficulties.
    void Show() override;
    void Hide() override;
    // The pull button's press and release.
    void BeginPull();
    void EndPull();
    // The box image's and the collider's height (the fishing level's push height).
    void SetPushHeight(float height);
    // Ends the pull and tells the game.
    void CompleteFishing(bool isSuccess);

    // Whether the fish lies wholly inside the box, by their world corners (x not tested).
    static bool Inside(const engine::ui::RectTransform& fish, const engine::ui::RectTransform& box);
    IFishMove* fishMove() const;

    std::string typeName() const override { return "UIPopupPullFishingRod"; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Begin() { isBeginGame = true; }
    engine::Tween begin_;
};
