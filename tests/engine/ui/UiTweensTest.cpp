/*
 * Tests that the tween shortcuts for rects, groups and images move their values to the given ends,
 * and that a tween stops when its target is destroyed.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/UiTweens.h"

namespace engine::ui {
namespace {

using testing::UiScene;

TEST(UiTweensTest, ShortcutsReachTheirEndsAndDieWithTheirTargets) {
    UiScene s(240, 320, false);
    GameObject& panel = s.Box("Panel", {0, 0, 100, 100});
    RectTransform& rt = Rt(panel);
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& image = panel.AddComponent<Image>();
    image.type = ImageType::Filled;
    image.setFillAmount(0);

    // X and Y are tweened separately on one rect, so neither may overwrite the other's axis.
    Tweens::AnchorPosY(rt, 50, 0.5f);
    Tweens::AnchorPosX(rt, 20, 0.5f);
    Tweens::SizeDelta(rt, {200, 40}, 0.5f);
    Tweens::Fade(group, 0, 0.5f);
    Tweens::FillAmount(image, 1, 0.5f);
    Tweens::ColorTo(image, {1, 0, 0, 1}, 0.5f);
    // Half of the 0.5 s: the value must be on its way. The next run passes the end, where it has
    // to stop exactly.
    s.test.Run(0.25);
    EXPECT_GT(rt.anchoredPosition().y, 0);
    EXPECT_LT(rt.anchoredPosition().y, 50);
    s.test.Run(0.5);
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{20, 50}));
    EXPECT_EQ(rt.sizeDelta(), (Vec2{200, 40}));
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    EXPECT_EQ(image.color(), (Color{1, 0, 0, 1}));

    Tweens::Fade(static_cast<Graphic&>(image), 0, 1);
    EXPECT_TRUE(Tweens::IsTweening(image));
    s.test.Run(0.2);
    panel.Destroy();
    s.test.Run(1.0);  // the tween goes with its image, without touching it
    // False means that no tween was left to kill.
    EXPECT_FALSE(Tweens::KillAll());
}

}  // namespace
}  // namespace engine::ui
