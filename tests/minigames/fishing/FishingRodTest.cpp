#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FishingTestScene.h"
#include "core/foundation/EventDispatcher.h"
#include "core/player/UserModel.h"
#include "minigames/fishing/ConfigFishing.h"
#include "minigames/fishing/FishingTexts.h"

namespace fishing_test {
namespace {

// The states a rod plays, each with the seconds it lasted.
struct Span {
    std::string state;
    double seconds;
};

std::vector<Span> Follow(FishingScene& scene, double limit) {
    std::vector<Span> spans;
    double start = scene.app.Now();
    std::string current;
    for (double t = 0; t < limit; t += 1.0 / 60) {
        FishingRod* rod = scene.game->rod.get();
        std::string state = rod ? rod->animatorRod->currentStateName() : "gone";
        if (state != current) {
            if (!spans.empty()) spans.back().seconds = scene.app.Now() - start;
            start = scene.app.Now();
            spans.push_back({state, 0});
            current = state;
            if (state == "gone") break;
        }
        scene.app.Frame();
    }
    return spans;
}

TEST(FishingRodTest, ATapOnWaterAsksOnceWithTheBudgetAndPrice) {
    FishingScene scene;
    ASSERT_GE(scene.water.size(), 4u);
    WaterFishing& cell = *scene.water[2];
    scene.driver.Click(scene.FaceOf(cell));
    scene.driver.Frames(20);
    auto* confirm = scene.screen->uiPopupConfirmFishing.get();
    EXPECT_TRUE(confirm->IsShow());
    EXPECT_EQ(scene.game->asked, 1) << "the release and the click of one tap choose once";
    EXPECT_EQ(confirm->txtNotify->text(),
              "You are still 100LE\nAre you sure you want to use 10 LE for fishing?");
    scene.app.Save("confirm_popup");

    // Closing it another way casts nothing.
    // A tap on another cell while it is open reaches its background, not the water.
    scene.driver.Click(scene.FaceOf(*scene.water[0]));
    scene.driver.Frames(2);
    EXPECT_EQ(scene.game->asked, 1);
    EXPECT_TRUE(scene.driver.ClickNamed("Canvas/UIPopupConfirmFishing/Box/BtnClose"));
    scene.driver.Frames(30);
    EXPECT_FALSE(confirm->IsShow());
    EXPECT_TRUE(scene.game->casts.empty());

    scene.Cast(cell);
    ASSERT_EQ(scene.game->casts.size(), 1u);
    EXPECT_EQ(scene.game->casts[0], cell.GetComponent<engine::IsoTransform>()->isoPosition());
    ASSERT_TRUE(scene.game->rod);
    EXPECT_EQ(scene.game->rod->gameObject().parent(), &scene.builder->envTile.get()[0]);

    // While the cast is in the water another tap asks nothing.
    int asked = scene.game->asked;
    scene.driver.Click(scene.FaceOf(*scene.water[0]));
    scene.driver.Frames(5);
    EXPECT_EQ(scene.game->asked, asked);
    EXPECT_FALSE(confirm->IsShow());
    scene.driver.Frames(30);
    scene.app.Save("rod_on_water");
    // The bobber's red cap floats on the cell's face.
    auto picture = scene.app.renderer->ReadPixels();
    Vec2 face = scene.FaceOf(cell);
    int red = 0;
    for (int dy = -16; dy <= 16; ++dy)
        for (int dx = -16; dx <= 16; ++dx) {
            auto p = picture.PixelBytesAt(int(face.x) + dx, int(face.y) + dy);
            red += p.r > 180 && p.g < 90 && p.b < 90;
        }
    EXPECT_GT(red, 5);
}

// The bite cycle with a seeded generator: idle 2, 3 or 4 whole seconds, fakes of 0.5 s, the real
// bite of 1 s as the last of at most six, then the cast is lost and the rod goes.
TEST(FishingRodTest, TheBiteCycleEndsWithTheRealBitesWindow) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        FishingScene scene(seed, false);
        scene.Cast(*scene.water[1]);
        ASSERT_TRUE(scene.game->rod);
        auto spans = Follow(scene, 40);
        ASSERT_GE(spans.size(), 3u);
        EXPECT_EQ(spans.back().state, "gone");
        int bites = 0;
        // The first idle began at the cast, before the watch.
        for (size_t i = 0; i + 1 < spans.size(); ++i) {
            const Span& s = spans[i];
            if (s.state == "Idle" && i == 0) continue;
            if (s.state == "Idle") {
                double whole = std::round(s.seconds);
                EXPECT_NEAR(s.seconds, whole, 0.05);
                EXPECT_TRUE(whole == 2 || whole == 3 || whole == 4) << s.seconds;
            } else if (s.state == "EatFake") {
                ++bites;
                EXPECT_NEAR(s.seconds, 0.5, 0.05);
            } else {
                ++bites;
                EXPECT_EQ(s.state, "EatReal");
                EXPECT_EQ(i + 2, spans.size()) << "the real bite is the last";
                EXPECT_NEAR(s.seconds, 1, 0.05);
            }
        }
        EXPECT_LE(bites, 6);
        EXPECT_EQ(scene.game->pulls, (std::vector<bool>{false}));
        EXPECT_FALSE(scene.game->isDropFishingRod);
        EXPECT_EQ(scene.builder->envTile->childCount(), 0);
    }
}

