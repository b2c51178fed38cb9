/*
 * Tests the text input field as a user works it: clicks give and take focus, and typed text and
 * keys edit the content. The scene records value changes, submits and ended edits in lists, and
 * the tests compare these with the field's text, its focus and whether text input is active. Most
 * tests have to click the field first, because typing without focus goes nowhere. Text set from
 * code passes the same content filter and character limit as typed text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFieldTestSupport.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {

using testing::FieldScene;
using Strings = std::vector<std::string>;

TEST(InputFieldTest, ClickFocusesAndTypingEditsTheText) {
    FieldScene s;
    EXPECT_TRUE(s.placeholder->enabled());
    EXPECT_FALSE(s.field->isFocused());
    s.ClickField();
    EXPECT_TRUE(s.field->isFocused());
    EXPECT_TRUE(s.input().textInputActive());
    EXPECT_EQ(EventSystem::Current().currentSelectedGameObject(), &s.field->gameObject());

    s.Type("He");
    s.Type("llo");
    EXPECT_EQ(s.field->text(), "Hello");
    EXPECT_EQ(s.label->text(), "Hello");
    EXPECT_FALSE(s.placeholder->enabled());
    EXPECT_EQ(s.changes, (Strings{"He", "Hello"})) << "once per frame of typing";
    EXPECT_EQ(s.field->caretPosition(), 5);

    for (int i = 0; i < 5; ++i)
        s.Key(KeyCode::Backspace);
    EXPECT_EQ(s.field->text(), "");
    EXPECT_TRUE(s.placeholder->enabled()) << "the placeholder is back once the text is empty";
    EXPECT_EQ(s.changes.size(), 7u);
    s.Key(KeyCode::Backspace);
    EXPECT_EQ(s.changes.size(), 7u) << "nothing left to delete is no change";
}

struct FilterCase {
    ContentType type;
    Strings typed;  // one frame each
    std::string expected;
};

TEST(InputFieldTest, ContentTypesFilterWhatIsTyped) {
    // Refused characters are dropped one by one and the rest is kept: "4.2" as an integer gives
    // 42, and "3.14" followed by ".15" gives 3.1415, as only the second point is refused. A minus
    // counts only at the very start, so one typed after the 5 is lost.
    const std::vector<FilterCase> cases = {
        {ContentType::IntegerNumber, {"12a3"}, "123"},
        {ContentType::IntegerNumber, {"-5"}, "-5"},
        {ContentType::IntegerNumber, {"5", "-"}, "5"},
        {ContentType::IntegerNumber, {"--5"}, "-5"},
        {ContentType::IntegerNumber, {"4.2"}, "42"},
        {ContentType::DecimalNumber, {"3.14", ".15"}, "3.1415"},
        {ContentType::DecimalNumber, {"-.5"}, "-.5"},
        {ContentType::DecimalNumber, {"1,5e"}, "15"},
        {ContentType::Standard, {"a\tb\n", "ế <b>"}, "abế <b>"},
    };
    for (const FilterCase& c : cases) {
        FieldScene s;
        s.field->setContentType(c.type);
        s.ClickField();
        for (const std::string& t : c.typed)
            s.Type(t);
        EXPECT_EQ(s.field->text(), c.expected) << c.typed[0];
    }
}

TEST(InputFieldTest, NothingGoesBeforeALeadingMinus) {
    FieldScene s;
    s.field->setContentType(ContentType::IntegerNumber);
    s.ClickField();
    s.Type("-12");
    // The caret now stands before the minus, where both the digit and a second minus must be
    // refused.
    s.Key(KeyCode::Home);
    s.Type("7-");
    EXPECT_EQ(s.field->text(), "-12");
    // The x goes, the first minus then leads, and the second is dropped.
    s.field->setText("x-3-4");
    EXPECT_EQ(s.field->text(), "-34") << "set text is filtered too; a minus only leads";
}

TEST(InputFieldTest, CharacterLimitCountsCharacters) {
    FieldScene s;
    s.field->setCharacterLimit(5);
    s.ClickField();
    s.Type("ếếế");
    // Three letters are in and the limit is five, so only two of these four fit. Each takes
    // several bytes in UTF-8, so a limit in bytes would cut much earlier.
    s.Type("ếếếế");
    EXPECT_EQ(s.field->text(), "ếếếếế");
    s.field->setText("1234567");
    EXPECT_EQ(s.field->text(), "12345");
    // Lowering the limit cuts the text already there.
    s.field->setCharacterLimit(3);
    EXPECT_EQ(s.field->text(), "123");
}

TEST(InputFieldTest, BackspaceAndArrowsTakeWholeVietnameseLetters) {
    FieldScene s;
    s.ClickField();
    s.Type("Lúa nếp");
    s.Key(KeyCode::Backspace);
    EXPECT_EQ(s.field->text(), "Lúa nế");
    s.Key(KeyCode::Backspace);
    EXPECT_EQ(s.field->text(), "Lúa n");

    // A letter typed as a base and two combining marks goes as one.
    s.Type("e\u0302\u0301p");
    // The first step left passes the p, the second passes the e together with both marks.
    s.Key(KeyCode::LeftArrow);
    s.Key(KeyCode::LeftArrow);
    EXPECT_EQ(s.field->caretPosition(), 5) << "before the composed letter";
    s.Key(KeyCode::Delete);
    EXPECT_EQ(s.field->text(), "Lúa np");
    // Two steps right from the start put the caret after the ú, so Backspace removes that letter
    // as a whole.
    s.Key(KeyCode::Home);
    s.Key(KeyCode::RightArrow);
    s.Key(KeyCode::RightArrow);
    s.Key(KeyCode::Backspace);
    EXPECT_EQ(s.field->text(), "La np");
    s.Key(KeyCode::End);
    s.Type("!");
    EXPECT_EQ(s.field->text(), "La np!");
}

TEST(InputFieldTest, HeldBackspaceRepeats) {
    FieldScene s;
    s.ClickField();
    s.Type("abcdefghijklmnop");
    s.Down(KeyCode::Backspace);
    EXPECT_EQ(s.field->text().size(), 15u);
    s.test.Run(0.45);
    EXPECT_EQ(s.field->text().size(), 15u) << "no repeat before half a second";
    s.test.Run(0.3);  // then one every 50 ms
    // The key has been held for 0.75 s. Repeats start at 0.5 s, which leaves time for about five
    // or six and so 9 or 10 letters; the range allows for frame timing.
    size_t left = s.field->text().size();
    EXPECT_GE(left, 8u);
    EXPECT_LE(left, 11u);
    // Releasing the key has to stop the repeat, so the count stays the same after another 0.3 s.
    s.Up(KeyCode::Backspace);
    s.test.Run(0.3);
    EXPECT_EQ(s.field->text().size(), left);
}

// Return reports both a submit and an ended edit, with the same text. The field then ignores
// typing until a click starts another edit, which continues from the text it had.
TEST(InputFieldTest, ReturnSubmitsAndEndsTheEdit) {
    FieldScene s;
    s.ClickField();
    s.Type("42");
    s.Key(KeyCode::Return);
    EXPECT_EQ(s.submits, (Strings{"42"}));
    EXPECT_EQ(s.endEdits, (Strings{"42"}));
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_FALSE(s.input().textInputActive());
    s.Type("7");
    EXPECT_EQ(s.field->text(), "42") << "typing after the edit ended goes nowhere";

    s.ClickField();  // still selected: the click starts a new edit
    EXPECT_TRUE(s.field->isFocused());
    s.Type("7");
    EXPECT_EQ(s.field->text(), "427");
    s.ClickElsewhere();
    EXPECT_EQ(s.endEdits, (Strings{"42", "427"}));
}

TEST(InputFieldTest, PressElsewhereEndsTheEditOnce) {
    FieldScene s;
    s.ClickField();
    s.Type("abc");
    s.ClickElsewhere();
    EXPECT_EQ(s.endEdits, (Strings{"abc"}));
    EXPECT_FALSE(s.field->isFocused());
    EXPECT_EQ(EventSystem::Current().currentSelectedGameObject(), nullptr);
    // No edit is running any more, so a second press outside must not report another end.
    s.ClickElsewhere();
    EXPECT_EQ(s.endEdits.size(), 1u);
    EXPECT_TRUE(s.submits.empty());
}

TEST(InputFieldTest, EscapePutsTheTextBack) {
    FieldScene s;
    s.field->setText("abc");
    // Setting the text from code notifies as well, and that entry would otherwise come first in
    // the list.
    s.changes.clear();
    s.ClickField();
    s.Type("d");
    s.Key(KeyCode::Escape);
    EXPECT_EQ(s.field->text(), "abc");
    // Escape restores the text from when the edit began. That counts as a change of its own, and
    // the ended edit reports the restored text.
    EXPECT_EQ(s.changes, (Strings{"abcd", "abc"}));
    EXPECT_EQ(s.endEdits, (Strings{"abc"}));
}

TEST(InputFieldTest, ValueChangedOncePerChange) {
    FieldScene s;
    s.field->setText("same");
    s.field->setText("same");
    EXPECT_EQ(s.changes, (Strings{"same"}));
    // Skips the notification only; the label still has to follow the new text.
    s.field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(s.field->text(), "quiet");
    EXPECT_EQ(s.label->text(), "quiet");
    EXPECT_EQ(s.changes.size(), 1u);
    // A new content type filters the existing text again. "quiet" has no digit, so nothing is
    // left, and that is reported as a change.
    s.field->setContentType(ContentType::IntegerNumber);
    EXPECT_EQ(s.field->text(), "");
    EXPECT_EQ(s.changes.size(), 2u);
    s.ClickField();
    s.Type("x");
    EXPECT_EQ(s.changes.size(), 2u) << "a refused character changes nothing";
}

TEST(InputFieldTest, ReadOnlyAndNotInteractable) {
    FieldScene s;
    s.field->setText("fixed");
    s.field->readOnly = true;
    // A read-only field still takes focus; it only refuses edits.
    s.ClickField();
    EXPECT_TRUE(s.field->isFocused());
    s.Type("x");
    s.Key(KeyCode::Backspace);
    EXPECT_EQ(s.field->text(), "fixed");
    // Cleared so that the refusals below can come only from the field not being interactable.
    s.field->readOnly = false;

    s.field->setInteractable(false);
    EXPECT_FALSE(s.field->isFocused()) << "losing interactable ends the edit";
    EXPECT_EQ(s.endEdits, (Strings{"fixed"}));
    s.ClickField();
    EXPECT_FALSE(s.field->isFocused());
    s.Type("x");
    EXPECT_EQ(s.field->text(), "fixed");
}

TEST(InputFieldTest, TurningTheFieldOffEndsTheEditButDestroyingItIsSilent) {
    FieldScene s;
    s.ClickField();
    s.Type("5");
    // Deactivating the object during an edit ends it with a notification and turns text input off.
    s.field->gameObject().SetActive(false);
    EXPECT_EQ(s.endEdits, (Strings{"5"}));
    EXPECT_FALSE(s.input().textInputActive());

    s.field->gameObject().SetActive(true);
    s.Frame();
    s.ClickField();
    EXPECT_TRUE(s.field->isFocused());
    // The field has focus again, but this time no ended edit may be reported, while text input
    // must still be turned off. The field pointer must not be used after this, so only the scene's
    // list and input are read.
    Destroy(&s.field->gameObject());
    s.Frame();
    EXPECT_EQ(s.endEdits.size(), 1u);
    EXPECT_FALSE(s.input().textInputActive());
}

TEST(InputFieldTest, TwoFieldsHandTheFocusOver) {
    FieldScene s;
    // The middle of this box is 60 units up, which is row 260 on a screen 320 high, where the test
    // clicks.
    GameObject& o = s.Box("Second", {20, 40, 200, 40});
    o.AddComponent<Image>();
    auto& second = o.AddComponent<InputField>();
    GameObject& l = CreateUiObject("Text", &o);
    Rt(l).StretchToParent();
    second.setTextComponent(&l.AddComponent<Text>());
    s.Frame();

    s.ClickField();
    s.Type("one");
    s.driver.Click({120, 260});
    EXPECT_EQ(s.endEdits, (Strings{"one"}));
    EXPECT_TRUE(second.isFocused());
    // The first field's ended edit must not turn off the text input that the second one now needs.
    EXPECT_TRUE(s.input().textInputActive());
    s.Type("two");
    EXPECT_EQ(second.text(), "two");
    EXPECT_EQ(s.field->text(), "one");
}

}  // namespace
}  // namespace engine::ui
