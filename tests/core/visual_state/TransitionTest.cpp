/*
 * Runs state changes on a simulated clock and checks that recorded values are mixed by the weights
 * of the states. A fixture builds UI objects, records one value per state on a VisualState and
 * keeps raw pointers to the components, which the tests read back after setting a state and
 * running time. Timed changes are stepped by a shared driver, while the later tests set the
 * weights directly or through sliders. Components that subscribe in Start need a frame before they
 * react.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/visual_state/BlendState.h"
#include "core/visual_state/SliderToState.h"
#include "core/visual_state/VSValueText.h"
#include "core/visual_state/VisualState.h"
#include "core/visual_state/VisualStateHelper.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using namespace vask::vs2;
namespace ui = engine::ui;
using engine::Color;

std::string Json(const VSValue& v) {
    return VSValueText::Write(v);
}

// A badge that fades from a dim grey to a bright gold over one second: its group's alpha goes
// 0.2 -> 1, its image colour grey -> gold, a star shows, its sprite and label change, and its
// shadow keeps alpha 1 in both states.
struct Badge {
    // The order of the Record calls fixes the indices in listValue: 0 is the group's alpha and 2
    // is the star. Tests reach properties by these indices, so new records belong at the end.
    Badge() {
        ui::UiSystem::Current().SetScreenSize(engine::Vec2{540, 960});
        root = &ui::CreateUiObject("Badge");
        group = &root->AddComponent<ui::CanvasGroup>();
        image = &root->AddComponent<ui::Image>();
        star = &ui::CreateUiObject("Star", root);
        auto& labelObject = ui::CreateUiObject("Label", root);
        label = &labelObject.AddComponent<ui::Text>();
        auto& shadowObject = ui::CreateUiObject("Shadow", root);
        shadow = &shadowObject.AddComponent<ui::CanvasGroup>();

        vs = &root->AddComponent<VisualState>();
        vs->stateNames = {"dim", "bright"};
        vs->useAnim = true;
        vs->animTime = 1;
        vs->Record(*group, "m_Alpha", {"0.2", "1"});
        vs->Record(*image, "m_Color", {Json(grey), Json(gold)});
        vs->Record(*star, "m_IsActive", {"0", "1"});
        vs->RecordReference(*image, "m_Sprite", {SpritePtr(dimSprite), SpritePtr(brightSprite)});
        vs->Record(*shadow, "alpha", {"1", "1"});
        vs->OnAfterChange.AddListener([this] { ++after; });
        vs->OnUpdateChange.AddListener([this] { ++steps; });
        // The property setter applies the state at once even though useAnim is on, and it raises
        // OnAfterChange. The counter is therefore cleared afterwards, so that tests count only
        // their own transitions.
        vs->setState(0);
        after = 0;
        test.Frame();
    }

    float Alpha() const { return group->alpha(); }
    // The alpha when the bright state has weight w.
    static float AlphaAt(float w) { return 0.2f + 0.8f * w; }

    // The engine is declared first, so it exists before the constructor body creates objects in it
    // and is destroyed after the other members. The raw pointers below do not own what they point
    // to.
    engine::TestEngine test;
    engine::LogCapture log;
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    const Color gold{1, 0.8f, 0, 1};
    std::shared_ptr<engine::Sprite> dimSprite = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> brightSprite = std::make_shared<engine::Sprite>();
    engine::GameObject* root = nullptr;
    engine::GameObject* star = nullptr;
    ui::CanvasGroup* group = nullptr;
    ui::CanvasGroup* shadow = nullptr;
    ui::Image* image = nullptr;
    ui::Text* label = nullptr;
    VisualState* vs = nullptr;
    VSPropertyBase& alpha() { return vs->listValue[0]; }
    int after = 0;
    int steps = 0;
};

// Tolerance for values read during a steady blend. Checks that follow a reversal or a loop allow
// more, because the clock may be a frame off there.
constexpr float kNear = 2e-3f;

TEST(Transitions, ALinearChangeBlendsOverItsTimeAndEndsOnce) {
    Badge b;
    // SetState only starts the transition. The values move with the driver's steps, which is why
    // alpha is still 0.2 on the next line.
    b.vs->SetState(1);
    EXPECT_FLOAT_EQ(b.Alpha(), 0.2f) << "nothing moves before the first step";
    EXPECT_TRUE(b.vs->isTweening);

    b.test.Run(0.4);
    // With animTime at 1, the seconds run equal the linear weight: 0.2 + 0.8 * 0.4 = 0.52.
    EXPECT_NEAR(b.Alpha(), Badge::AlphaAt(0.4f), kNear);
    EXPECT_NEAR(b.vs->getAmounts()[1].amount, 0.4f, kNear);
    EXPECT_EQ(b.vs->getAmounts()[1].type, AmountTweenType::Up);
    EXPECT_EQ(b.vs->getAmounts()[0].type, AmountTweenType::Down);
    EXPECT_FALSE(b.star->activeSelf()) << "a flag turns with a weight of 0.5";
    EXPECT_EQ(b.image->sprite(), b.dimSprite) << "a reference follows the heavier state";
    const Color c = b.image->color();
    EXPECT_NEAR(c.r, 0.5f + 0.5f * 0.4f, kNear);
    EXPECT_NEAR(c.b, 0.5f - 0.5f * 0.4f, kNear);

    // This lands right on the switch point, so only the amounts are compared. The flag and the
    // sprite are checked at 0.6, clearly past it.
    b.test.Run(0.1);
    EXPECT_NEAR(b.vs->getAmounts()[1].amount, 0.5f, kNear);
    EXPECT_NEAR(b.Alpha(), Badge::AlphaAt(0.5f), kNear);
    b.test.Run(0.1);
    EXPECT_TRUE(b.star->activeSelf());
    EXPECT_EQ(b.image->sprite(), b.brightSprite);
    // The two weights add up to 1, so 0.4 * 1 + 0.6 * 1 stays 1.
    EXPECT_FLOAT_EQ(b.shadow->alpha(), 1) << "a value both states share stays put";
    EXPECT_EQ(b.after, 0);

    // The runs now total 1.05 seconds, just past the end, so the end event must have come exactly
    // once.
    b.test.Run(0.45);
    EXPECT_EQ(b.after, 1);
    EXPECT_FALSE(b.vs->isTweening);
    EXPECT_FLOAT_EQ(b.Alpha(), 1) << "the last step lands on the new state exactly";
    EXPECT_EQ(b.image->color(), b.gold);
    EXPECT_GE(b.steps, 59);
    // The count is kept so that the extra half second can show that no further step is raised
    // after the end.
    const int steps = b.steps;
    b.test.Run(0.5);
    EXPECT_EQ(b.after, 1);
    EXPECT_EQ(b.steps, steps) << "the step is detached from the driver";
    EXPECT_EQ(b.log.Lines().size(), 0u);
}

TEST(Transitions, AChangeBackHalfwayContinuesFromTheBlend) {
    Badge b;
    b.vs->SetState(1);
    b.test.Run(0.5);
    const float halfway = b.Alpha();
    // The old state still has a weight of 0.5, so the clock starts at 0.5 instead of 0 and only
    // half a second of the way back remains.
    b.vs->SetState(0);
    EXPECT_NEAR(b.vs->countTime, 0.5f, kNear) << "the clock stands at the new state's amount";
    EXPECT_EQ(b.vs->getAmounts()[0].type, AmountTweenType::Up);
    EXPECT_EQ(b.vs->getAmounts()[1].type, AmountTweenType::Down);
    b.test.Frame();
    EXPECT_NEAR(b.Alpha(), halfway, 0.02f) << "no jump";
    // The bright weight falls from 0.5 to about 0.25, which gives an alpha of about 0.4.
    b.test.Run(0.25);
    EXPECT_NEAR(b.Alpha(), Badge::AlphaAt(0.25f), 0.02f);
    EXPECT_EQ(b.after, 0);
    // This passes the remaining half second. The first transition was replaced before its end, so
    // it adds nothing to the count.
    b.test.Run(0.3);
    EXPECT_EQ(b.after, 1) << "only the second transition finished";
    EXPECT_FLOAT_EQ(b.Alpha(), 0.2f);
    EXPECT_EQ(b.vs->state(), 0);
}

TEST(Transitions, PingpongAlternatesWithoutEnd) {
    Badge b;
    b.vs->loopType = LoopType::Pingpong;
    b.vs->SetState(1);
    // One leg takes a second. At its end the event is raised and the next leg starts by itself,
    // with the state already set to the new target.
    b.test.Run(1.01);
    EXPECT_EQ(b.after, 1);
    EXPECT_EQ(b.vs->state(), 0) << "heading back";
    EXPECT_TRUE(b.vs->isTweening);
    b.test.Run(0.5);
    EXPECT_NEAR(b.Alpha(), Badge::AlphaAt(0.5f), 0.03f);
    b.test.Run(0.52);
    EXPECT_EQ(b.after, 2);
    EXPECT_EQ(b.vs->state(), 1);
    // The runs total 5.08 seconds, so legs have ended at 1, 2, 3, 4 and 5 seconds.
    b.test.Run(3.05);
    EXPECT_EQ(b.after, 5);
    EXPECT_TRUE(b.vs->isTweening);
}

TEST(Transitions, RestartJumpsBackAndPlaysAgain) {
    Badge b;
    b.vs->loopType = LoopType::Restart;
    b.vs->SetState(1);
    // Unlike Pingpong, the target state stays 1. Only the weights go back to the start, so alpha
    // drops to 0.2 without a blend.
    b.test.Run(1.01);
    EXPECT_EQ(b.after, 1);
    EXPECT_EQ(b.vs->state(), 1);
    EXPECT_FLOAT_EQ(b.Alpha(), 0.2f) << "back at the start at once";
    b.test.Run(0.25);
    EXPECT_NEAR(b.Alpha(), Badge::AlphaAt(0.25f), 0.02f);
    // The total is 3.26 seconds, which covers three full passes.
    b.test.Run(2);
    EXPECT_EQ(b.after, 3);
}

TEST(Transitions, WindowsAndSwitchPoints) {
    Badge b;
    // The alpha blends only in the second half of the transition, so its own progress is (t - 0.5)
    // / (1 - 0.5).
    b.alpha().animOverrideData.min = 0.5f;
    b.alpha().animOverrideData.max = 1;
    VSPropertyBase& star = b.vs->listValue[2];
    // This replaces the usual switch point of 0.5 for the flag: it is still off at 0.25 and on at
    // 0.35.
    star.animOverrideData.type = OverrideType::PercentOnLifeTime;
    star.animOverrideData.PercentOnLifeTime = 0.3f;
    b.vs->SetState(1);
    EXPECT_TRUE(b.vs->haveDelay);
    b.test.Run(0.25);
    EXPECT_FLOAT_EQ(b.Alpha(), 0.2f) << "the first half keeps the old value";
    EXPECT_NEAR(b.image->color().r, 0.5f + 0.5f * 0.25f, kNear) << "no window: linear";
    EXPECT_FALSE(b.star->activeSelf());
    b.test.Run(0.1);
    EXPECT_TRUE(b.star->activeSelf()) << "switched at a weight of 0.3";
    // The clock is at 0.75, so the alpha's progress is (0.75 - 0.5) / 0.5 = 0.5.
    b.test.Run(0.4);
    EXPECT_NEAR(b.Alpha(), Badge::AlphaAt(0.5f), kNear) << "halfway through its window";
    b.test.Run(0.3);
    EXPECT_FLOAT_EQ(b.Alpha(), 1);
    EXPECT_EQ(b.after, 1);

    // A change with windows always starts afresh.
    b.vs->SetState(0);
    EXPECT_FLOAT_EQ(b.vs->countTime, 0);
}

TEST(Transitions, CurvesShapeTheNewStatesWeight) {
    // The field at is both the time run and the share of the transition, because a Badge takes one
    // second. The weight is what the curve gives the bright state at that moment.
    struct Case {
        EaseType ease;
        float at;
        float weight;
    };
    // At half time easeInQuad gives 0.5 * 0.5 = 0.25 and easeOutQuad gives 1 - 0.5 * 0.5 = 0.75.
    // The cubic curve gives 0.0625 at a quarter.
    const Case cases[] = {
        {EaseType::easeInQuad, 0.5f, 0.25f},
        {EaseType::easeOutQuad, 0.5f, 0.75f},
        {EaseType::easeInOutCubic, 0.25f, 4 * 0.25f * 0.25f * 0.25f},
        {EaseType::punch, 0.5f, 0.5f},  // blends linearly
    };
    for (const Case& c : cases) {
        // Each case gets a new Badge, so no clock, state or counter carries over from the curve
        // before.
        Badge b;
        b.vs->easeType = c.ease;
        b.vs->SetState(1);
        b.test.Run(c.at);
        EXPECT_NEAR(b.Alpha(), Badge::AlphaAt(c.weight), 0.01f) << static_cast<int>(c.ease);
        // The old state's weight has to be the rest of the curved weight. If it followed the plain
        // clock instead, the sum would differ from 1 and this alpha would drift.
        EXPECT_FLOAT_EQ(b.shadow->alpha(), 1) << static_cast<int>(c.ease);
        b.test.Run(1);
        EXPECT_FLOAT_EQ(b.Alpha(), 1) << static_cast<int>(c.ease);
    }
}

TEST(Transitions, ForcedAndAtOnceChangesSnap) {
    Badge b;
    b.vs->SetState(1);
    b.test.Run(0.3);
    b.vs->setState(0);  // `state` always applies at once
    EXPECT_FALSE(b.vs->isTweening);
    EXPECT_FLOAT_EQ(b.Alpha(), 0.2f);
    b.test.Run(1);
    EXPECT_FLOAT_EQ(b.Alpha(), 0.2f) << "the old transition does not come back";
    // Forcing the change skips the blend even though useAnim is still on.
    b.vs->SetState(1, true);
    EXPECT_FLOAT_EQ(b.Alpha(), 1);
    // With useAnim off, a plain SetState also applies at once.
    b.vs->useAnim = false;
    b.vs->SetState(0);
    EXPECT_FLOAT_EQ(b.Alpha(), 0.2f);
}

TEST(Transitions, PlayOnAwakeBlendsToItsTarget) {
    engine::TestEngine test;
    auto& object = ui::CreateUiObject("Glow");
    auto& group = object.AddComponent<ui::CanvasGroup>();
    group.setAlpha(0);
    auto& vs = object.AddComponent<VisualState>();
    vs.stateNames = {"off", "on"};
    vs.Record(group, "alpha", {"0", "1"});
    vs.useAnim = true;
    vs.playOnAwake = true;
    vs.toState = 1;
    // The transition is started from Start, so playOnAwake and toState must be set before this
    // frame. The state reads 1 at once, while the alpha is still on its way.
    test.Frame();  // Start
    EXPECT_EQ(vs.state(), 1);
    EXPECT_TRUE(vs.isTweening);
    test.Run(0.5);
    EXPECT_NEAR(group.alpha(), 0.5f, 0.02f);
    test.Run(0.6);
    EXPECT_FLOAT_EQ(group.alpha(), 1);
}

TEST(Transitions, ADestroyedVisualStateLeavesTheDriverRunning) {
    Badge b;
    b.vs->SetState(1);
    b.test.Run(0.2);
    // The object goes away in the middle of a transition, while its step is still attached to the
    // shared driver. The listener count below shows that it was detached.
    engine::Destroy(b.root);
    b.test.Run(1);
    auto& driver = VisualStateHelper::Instance();
    EXPECT_EQ(&driver, &VisualStateHelper::Instance());
    EXPECT_EQ(driver.OnUpdate.listenerCount(), 0);

    // A second driver destroys its own object as it wakes.
    auto& other = engine::GameObject::Create("Another driver");
    other.AddComponent<VisualStateHelper>();
    // The reference turns false once the object is gone, so it can be tested after the frame that
    // removes it.
    engine::Ref<engine::GameObject> otherRef(other);
    b.test.Frame();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(&driver, &VisualStateHelper::Instance());
}

// Three states of one number (a label's size 10, 20, 40) and a text that cannot blend.
struct Steps {
    // The gaps between the sizes are unequal on purpose of the checks: at a quarter, blending
    // neighbours gives 15, while blending only the two ends would give 17.5.
    Steps() {
        auto& object = ui::CreateUiObject("Meter");
        label = &object.AddComponent<ui::Text>();
        vs = &object.AddComponent<VisualState>();
        vs->stateNames = {"low", "mid", "high"};
        vs->Record(*label, "fontSize", {"10", "20", "40"});
    }
    engine::TestEngine test;
    engine::LogCapture log;
    ui::Text* label = nullptr;
    VisualState* vs = nullptr;
};

TEST(Blends, AmountsSpreadOverTheStates) {
    struct Case {
        float amount;
        float size;
    };
    const Case cases[] = {{0, 10}, {0.25f, 15}, {0.5f, 20}, {0.75f, 30},
                          {1, 40}, {2, 40},     {-1, 10}};
    Steps s;
    for (const Case& c : cases) {
        // Three states make two equal spans. An amount of 0.75 is 1.5 spans, halfway from 20 to
        // 40, so the size is 30. Amounts outside 0 to 1 are held at the ends.
        s.vs->SetAmountForAll(c.amount);
        EXPECT_NEAR(s.label->fontSize(), c.size, 1e-4) << c.amount;
    }
    // Only the two named states are mixed, so the middle one gets no weight even though it lies
    // between them: 7.5 + 10 = 17.5.
    s.vs->SetStateAmount(0, 2, 0.25f);
    EXPECT_NEAR(s.label->fontSize(), 0.75f * 10 + 0.25f * 40, 1e-4);
    EXPECT_EQ(s.vs->state(), 2);
    EXPECT_EQ(s.vs->oldState, 0);
    EXPECT_EQ(s.vs->getAmounts()[1].amount, 0);
}

TEST(Blends, TextsDoNotScaleAndIntegersRound) {
    Steps s;
    s.vs->Record(*s.label, "text", {"low", "mid", "high"});
    s.vs->SetStateAmount(0, 1, 0.7f);
    EXPECT_EQ(s.label->text(), "mid") << "the heavier state's text";
    EXPECT_EQ(s.log.Count("Type: string is NOT supported, will return mid"), 1);

    auto& renderer = s.label->gameObject().AddComponent<engine::SpriteRenderer>();
    VisualState& order = s.label->gameObject().AddComponent<VisualState>();
    order.stateNames = {"a", "b"};
    order.Record(renderer, "sortingOrder", {"0", "3"});
    order.SetStateAmount(0, 1, 0.5f);
    EXPECT_EQ(renderer.sortingOrder, 2) << "1.5 rounds to the nearest integer";
    // The mix is 0.9. Cutting off the fraction would give 0, so this tells rounding from
    // truncation.
    order.SetStateAmount(0, 1, 0.3f);
    EXPECT_EQ(renderer.sortingOrder, 1);
}

TEST(Blends, SlidersDriveAVisualState) {
    Steps s;
    auto& sliderObject = ui::CreateUiObject("Slider");
    auto& slider = sliderObject.AddComponent<ui::Slider>();
    auto& toState = s.vs->gameObject().AddComponent<SliderToState>();
    toState.slider = &slider;
    toState.fromState = 1;
    toState.toState = 2;
    // SliderToState attaches to its slider in Start, so a value set before this frame would not
    // raise its listener.
    s.test.Frame();  // Start
    slider.setValue(0.5f);
    // The slider blends from state 1 to state 2 here: 0.5 * 20 + 0.5 * 40 = 30.
    EXPECT_NEAR(s.label->fontSize(), 30, 1e-4);
    slider.setValue(1);
    EXPECT_NEAR(s.label->fontSize(), 40, 1e-4);

    // One slider per state.
    auto& a = ui::CreateUiObject("A").AddComponent<ui::Slider>();
    auto& b = ui::CreateUiObject("B").AddComponent<ui::Slider>();
    auto& c = ui::CreateUiObject("C").AddComponent<ui::Slider>();
    auto& blend = s.vs->gameObject().AddComponent<BlendState>();
    blend.sliders = {&a, &b, &c};
    s.test.Frame();
    a.setValue(1);
    EXPECT_NEAR(s.label->fontSize(), 10, 1e-4);
    // Both sliders stand at 1, so their values are divided by the sum of 2 and each state gets one
    // half.
    c.setValue(1);
    EXPECT_NEAR(s.label->fontSize(), 25, 1e-4) << "half low, half high";
    a.setValue(0);
    b.setValue(0.5f);
    // The sliders hold 0, 0.5 and 1 with a sum of 1.5, so mid weighs one third and high two
    // thirds. The stored amount checked below stays the raw slider value.
    EXPECT_NEAR(s.label->fontSize(), 20 / 3.f + 80 / 3.f, 1e-3);
    ASSERT_EQ(blend.amounts.size(), 3u);
    EXPECT_FLOAT_EQ(blend.amounts[1].amount, 0.5f);
    EXPECT_EQ(blend.visualState.get(), s.vs);
}

TEST(Blends, ASliderWithoutAVisualStateDoesNothing) {
    engine::TestEngine test;
    auto& object = ui::CreateUiObject("Lonely");
    auto& slider = object.AddComponent<ui::Slider>();
    // The object has no VisualState and the component's slider field is left unset, so Start must
    // attach no listener.
    object.AddComponent<SliderToState>();
    test.Frame();
    slider.setValue(0.5f);
    EXPECT_EQ(slider.onValueChanged.listenerCount(), 0);
}

}  // namespace
