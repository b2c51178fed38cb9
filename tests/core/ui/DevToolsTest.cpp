// The developer's frame-rate readout, tuning widget and logging shorthands.
#include "core/foundation/Common.h"
#include "core/ui/AppUiTesting.h"
#include "core/ui/FPSCounter.h"
#include "core/ui/PopupController.h"
#include "core/ui/TestingVariableUI.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/input_field/InputField.h"

namespace {

using Dravik::Tessel::TestingVariableRegistry;
using Dravik::Tessel::TestingVariableUI;

TEST(FPSCounter, ShowsTheWholeFrameRateEverySecondOfGameTime) {
    apptest::AppUi app(true);
    auto& canvas = app.MakeCanvas();
    app.Frame();  // the very first frame has no duration
    FPSCounter& counter = AppViews::BuildDevTools(canvas);
    app.Frame(1.0 / 60);
    EXPECT_EQ(counter.txt->text(), "60") << "written when it starts";
    // Frames now last 1/30 s, but only half a second passes, so the old 60 stays; the next 0.6 s
    // goes beyond the full second and the text turns to 30.
    app.test.Run(0.5, 1.0 / 30);
    EXPECT_EQ(counter.txt->text(), "60") << "not before the second is out";
    app.test.Run(0.6, 1.0 / 30);
    EXPECT_EQ(counter.txt->text(), "30");
    app.Save("dev_tools_fps");
}

// A component with one tunable number.
struct Tuned : engine::Component {
    float speed = 2.5f;
};

struct Tuning {
    apptest::AppUi app;
    Tuned* tuned = nullptr;
    TestingVariableUI* widget = nullptr;
    engine::ui::InputField* field = nullptr;

    // The number is registered as speed whatever name is passed; the argument only sets what the
    // widget looks up, so another name gives a widget without a match.
    explicit Tuning(const std::string& name) {
        auto& canvas = app.MakeCanvas();
        tuned = &engine::GameObject::Create("Player").AddComponent<Tuned>();
        // Both accessors hold the component's plain pointer, so they may be called only while the
        // Player object lives.
        TestingVariableRegistry::Register(
            *tuned, "speed",
            {[t = tuned] { return t->speed; }, [t = tuned](float v) { t->speed = v; }});
        auto& box = AppViews::Place(canvas, "Tuning", 100, 100, 400, 100);
        auto& text = AppViews::AddLabel(AppViews::Stretch(box, "Text"), "", 40,
                                        engine::Color::Black(), engine::ui::TextAnchor::MiddleLeft);
        field = &box.AddComponent<engine::ui::InputField>();
        field->setTextComponent(&text);
        widget = &box.AddComponent<TestingVariableUI>();
        // The box is not switched off for this, so the references arrive after the component was
        // added; the tests run the clock past a second before they expect a refresh to have used
        // them.
        widget->ip = field;
        widget->target = tuned;
        widget->variableName = name;
    }
};

TEST(TestingVariableUI, ReadsStepsAndWritesARegisteredField) {
    Tuning t("speed");
    t.app.Run(1.05);
    EXPECT_EQ(t.field->text(), "2.5");
    // Each step is 0.1: one up makes 2.6, two down make 2.4, and the text follows without waiting
    // for a refresh.
    t.widget->add();
    EXPECT_FLOAT_EQ(t.tuned->speed, 2.6f);
    t.widget->subtract();
    t.widget->subtract();
    EXPECT_FLOAT_EQ(t.tuned->speed, 2.4f);
    EXPECT_EQ(t.field->text(), "2.4");
    t.field->setText("7.25");
    t.widget->EndEdit();
    EXPECT_FLOAT_EQ(t.tuned->speed, 7.25f);
    // Refreshed from the component, so a change made elsewhere shows.
    t.tuned->speed = 1;
    t.app.Run(1.05);
    EXPECT_EQ(t.field->text(), "1");
}

TEST(TestingVariableUI, TextThatDoesNotParseChangesNothing) {
    Tuning t("speed");
    t.app.Run(1.05);
    // The entry 1.5x catches a parser that accepts a leading number: it would store 1.5 in place
    // of 2.5.
    for (const char* typed : {"", "abc", "1.5x", "--1"}) {
        t.field->setText(typed);
        t.widget->EndEdit();
        EXPECT_FLOAT_EQ(t.tuned->speed, 2.5f) << typed;
    }
}

TEST(TestingVariableUI, AnUnknownNameLogsEachRefreshAndLeavesTheField) {
    Tuning t("sped");
    t.field->setText("keep");
    t.app.Run(3.05);
    // One refresh a second: 3.05 s make three log lines.
    EXPECT_EQ(t.app.log.Count("no float field named \"sped\""), 3);
    EXPECT_EQ(t.field->text(), "keep");
    EXPECT_FLOAT_EQ(t.tuned->speed, 2.5f);
}

TEST(TestingVariableUI, LeavesTheFieldAloneWhileItIsBeingTyped) {
    Tuning t("speed");
    engine::ui::EventSystem::Current().SetSelectedGameObject(&t.field->gameObject());
    t.field->setText("9");
    // Long enough for two refreshes, either of which would put 2.5 over the typed 9 if the
    // selection did not hold it back.
    t.app.Run(2.05);
    EXPECT_EQ(t.field->text(), "9");
}

TEST(Common, FormatsLogsAndAsserts) {
    engine::LogCapture log;
    // The last argument comes out with its braces: inserted text is not scanned for placeholders
    // again.
    Common::Log("{0} of {1} farms, {2}", 3, "10", "{5}");
    EXPECT_TRUE(log.Contains("3 of 10 farms, {5}"));
    // Warning logs when its condition is true, the reverse of Assert, which throws when it is
    // false.
    Common::Warning(false, "quiet");
    Common::Warning(true, "loud");
    EXPECT_FALSE(log.Contains("quiet"));
    EXPECT_TRUE(log.Contains("loud"));
    // Index 9 has no argument and x is no index, so both placeholders stay in the text.
    EXPECT_EQ(Common::Format("{1}{0}{9}{x}", {"a", "b"}), "ba{9}{x}");
    EXPECT_NO_THROW(Common::Assert(true, "fine"));
    EXPECT_THROW(Common::Assert(false), Common::AssertionException);
    try {
        Common::Assert(false, "slot {0} is {1}", 4, "locked");
        FAIL();
    } catch (const Common::AssertionException& e) {
        EXPECT_STREQ(e.what(), "slot 4 is locked");
    }
}

}  // namespace
