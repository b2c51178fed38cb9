#include <gtest/gtest.h>

#include <cmath>

#include "FishingTestScene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/world/BoxCollider.h"
#include "minigames/fishing/ConfigFishing.h"
#include "minigames/fishing/FishingPullBox.h"
#include "minigames/fishing/IFishMove.h"

namespace fishing_test {
namespace {

using engine::ui::RectTransform;

// The tuning of a pull whose box stays where it is put and whose fish holds still.
void StillTuning(int boxHeight) {
    ConfigFishing::Mass = 1;
    ConfigFishing::Gravity = 0;
    ConfigFishing::Force = 8;
    ConfigFishing::ProgressUp = 0.15f;
    ConfigFishing::ProgressDown = 0.4f;
    ConfigFishing::BoxScreen = boxHeight;
    ConfigFishing::ListFishDifficult = {0};
}

float BoxY(FishingScene& scene) {
    return scene.pull->rectPull->anchoredPosition().y;
}

struct ProgressCase {
    int box;       // the row's box height
    bool inside;   // the still fish (64 high) fits
    bool success;  // the verdict
};

// The bar starts half full, stays for 1 s, then moves at the rise rate both ways (the row's fall
// rate is held, not applied): from 0.5 to 1 or 0 takes 0.5 / 0.15 = 3.33 s more.
TEST(PullFishingRodTest, TheBarDecidesTheCatch) {
    for (const ProgressCase& c : {ProgressCase{150, true, true}, ProgressCase{40, false, false}}) {
        SCOPED_TRACE(c.box);
        FishingScene scene(2, false);
        StillTuning(c.box);
        scene.pull->Show();
        scene.app.Frame();
        EXPECT_FLOAT_EQ(scene.pull->ratioProcess, 0.5f);
        EXPECT_FLOAT_EQ(scene.pull->imgProcess->fillAmount(), 0.5f);
        EXPECT_EQ(scene.pull->Difficult(), 0);
        EXPECT_TRUE(ConfigFishing::ListFishDifficult.empty()) << "the pull took its fish";
        EXPECT_FLOAT_EQ(scene.pull->speedProcessDown, 0.4f);
        scene.app.Run(0.9);
        EXPECT_FLOAT_EQ(scene.pull->ratioProcess, 0.5f) << "frozen for the first second";
        EXPECT_EQ(scene.pull->isValidate, c.inside);
        EXPECT_EQ(scene.pull->imgPush->color(),
                  c.inside ? UIPopupPullFishingRod::kInside : UIPopupPullFishingRod::kOutside);
        scene.app.Run(0.1 + 3.2);
        EXPECT_TRUE(scene.game->completes.empty());
        EXPECT_NEAR(scene.pull->ratioProcess, c.inside ? 0.98f : 0.02f, 0.02f);
        scene.app.Run(0.3);
        EXPECT_EQ(scene.game->completes, (std::vector<bool>{c.success}));
        EXPECT_TRUE(scene.pull->isFinish);
        EXPECT_FLOAT_EQ(scene.pull->ratioProcess, c.success ? 1.f : 0.f);
        scene.app.Run(0.5);
        EXPECT_FALSE(scene.pull->gameObject().activeSelf()) << "the popup closed";
    }
}

TEST(PullFishingRodTest, WithoutCheckResultTheBarOnlyClamps) {
    FishingScene scene(2, false);
    StillTuning(150);
    scene.pull->Show();
    scene.pull->IsCheckResult(false);
    scene.app.Run(8);
    EXPECT_FLOAT_EQ(scene.pull->ratioProcess, 1);
    EXPECT_TRUE(scene.game->completes.empty());
    EXPECT_FALSE(scene.pull->isFinish);
}

TEST(PullFishingRodTest, NoDifficultyLeftKeepsTheCurrentOne) {
    FishingScene scene(2, false);
    StillTuning(150);
    ConfigFishing::ListFishDifficult.clear();
    scene.pull->difficult = 37;
    scene.pull->Show();
    EXPECT_EQ(scene.pull->Difficult(), 37);
    EXPECT_TRUE(scene.app.log.Contains("No fish difficulty left"));
    ASSERT_NE(scene.pull->fishMove(), nullptr);
    EXPECT_EQ(scene.pull->fishMove()->difficult, 37);
}

// The inside test by world corners: x is not looked at, touching edges count as inside, half
// outside is outside.
TEST(PullFishingRodTest, InsideTest) {
    struct Case {
        float fishY, fishX;
        bool inside;
    };
    FishingScene scene(2, false);
    StillTuning(150);
    scene.pull->Show();
    scene.app.Frame();
    RectTransform& fish = *scene.pull->rectFish;
    RectTransform& box = *scene.pull->rectPull;
    const float edge = (150 - 64) / 2.f;
    const Case cases[] = {{0, 0, true},   {edge, 0, true}, {-edge, 0, true}, {edge + 1, 0, false},
                          {75, 0, false}, {-75, 0, false}, {0, 400, true},   {300, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fishY);
        fish.setAnchoredPosition({c.fishX, c.fishY});
        box.setAnchoredPosition({0, 0});
        EXPECT_EQ(UIPopupPullFishingRod::Inside(fish, box), c.inside);
    }
}

TEST(PullFishingRodTest, TheBoxHeightIsCappedAtTheTrackAndReachesTheCollider) {
    FishingScene scene(2, false);
    StillTuning(5000);
    scene.pull->Show();
    EXPECT_EQ(scene.pull->BoxScreen(), int(FishingViews::kTrackHeight));
    EXPECT_FLOAT_EQ(scene.pull->rectPull->sizeDelta().y, FishingViews::kTrackHeight);
    scene.pull->BoxScreen(180);
    EXPECT_NEAR(scene.pull->push->size().y, 180, 1e-3);
    EXPECT_NEAR(scene.pull->push->size().x, 102, 1e-3);
    EXPECT_EQ(BoxY(scene), 0);

    // The level's push height sizes the image and the collider; each pull's box height the box
    // rectangle and the collider again, the image keeping the level's height.
    scene.pull->SetPushHeight(210);
    auto& image = engine::ui::Rt(scene.pull->imgPush->gameObject());
    EXPECT_FLOAT_EQ(image.sizeDelta().y, 210);
    EXPECT_NEAR(scene.pull->push->size().y, 210, 1e-3);
    ConfigFishing::BoxScreen = 160;
    scene.pull->Show();
    EXPECT_FLOAT_EQ(image.sizeDelta().y, 210);
    EXPECT_FLOAT_EQ(scene.pull->rectPull->sizeDelta().y, 160);
}

TEST(PullFishingRodTest, PropertyWritesReachTheBody) {
    FishingScene scene(2, false);
    StillTuning(150);
    scene.pull->Show();
    scene.app.Frame();
    engine::Rigidbody2D* body = scene.pull->push->body();
    ASSERT_NE(body, nullptr);
    scene.pull->Mass(2.5f);
    scene.pull->Gravity(0.7f);
    scene.pull->LinearDrag(0.3f);
    scene.pull->Bounce(0.9f);
    EXPECT_FLOAT_EQ(body->mass(), 2.5f);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.7f);
    EXPECT_FLOAT_EQ(body->linearDrag(), 0.3f);
    EXPECT_FLOAT_EQ(body->gameObject().GetComponent<engine::BoxCollider>()->bounciness, 0.9f);
    EXPECT_TRUE(body->fixedRotation());
    // A new strategy restarts the fish; the difficulty reaches the running one.
    scene.pull->FishMove(FishMoveType::Smooth);
    scene.app.Frame();
    EXPECT_EQ(scene.pull->fishMove()->typeName(), "FishMoveSmooth");
    scene.pull->Difficult(120);
    EXPECT_EQ(scene.pull->fishMove()->difficult, 120);
}

// The pull button held with a real finger pushes the box up; released, it falls back and
// bounces on the track's bottom end.
TEST(PullFishingRodTest, HoldingThePullButtonLiftsTheBox) {
    FishingScene scene(2);
    StillTuning(150);
    ConfigFishing::Gravity = 0.5f;
    ConfigFishing::Force = 12;
    scene.pull->Show();
    scene.pull->IsCheckResult(false);  // the pull stays open whatever the bar does
    scene.app.Run(0.4);
    Vec2 button;
    auto* pull =
        engine::ui::UiTestDriver::FindNamed("Canvas/UIPopupPullFishingRod/Box/Content/BtnPull");
    ASSERT_NE(pull, nullptr);
    ASSERT_TRUE(scene.driver.CheckClickable(*pull, &button));
    float start = BoxY(scene);
    scene.driver.Press(button);
    EXPECT_TRUE(scene.pull->isPulling);
    float pressSpeed = scene.pull->push->velocityY();
    scene.app.Run(0.4);
    EXPECT_GT(scene.pull->push->velocityY(), pressSpeed + 200) << "pushed up";
    scene.app.Run(0.6);
    float lifted = BoxY(scene);
    EXPECT_GT(lifted, start + 40);
    EXPECT_GT(scene.pull->push->velocityY(), 0);
    scene.app.Save("pull_popup_held");
    scene.driver.Release(button);
    EXPECT_FALSE(scene.pull->isPulling);
    float releaseSpeed = scene.pull->push->velocityY();
    scene.app.Run(0.2);
    EXPECT_LT(scene.pull->push->velocityY(), releaseSpeed - 60) << "only gravity once released";
    scene.app.Run(4);
    const float floor = -(FishingViews::kTrackHeight - 150) / 2;
    EXPECT_NEAR(BoxY(scene), floor, 6) << "at rest on the bottom end";
    scene.app.Save("pull_popup_released");
}

}  // namespace
}  // namespace fishing_test