// Taps on the rod: in "EatReal" the pull starts, in "Idle" or "EatFake" the cast is lost; a drag
// of 50 px or more does nothing. The rod goes after a tap, the environment stays.
TEST(FishingRodTest, TapsOnTheRodInEachState) {
    for (const char* state : {"EatReal", "Idle", "EatFake"}) {
        SCOPED_TRACE(state);
        FishingScene scene(5);
        scene.Cast(*scene.water[1]);
        ASSERT_TRUE(scene.game->rod);
        for (int i = 0; i < 60 * 40 && !scene.game->rod->animatorRod->IsInState(state); ++i)
            scene.app.Frame();
        ASSERT_TRUE(scene.game->rod->animatorRod->IsInState(state));
        if (std::string(state) == "EatReal") scene.app.Save("rod_real_bite");

        Vec2 at = scene.RodPoint();
        scene.driver.Drag(at, at + Vec2{0, 60});
        EXPECT_TRUE(scene.game->pulls.empty()) << "a drag is no tap";
        ASSERT_TRUE(scene.game->rod);
        if (!scene.game->rod->animatorRod->IsInState(state)) continue;  // the drag took long

        scene.driver.Click(scene.RodPoint());
        scene.driver.Frames(2);
        bool real = std::string(state) == "EatReal";
        EXPECT_EQ(scene.game->pulls, (std::vector<bool>{real}));
        EXPECT_EQ(scene.game->isPullFishingRod, real);
        EXPECT_FALSE(scene.game->isDropFishingRod);
        EXPECT_FALSE(scene.game->rod);
        EXPECT_TRUE(scene.builder->envTile);
        EXPECT_EQ(scene.pull->IsShow(), real);
        // The bite cycle ended with the tap: the real bite's end reports nothing more.
        scene.app.Run(2);
        EXPECT_EQ(scene.game->pulls.size(), 1u);
    }
}

TEST(FishingRodTest, TheScreenShowsCountMapAndBudget) {
    FishingScene scene;
    scene.data->SizeMap = 1;
    scene.screen->Init(*scene.data);
    EXPECT_EQ(scene.screen->txtLE->text(), "100");
    EXPECT_EQ(scene.screen->txtSizeMap->text(), "Bản đồ : Vừa");
    EXPECT_STREQ(FishingTexts::MapSizeText(0), "Bản đồ :  Nhỏ");
    EXPECT_STREQ(FishingTexts::MapSizeText(5), "Bản đồ : Lớn");
    Dravik::Tessel::UserModel::Instance().UserFishingCount(3);
    EXPECT_EQ(scene.screen->txtNumberFishing->text(), "Fishing Count:3");
    EXPECT_TRUE(scene.app.log.Contains("OnUserInfoChanged"));
    scene.app.Run(0.6);
    EXPECT_NEAR(scene.screen->txtLE->transform().localScale().x, 1, 1e-3) << "the pulse ends";
}

}  // namespace
}  // namespace fishing_test
