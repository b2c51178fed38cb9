/*
 * Runs text-count and fade tweens in a small scene, frame by frame, and checks the values on the
 * way as well as the last one. The count cases come from a table, and every case gets a scene and
 * label of its own, so no tween is carried into the next. The tests advance the scene themselves,
 * since the tweens move only in its frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsTesting.h"
#include "core/effects/TweenTextExtension.h"
#include "core/foundation/StringExtension.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace effects_test {
namespace {

struct CountCase {
    const char* shown;
    int target;
    float seconds;
    int firstSeen;  // the value the count starts from
    const char* end;
};

// Together the cases cover a count down, text that is no number, a count up from 0, a target of 0,
// and an empty label with a negative target.
const CountCase kCounts[] = {
    {"1,200", 1000, 0.5f, 1200, "1,000"}, {"not a number", 50, 0.5f, 0, "50"},
    {"0", 12345, 1.0f, 0, "12,345"},      {"7", 0, 1.0f, 7, "0"},
    {"", -2500, 0.5f, 0, "-2,500"},
};

TEST(TweenTextExtension, DOTextDotCountsTheShownNumberToTheTarget) {
    for (const CountCase& c : kCounts) {
        EffectsScene scene;
        engine::GameObject& o = scene.Box("Label", {500, 500}, {300, 80});
        auto& label = o.AddComponent<engine::ui::Text>();
        label.setText(c.shown);
        engine::Tween count = TweenTextExtension::DOTextDot(label, c.target, c.seconds);
        EXPECT_EQ(label.text(), c.shown) << "nothing moves before the next update";
        std::vector<int> seen;
        // Taken at 60 frames a second: 0.5 s gives 30, so 15 pass before the middle value is read
        // and 30 more follow. The 45 in all outlast the tween.
        const int frames = static_cast<int>(c.seconds * 60);
        for (int i = 0; i < frames / 2; ++i) {
            scene.Frame();
            seen.push_back(StringExtension::DotToInt(label.text()));
        }
        int mid = seen.back();
        EXPECT_NE(mid, c.target) << c.shown;
        // Positive when both differences have the same sign, whichever way the count goes: from
        // 1200 to 1000 with 1100 in the middle, -100 * -200.
        EXPECT_GT((mid - c.firstSeen) * (c.target - c.firstSeen), 0)
            << "counts from " << c.firstSeen << " towards the target: " << c.shown;
        for (int i = 0; i < frames; ++i) {
            scene.Frame();
            seen.push_back(StringExtension::DotToInt(label.text()));
        }
        EXPECT_FALSE(count.IsActive()) << c.shown;
        EXPECT_EQ(label.text(), c.end) << c.shown;
        for (size_t i = 1; i < seen.size(); ++i) {
            bool onward = c.target >= c.firstSeen ? seen[i] >= seen[i - 1] : seen[i] <= seen[i - 1];
            EXPECT_TRUE(onward) << "never turns back: " << c.shown;
        }
        EXPECT_EQ(label.text().find(' '), std::string::npos);
    }
}

TEST(TweenTextExtension, DOTextDotFollowsTheGameClockAndDiesWithItsLabel) {
    EffectsScene scene;
    engine::GameObject& o = scene.Box("Label", {500, 500}, {300, 80});
    auto& label = o.AddComponent<engine::ui::Text>();
    label.setText("10");
    engine::Time::setTimeScale(0);
    engine::Tween count = TweenTextExtension::DOTextDot(label, 20, 0.5f);
    scene.Run(1);
    EXPECT_EQ(label.text(), "10") << "the caller sets real time when it wants it";
    engine::Time::setTimeScale(1);
    engine::Destroy(&o);
    scene.Frame();
    EXPECT_FALSE(count.IsActive());
}

TEST(TweenTextExtension, DOFadeStartSetsTheStartAndFades) {
    EffectsScene scene;
    engine::GameObject& o = scene.Box("Group", {500, 500}, {300, 80});
    auto& group = o.AddComponent<engine::ui::CanvasGroup>();
    group.setAlpha(0.3f);
    TweenTextExtension::DOFadeStart(group, 1, 0, 1);
    // Checked before a frame has run: the call itself replaces the 0.3 by the start value.
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    scene.Run(0.5);
    EXPECT_GT(group.alpha(), 0.05f);
    EXPECT_LT(group.alpha(), 0.95f);
    scene.Run(0.6);
    EXPECT_FLOAT_EQ(group.alpha(), 0);
}

}  // namespace
}  // namespace effects_test
