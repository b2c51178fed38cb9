#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "minigames/fishing/BuilderFishMove.h"
#include "minigames/fishing/FishMoveDart.h"
#include "minigames/fishing/FishMoveMixed.h"
#include "minigames/fishing/FishMoveSmooth.h"

namespace {

using namespace engine;

constexpr float kTrack = 600;
constexpr float kFish = 60;
constexpr float kLimit = (kTrack - kFish) / 2;

class FishMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        test.engine();
        track = &GameObject::Create<ui::RectTransform>("Track");
        ui::Rt(*track).setSizeDelta({120, kTrack});
        fish = &GameObject::Create<ui::RectTransform>("Fish", track);
        ui::Rt(*fish).setSizeDelta({80, kFish});
        ui::Rt(*fish).setAnchoredPosition({5, 100});
    }
    float FishY() { return ui::Rt(*fish).anchoredPosition().y; }

    TestEngine test;
    GameObject* track = nullptr;
    GameObject* fish = nullptr;
};

struct MoveCase {
    FishMoveType type;
    float minReach, maxReach;  // |target - y| as parts of d
    float minSpeed, maxSpeed;  // as parts of d
};

// Each strategy's moves, followed over many legs with a seeded generator: targets within its
// reach of the position it left, speeds within its range, every target inside the track.
TEST_F(FishMoveTest, EachStrategyMovesWithinItsRangesAndStaysInTheTrack) {
    const MoveCase cases[] = {
        {FishMoveType::Mixed, 0, 0.2f, 0.5f, 2}, {FishMoveType::Smooth, 1, 1, 2, 2},
        {FishMoveType::Sinker, 1, 1, 2, 2},      {FishMoveType::Floater, 1, 1, 2, 2},
        {FishMoveType::Dart, 0, 0.7f, 2, 4},
    };
    const float d = 150;
    for (const auto& c : cases) {
        SCOPED_TRACE(FishMoveTypeName(c.type));
        Random random(11);
        IFishMove* move = BuilderFishMove::Run(*fish, c.type, int(d), ui::Rt(*track), random);
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(fish->GetComponents<IFishMove>().size(), 1u);  // the previous one is going
        EXPECT_EQ(FishY(), 0);
        EXPECT_EQ(ui::Rt(*fish).anchoredPosition().x, 5);
        EXPECT_FLOAT_EQ(move->Limit(), kLimit);
        int legs = 0;
        float from = 0;
        IFishMove::Move last = move->lastMove();
        for (int frame = 0; frame < 3000 && legs < 40; ++frame) {
            test.Frame();
            const auto& now = move->lastMove();
            if (now.target == last.target && now.speed == last.speed && now.ease == last.ease)
                continue;
            // A new leg started where the last one ended.
            EXPECT_NEAR(FishY(), last.target, 1e-3);
            from = last.target;
            last = now;
            ++legs;
            EXPECT_LE(std::abs(now.target), kLimit);
            float reach = std::abs(now.target - from);
            if (std::abs(now.target) < kLimit) {
                EXPECT_GE(reach, c.minReach * d - 1.001f);
                EXPECT_LE(reach, c.maxReach * d + 1e-3);
            }
            EXPECT_GE(now.speed, c.minSpeed * d - 1e-3);
            EXPECT_LE(now.speed, c.maxSpeed * d + 1e-3);
        }
        EXPECT_GE(legs, 10);
    }
}

TEST_F(FishMoveTest, EasesFollowTheStrategy) {
    Random random(5);
    auto* mixed = BuilderFishMove::Run(*fish, FishMoveType::Mixed, 100, ui::Rt(*track), random);
    EXPECT_EQ(mixed->lastMove().ease, Ease::InSine);
    auto* dart = BuilderFishMove::Run(*fish, FishMoveType::Dart, 100, ui::Rt(*track), random);
    EXPECT_EQ(dart->lastMove().ease, Ease::Linear);
    bool sawLinear = false, sawQuad = false;
    auto* sinker = BuilderFishMove::Run(*fish, FishMoveType::Sinker, 40, ui::Rt(*track), random);
    for (int i = 0; i < 600; ++i) {
        test.Frame();
        float step = sinker->lastMove().target;
        (void)step;
        sawLinear |= sinker->lastMove().ease == Ease::Linear;
        sawQuad |= sinker->lastMove().ease == Ease::OutQuad;
    }
    EXPECT_TRUE(sawLinear);
    EXPECT_TRUE(sawQuad);
    EXPECT_EQ(BuilderFishMove::Run(*fish, FishMoveType(9), 10, ui::Rt(*track), random), nullptr);
    test.Frame();
    EXPECT_TRUE(fish->GetComponents<IFishMove>().empty());
}

// Difficulty 0: no speed, so the fish holds still, choosing again each frame, never NaN.
TEST_F(FishMoveTest, SpeedZeroHoldsTheFishStill) {
    Random random(3);
    for (auto type : {FishMoveType::Mixed, FishMoveType::Smooth, FishMoveType::Dart}) {
        BuilderFishMove::Run(*fish, type, 0, ui::Rt(*track), random);
        for (int i = 0; i < 30; ++i) {
            test.Frame();
            EXPECT_EQ(FishY(), 0);
        }
    }
}

// A smooth fish whose step overshoots the track reaches an end; there the move toward the end
// has no length and ends a frame later (never inside the call that chose it), until the fish
// draws the move back.
TEST_F(FishMoveTest, SmoothAtAnEndChoosesAgainUntilItMovesBack) {
    Random random(8);
    auto* move = BuilderFishMove::Run(*fish, FishMoveType::Smooth, 400, ui::Rt(*track), random);
    int zeroLegs = 0, turns = 0;
    for (int i = 0; i < 1200; ++i) {
        float y = FishY();
        int before = move->moveCount();
        test.Frame();
        EXPECT_LE(move->moveCount() - before, 1);
        EXPECT_LE(std::abs(FishY()), kLimit + 1e-3);
        if (move->moveCount() > before) {
            if (std::abs(y) == kLimit && move->lastMove().target == y) ++zeroLegs;
            if (std::abs(y) == kLimit && move->lastMove().target != y) ++turns;
        }
    }
    EXPECT_GT(zeroLegs, 0);
    EXPECT_GT(turns, 0);
}

}  // namespace
