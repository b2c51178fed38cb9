/*
 * Checks how stored texts become typed values and how a state change writes them to live objects.
 * ButtonScene records properties of several kinds on one VisualState, including the state of a
 * nested one, and the tests change the state and read the components back. A table runs the parser
 * alone over good and bad texts. Failures show up as captured log lines, so the tests compare
 * message counts as well as values, and clear the log where an earlier change would add to the
 * count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/visual_state/VSValueText.h"
#include "core/visual_state/VisualState.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace vask::vs2;
namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;

// Recorded values are stored as text, so colours are written with the same code whose output the
// parser reads.
std::string Json(const VSValue& v) {
    return VSValueText::Write(v);
}

// A filter button: a tick shown only when on, a background that turns green, a label that
// slides and changes colour, a group that fades, and a badge whose own visual state follows.
struct ButtonScene {
    // The badge's own visual state gets its names and records before the outer one refers to it.
    // When the outer state changes, the badge can then apply its colour at once.
    ButtonScene() {
        ui::UiSystem::Current().SetScreenSize(Vec2{540, 960});
        root = &ui::CreateUiObject("Button");
        tick = &ui::CreateUiObject("Tick", root);
        image = &root->AddComponent<ui::Image>();
        labelObject = &ui::CreateUiObject("Label", root);
        label = &labelObject->AddComponent<ui::Text>();
        group = &root->AddComponent<ui::CanvasGroup>();
        badge = &ui::CreateUiObject("Badge", root);
        badgeImage = &badge->AddComponent<ui::Image>();
        badgeState = &badge->AddComponent<VisualState>();
        badgeState->stateNames = {"grey", "gold"};
        badgeState->Record(*badgeImage, "m_Color",
                           {Json(Color{0.5f, 0.5f, 0.5f, 1}), Json(Color{1, 0.8f, 0, 1})});

        vs = &root->AddComponent<VisualState>();
        vs->stateNames = {"off", "on"};
        vs->Record(*tick, "m_IsActive", {"0", "1"});
        vs->Record(*image, "m_Color", {Json(Color::White()), Json(Color{0, 1, 0, 1})});
        // The part after the dot picks one number of the position. Applying it has to read the
        // whole vector, replace x and write it back, so y keeps its value.
        vs->Record(ui::Rt(*labelObject), "m_AnchoredPosition.x", {"-10", "25.5"});
        vs->Record(*label, "color", {Json(Color::Black()), Json(Color{0, 0, 1, 1})});
        vs->Record(*group, "m_Alpha", {"0.5", "1"});
        // Recording the state of another VisualState links the two: the value is the index that
        // the badge switches to.
        vs->Record(*badgeState, "_state", {"0", "1"});
    }

    // Declared first, so that the engine is there before the constructor body creates objects and
    // outlives the other members.
    engine::TestEngine test;
    engine::LogCapture log;
    engine::GameObject* root = nullptr;
    engine::GameObject* tick = nullptr;
    engine::GameObject* labelObject = nullptr;
    engine::GameObject* badge = nullptr;
    ui::Image* image = nullptr;
    ui::Image* badgeImage = nullptr;
    ui::Text* label = nullptr;
    ui::CanvasGroup* group = nullptr;
    VisualState* badgeState = nullptr;
    VisualState* vs = nullptr;
};

TEST(VisualState, SettingTheStateAppliesEveryRecordedValue) {
    ButtonScene s;
    // The 7 in y is recorded nowhere, so it shows whether writing x leaves y alone. The 3 in x is
    // overwritten.
    ui::Rt(*s.labelObject).setAnchoredPosition({3, 7});
    s.vs->setState(1);
    EXPECT_TRUE(s.tick->activeSelf());
    EXPECT_EQ(s.image->color(), (Color{0, 1, 0, 1})) << "m_Color is the image's colour";
    EXPECT_EQ(ui::Rt(*s.labelObject).anchoredPosition(), (Vec2{25.5f, 7}))
        << "x written back through the whole position";
    EXPECT_EQ(s.label->color(), (Color{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(s.group->alpha(), 1);
    EXPECT_EQ(s.badgeState->state(), 1);
    EXPECT_EQ(s.badgeImage->color(), (Color{1, 0.8f, 0, 1})) << "the nested state was refreshed";

    s.vs->setState(0);
    EXPECT_FALSE(s.tick->activeSelf());
    EXPECT_EQ(s.image->color(), Color::White());
    EXPECT_EQ(ui::Rt(*s.labelObject).anchoredPosition(), (Vec2{-10, 7}));
    EXPECT_FLOAT_EQ(s.group->alpha(), 0.5f);
    EXPECT_EQ(s.badgeImage->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    // The previous index is kept on each change, so going from 1 to 0 leaves 1 here.
    EXPECT_EQ(s.vs->oldState, 1);
    EXPECT_EQ(s.log.Lines().size(), 0u);
}

TEST(VisualState, EventsAndReapplyingTheCurrentState) {
    ButtonScene s;
    std::vector<std::string> events;
    s.vs->OnBeforeChange.AddListener([&] { events.push_back("before"); });
    s.vs->OnAfterChange.AddListener([&] { events.push_back("after"); });
    // Each applied change adds two entries, one before and one after, so the sizes 2, 4 and 6
    // below count one, two and three changes.
    s.vs->setState(1);
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));

    // The same state again through `state` applies again.
    s.tick->SetActive(false);
    s.vs->setState(1);
    EXPECT_TRUE(s.tick->activeSelf());
    EXPECT_EQ(events.size(), 4u);

    // SetState changes only to another state, unless forced.
    s.tick->SetActive(false);
    // State 1 is already current, so nothing is applied: the tick hidden by hand stays hidden and
    // no event is raised.
    s.vs->SetState(1);
    EXPECT_FALSE(s.tick->activeSelf());
    EXPECT_EQ(events.size(), 4u);
    s.vs->SetState(1, true);
    EXPECT_TRUE(s.tick->activeSelf());
    EXPECT_EQ(events.size(), 6u);
    s.vs->SetState(0);
    EXPECT_FALSE(s.tick->activeSelf());
    EXPECT_EQ(s.vs->nStates(), 2);
}

TEST(VisualState, StatesByName) {
    ButtonScene s;
    s.vs->SetState("on");
    EXPECT_EQ(s.vs->state(), 1);
    EXPECT_TRUE(s.tick->activeSelf());
    // An unknown name is looked up as -1. That index is reported and refused, which leaves both
    // the current state and the objects as they were.
    s.vs->SetState("maybe");
    EXPECT_EQ(s.log.Count("Invalid State: -1"), 1);
    EXPECT_EQ(s.vs->state(), 1);
    EXPECT_TRUE(s.tick->activeSelf());
}

TEST(VisualState, ReferencesAndTheirDefault) {
    ButtonScene s;
    auto off = std::make_shared<engine::Sprite>();
    auto on = std::make_shared<engine::Sprite>();
    auto fallback = std::make_shared<engine::Sprite>();
    s.vs->RecordReference(*s.image, "m_Sprite", {SpritePtr(off), SpritePtr(on)},
                          SpritePtr(fallback));
    s.vs->setState(1);
    EXPECT_EQ(s.image->sprite(), on);
    s.vs->setState(0);
    EXPECT_EQ(s.image->sprite(), off);
    // Only indices 0 and 1 have stored references, so 5 falls back to the default given when
    // recording.
    s.vs->setState(5);
    EXPECT_EQ(s.image->sprite(), fallback) << "beyond the stored values: the default reference";

    // A reference to an object that was destroyed counts as none.
    engine::GameObject& doomed = engine::GameObject::Create("Doomed");
    // A second VisualState on the same object with a single record, so the other properties do not
    // take part in this check.
    auto& holder = s.root->AddComponent<VisualState>();
    holder.stateNames = {"a"};
    holder.RecordReference(*s.image, "m_Sprite", {engine::Ref<engine::Object>(&doomed)});
    engine::DestroyImmediate(&doomed);
    // The image still shows the fallback sprite, so a null sprite proves that the empty reference
    // was really written and not skipped.
    holder.setState(0);
    EXPECT_EQ(s.image->sprite(), nullptr);
}

// One row of the parser table. An expected std::monostate means that no value comes back, and the
// warning is a part of the message that must be logged exactly once.
struct ValueCase {
    const char* text;
    VSType type;
    VSValue expected;
    const char* warning;  // empty: none
};

// Bad booleans and numbers give false or 0 with a warning, while broken JSON gives no value, so
// that a caller can skip it. A missing JSON key reads 0. The long 9007199254740993 is 2^53 + 1,
// which a double cannot hold, so that row fails if the text is read through floating point. A
// fraction or an exponent is refused for whole numbers.
const ValueCase kValueCases[] = {
    {"1", VSType::Bool, true, ""},
    {"0", VSType::Bool, false, ""},
    {"true", VSType::Bool, true, ""},
    {"FALSE", VSType::Bool, false, ""},
    {"x", VSType::Bool, false, ""},  // one character other than "1"
    {"yes", VSType::Bool, false, "Invalid <bool> value: yes"},
    {"42", VSType::Int, int32_t{42}, ""},
    {" -7 ", VSType::Int, int32_t{-7}, ""},
    {"4.5", VSType::Int, int32_t{0}, "Invalid <int> value: 4.5"},
    {"1.25", VSType::Float, 1.25f, ""},
    {"1,000.5", VSType::Float, 1000.5f, ""},
    {"abc", VSType::Float, 0.f, "Invalid <float> value: abc"},
    {"0.1", VSType::Double, 0.1, ""},
    {"--", VSType::Double, 0.0, "Invalid <double> value: --"},
    {"9007199254740993", VSType::Long, int64_t{9007199254740993}, ""},
    {"9e3", VSType::Long, int64_t{0}, "Invalid <long> value: 9e3"},
    {"as is, \"quoted\"", VSType::String, std::string("as is, \"quoted\""), ""},
    {"{\"x\":1.5,\"y\":-2}", VSType::Vector2, Vec2{1.5f, -2}, ""},
    {"{\"y\":3}", VSType::Vector2, Vec2{0, 3}, ""},
    {"{\"x\":1,\"y\":2,\"z\":3}", VSType::Vector3, engine::Vec3{1, 2, 3}, ""},
    {"{\"r\":1,\"g\":0.5,\"b\":0,\"a\":0.25}", VSType::Color, Color{1, 0.5f, 0, 0.25f}, ""},
    {"{\"x\":1,\"y\":2,\"width\":3,\"height\":4}", VSType::Rect, engine::Rect{1, 2, 3, 4}, ""},
    {"{\"r\":1,", VSType::Color, std::monostate{}, "Parse error json: {\"r\":1, type: Color"},
    {"{\"x\":\"one\"}", VSType::Vector2, std::monostate{}, "Parse error json: "},
    {"[1,2]", VSType::Vector2, std::monostate{}, "Parse error json: [1,2] type: Vector2"},
    {"anything", VSType::Sprite, std::monostate{}, ""},
    {"anything", VSType::Unsupported, std::monostate{}, "Unsupported type: unsupported"},
};

class StoredValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StoredValues, ReadBackByType) {
    const ValueCase& c = GetParam();
    engine::LogCapture log;
    VSValue got = VSValueText::Parse(c.text, VSTypeInfo::Of(c.type));
    EXPECT_TRUE(got == c.expected) << c.text;
    // An empty text in the table means that nothing may be logged at all, so that branch checks
    // the total and not one message.
    if (*c.warning) {
        EXPECT_EQ(log.Count(c.warning), 1) << c.text;
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.level, engine::LogLevel::Warning);
    } else {
        EXPECT_EQ(log.Lines().size(), 0u) << c.text;
    }
    // A colour that cannot be parsed logs a second line with the details, besides the warning
    // named in the table.
    if (c.type == VSType::Color && IsNone(got)) {
        EXPECT_EQ(log.Count("mess: "), 1);
    }
}

// Test names come from the row number, because a name may not contain the quotes and braces of the
// texts. Inserting a row renames the ones after it.
INSTANTIATE_TEST_SUITE_P(Table, StoredValues, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(StoredValues, EnumerationsByNameAndWrittenTexts) {
    engine::LogCapture log;
    // An enumeration value is its position in this list, so Filled is 2. A number in the text is
    // taken directly, and an unknown name gives 0 with a warning.
    VSTypeInfo kind = VSTypeInfo::Enum("ImageType", {"Simple", "Sliced", "Filled"});
    EXPECT_TRUE(VSValueText::Parse("Filled", kind) == VSValue(int32_t{2}));
    EXPECT_TRUE(VSValueText::Parse("1", kind) == VSValue(int32_t{1}));
    EXPECT_TRUE(VSValueText::Parse("Round", kind) == VSValue(int32_t{0}));
    EXPECT_EQ(log.Count("Invalid <enum> value: Round"), 1);

    // This list and the one of types below are matched by position and must stay in the same
    // order. The value 1 << 40 needs more than 32 bits, so it catches a narrowed long.
    const VSValue values[] = {true,
                              int32_t{-3},
                              0.1f,
                              2.5,
                              int64_t{1} << 40,
                              std::string("hi"),
                              Vec2{1, -0.5f},
                              engine::Vec3{1, 2, 3},
                              Color{0.2f, 0.4f, 0.6f, 1},
                              engine::Rect{0, 1, 2, 3}};
    const VSType types[] = {VSType::Bool,  VSType::Int,    VSType::Float,   VSType::Double,
                            VSType::Long,  VSType::String, VSType::Vector2, VSType::Vector3,
                            VSType::Color, VSType::Rect};
    for (size_t i = 0; i < std::size(values); ++i) {
        std::string text = VSValueText::Write(values[i]);
        // Equality is exact, so the written text must carry enough digits to restore 0.1f and the
        // colour channels without loss.
        EXPECT_TRUE(VSValueText::Parse(text, VSTypeInfo::Of(types[i])) == values[i]) << text;
    }
    EXPECT_EQ(VSValueText::Write(Vec2{1, -0.5f}), "{\"x\":1,\"y\":-0.5}");
    // The capital letter is part of the stored form. Reading ignores case, as the table's FALSE
    // row shows.
    EXPECT_EQ(VSValueText::Write(true), "True");
}

TEST(VisualState, BadPropertiesWarnAndTheRestIsStillApplied) {
    ButtonScene s;
    VisualState& vs = *s.vs;
    vs.Record(*s.image, "m_Glow", {"1", "2"});
    vs.Record(ui::Rt(*s.labelObject), "anchoredPosition.q", {"1", "2"});
    vs.Record(*s.tick, "m_Layer", {"1", "2"});
    // This targets the same alpha as the record made in ButtonScene. Records are applied in order,
    // so the later one decides the final value.
    vs.Record(*s.group, "alpha", {"lots", "0.75"});
    VSPropertyBase& lost = vs.Record(*s.labelObject, "m_IsActive", {"1", "0"});
    // A copy of the reference is kept to show, after the label object is destroyed, that it no
    // longer points to anything.
    engine::Ref<engine::Object> lostTarget = lost.target;
    vs.Record(*s.image, "m_Color", {"{oops", Json(Color{1, 0, 0, 1})});

    vs.setState(0);
    EXPECT_EQ(s.log.Count("Property not found (might only exist in Editor) : m_Glow"), 1);
    EXPECT_EQ(s.log.Count("some thing wrong: q"), 1);
    EXPECT_EQ(s.log.Count("Property not implemented : m_Layer"), 1);
    EXPECT_EQ(s.log.Count("Property not implement :: m_Layer target: Tick"), 1);
    EXPECT_EQ(s.log.Count("Invalid <float> value: lots"), 1);
    // The earlier record has just set 0.5, and the unreadable number then overwrites it with 0. A
    // broken colour is different: it has no value, so white stays.
    EXPECT_FLOAT_EQ(s.group->alpha(), 0) << "a bad number reads 0";
    EXPECT_EQ(s.log.Count("Parse error json: {oops type: Color"), 1);
    EXPECT_EQ(s.image->color(), Color::White())
        << "the good record before it applied, the bad one is skipped";
    EXPECT_FALSE(s.tick->activeSelf()) << "the good properties are applied all the same";

    // Clearing here keeps the warnings of state 0 out of the later counts.
    s.log.Clear();
    vs.setState(1);
    EXPECT_FLOAT_EQ(s.group->alpha(), 0.75f);
    // Both colour records are readable in state 1, so the later red replaces the green from
    // ButtonScene.
    EXPECT_EQ(s.image->color(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(s.labelObject->activeSelf());

    // A target that is gone.
    engine::DestroyImmediate(s.labelObject);
    s.log.Clear();
    vs.setState(0);
    // Several records point at the destroyed label or its components, so at least one message is
    // required and not an exact number.
    EXPECT_GE(s.log.Count("Something wrong, invoke target or property is null"), 1);
    EXPECT_TRUE(s.tick->activeSelf() == false);
    EXPECT_FALSE(lostTarget);
}

TEST(VisualState, ACopyDrivesItsOwnObjects) {
    ButtonScene s;
    s.vs->setState(0);
    // Copying has to point the recorded targets at the matching objects inside the copy. If they
    // kept the old targets, the copy would switch the original's tick.
    engine::GameObject& copy = engine::Instantiate(*s.root);
    auto* copied = copy.GetComponents<VisualState>().back();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->listValue.size(), s.vs->listValue.size());
    copied->setState(1);
    EXPECT_TRUE(copy.Find("Tick")->activeSelf());
    EXPECT_FALSE(s.tick->activeSelf()) << "the original is untouched";
    EXPECT_EQ(copy.GetComponent<ui::Image>()->color(), (Color{0, 1, 0, 1}));
    // The copied nested state must follow as well: the new badge turns gold, while the original
    // badge stays in state 0.
    EXPECT_EQ(copy.Find("Badge")->GetComponent<ui::Image>()->color(), (Color{1, 0.8f, 0, 1}));
    EXPECT_EQ(s.badgeState->state(), 0);
}

TEST(VisualState, AStateThatRecordsItselfDoesNotLoop) {
    ButtonScene s;
    // Applying this record would set the state again, which would apply the record again without
    // end. The self-reference is reported once and left out, and the other records still apply.
    s.vs->Record(*s.vs, "_state", {"0", "1"});
    s.vs->setState(1);
    EXPECT_EQ(s.log.Count("records itself"), 1);
    EXPECT_TRUE(s.tick->activeSelf());
}

}  // namespace
