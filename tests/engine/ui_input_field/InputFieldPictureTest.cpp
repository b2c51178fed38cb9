#include <gtest/gtest.h>

#include "InputFieldTestSupport.h"

namespace engine::ui {
namespace {

using testing::FieldScene;

// The caret's column on screen (the label's centre is at screen x 120).
int CaretColumn(InputField& field) {
    Rect caret = field.CaretRect();
    return static_cast<int>(120 + caret.x + caret.width / 2);
}

TEST(InputFieldPictureTest, FocusedFieldShowsItsTextAndABlinkingCaret) {
    FieldScene s(true);
    s.background = Color::FromBytes(90, 120, 90);
    s.Frame();
    s.Save("input_field_empty");
    s.ClickField();
    s.Type("Lúa nếp 25");
    s.Frame();
    s.Save("input_field_focused");

    int x = CaretColumn(*s.field);
    EXPECT_GT(x, 60) << "after the text";
    EXPECT_LT(s.Pixel(x, 160).r, 110) << "the caret is drawn";
    EXPECT_GE(s.Pixel(x + 10, 160).r, 240) << "the (selected-tinted) field after it";

    // 0.85 blinks a second: off in the second half of each.
    s.test.Run(0.7);
    EXPECT_GE(s.Pixel(x, 160).r, 240) << "blinked off";
    s.Type("0");  // typing shows it again at once
    EXPECT_LT(s.Pixel(CaretColumn(*s.field), 160).r, 110);

    s.ClickElsewhere();
    s.Frame();
    EXPECT_GE(s.Pixel(CaretColumn(*s.field), 160).r, 240) << "no caret without focus";
}

TEST(InputFieldPictureTest, ClickingInsideTheTextMovesTheCaret) {
    FieldScene s;
    s.ClickField();
    s.Type("Lúa nếp");
    EXPECT_EQ(s.field->caretPosition(), 7);
    s.driver.Click({31, 160});  // the label starts at screen x 30
    EXPECT_EQ(s.field->caretPosition(), 0);
    s.Type(">");
    EXPECT_EQ(s.field->text(), ">Lúa nếp");
    int end = CaretColumn(*s.field);
    s.Key(KeyCode::End);
    int x = CaretColumn(*s.field);
    EXPECT_GT(x, end);
    s.driver.Click({static_cast<float>(x) - 1, 160});
    EXPECT_EQ(s.field->caretPosition(), 8);
}

}  // namespace
}  // namespace engine::ui