namespace fishing_test {
namespace {

// A player's road with real pointer input: tap the water, accept, wait for the real bite, tap
// the rod, and the pull decides: a still fish in a box that holds it is landed, one in a box too
// small for it is lost.
TEST(PullFishingRodTest, FromTheCastToTheVerdict) {
    for (int box : {150, 40}) {
        SCOPED_TRACE(box);
        FishingScene scene(9);
        StillTuning(box);
        scene.Cast(*scene.water[3]);
        ASSERT_TRUE(scene.game->rod);
        for (int i = 0; i < 60 * 40 && !scene.game->rod->animatorRod->IsInState("EatReal"); ++i)
            scene.app.Frame();
        ASSERT_TRUE(scene.game->rod->animatorRod->IsInState("EatReal"));
        scene.driver.Click(scene.RodPoint());
        ASSERT_EQ(scene.game->pulls, (std::vector<bool>{true}));
        EXPECT_TRUE(scene.pull->IsShow());
        scene.app.Run(2);
        if (box == 150) scene.app.Save("pull_popup_inside");
        scene.app.Run(3);
        EXPECT_EQ(scene.game->completes, (std::vector<bool>{box == 150}));
        EXPECT_FALSE(scene.game->isPullFishingRod);
    }
}

}  // namespace
}  // namespace fishing_test
