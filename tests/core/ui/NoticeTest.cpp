// The toast: slide in and out on the game clock, the icon of each kind, and the 5 s auto-hide
// that every new message restarts.
#include "core/ui/AppUiTesting.h"
#include "core/ui/UINotice.h"
#include "core/ui/views/AppViews.h"

namespace {

using Kind = UINotice::TypeNotice;

// Holds one app with one toast on its canvas. The frame run in the constructor comes before any
// Show, so a test starts from a toast that has been through a frame and is still hidden.
class NoticeTest : public ::testing::Test {
protected:
    // Drawing is off unless a derived fixture asks for it; the checks of text, position and alpha
    // work without a picture.
    explicit NoticeTest(bool draw = false) : app(draw) {
        engine::GameObject& canvas = app.MakeCanvas();
        toast = &AppViews::BuildNotice(canvas);
        app.Frame();
    }
    bool Shown() const { return toast->gameObject().activeSelf(); }
    float X() const { return toast->box->anchoredPosition().x; }

    // The constructor body builds the canvas from this member, and toast then points into that
    // canvas, so the pointer is good only as long as app is.
    apptest::AppUi app;
    UINotice* toast = nullptr;
};

TEST_F(NoticeTest, SlidesInFromTheRightAndFadesIn) {
    EXPECT_FALSE(Shown());
    toast->Show("Error", "Request failed", Kind::Error);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(X(), UINotice::kStartX);
    EXPECT_FLOAT_EQ(toast->csGroup->alpha(), 0);
    EXPECT_EQ(toast->txtTitle->text(), "Error");
    EXPECT_EQ(toast->txtDes->text(), "Request failed");
    app.Run(0.2);
    EXPECT_LT(X(), 0);  // circular ease-out: most of the way at half time
    EXPECT_GT(X(), UINotice::kShownX);
    // 0.2 + 0.22 = 0.42 s, just past the 0.4 s slide, so position and alpha can be compared with
    // their exact end values.
    app.Run(0.22);
    EXPECT_FLOAT_EQ(X(), UINotice::kShownX);
    EXPECT_FLOAT_EQ(toast->csGroup->alpha(), 1);
}

TEST_F(NoticeTest, EachKindShowsItsIcon) {
    struct Case {
        Kind kind;
        // A pointer to member lets each row name the toast field that its kind must pick; it is
        // resolved on the live toast in the check below.
        UINotice::SpritePtr UINotice::*sprite;
    };
    // Distinct stand-ins: without drawing the view has no pictures.
    toast->spriteError = std::make_shared<engine::Sprite>();
    toast->spriteSuccess = std::make_shared<engine::Sprite>();
    toast->spriteInfo = std::make_shared<engine::Sprite>();
    for (Case c :
         {Case{Kind::Error, &UINotice::spriteError}, Case{Kind::Success, &UINotice::spriteSuccess},
          Case{Kind::Info, &UINotice::spriteInfo}}) {
        toast->Show("t", "d", c.kind);
        // This compares pointers, so three null sprites would match whatever Show picked.
        EXPECT_EQ(toast->imgIcon->sprite(), toast->*c.sprite) << static_cast<int>(c.kind);
    }
}

TEST_F(NoticeTest, HidesFiveSecondsAfterTheLastOfTwoMessages) {
    toast->Show("Infomation", "first", Kind::Info);
    app.Run(3.0);
    toast->Show("Success", "second", Kind::Success);
    EXPECT_EQ(toast->txtDes->text(), "second");
    app.Run(4.9);  // 7.9 s: 5 s after the first has passed, the second still shows
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(X(), UINotice::kShownX);
    app.Run(0.2);  // 8.1 s: sliding out towards x 500
    EXPECT_TRUE(Shown());
    EXPECT_GT(X(), UINotice::kShownX);
    // 8.45 s in all: the second message came at 3 s, waited 5 s and needed 0.4 s to slide out,
    // which ends at 8.4 s.
    app.Run(0.35);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(X(), UINotice::kHiddenX);
}

TEST_F(NoticeTest, AMessageDuringTheSlideOutStaysItsFullFiveSeconds) {
    toast->Show("Error", "first", Kind::Error);
    // 0.2 s into the slide-out, about half of it. The end of that old slide must not switch off
    // the toast that the next Show brings back.
    app.Run(5.2);  // sliding out
    toast->Show("Error", "second", Kind::Error);
    app.Run(4.9);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(X(), UINotice::kShownX);
    EXPECT_FLOAT_EQ(toast->csGroup->alpha(), 1);
    // 4.9 + 0.6 = 5.5 s after the second message, past its 5 s wait and 0.4 s slide.
    app.Run(0.6);
    EXPECT_FALSE(Shown());
}

TEST_F(NoticeTest, TheAutoHideFollowsTheGameClock) {
    toast->Show("Infomation", "paused", Kind::Info);
    engine::Time::setTimeScale(0);
    // 8 s is longer than the whole life of a toast, so a timer on real time would have hidden it
    // by now.
    app.Run(8);
    EXPECT_TRUE(Shown());
    engine::Time::setTimeScale(1);
    // The wait starts from where it stood: 5 s and the 0.4 s slide fit into 5.5 s.
    app.Run(5.5);
    EXPECT_FALSE(Shown());
}

class NoticeLookTest : public NoticeTest {
protected:
    NoticeLookTest() : NoticeTest(true) {}
};

// The panel grows with its message and keeps its top edge.
TEST_F(NoticeLookTest, ThePanelFitsItsMessage) {
    toast->Show("Success", "Saved.", Kind::Success);
    app.Run(0.5);
    // Measured after 0.5 s, when the slide is over, so both messages are compared at rest.
    float shortHeight = toast->box->size().y;
    float top = toast->box->anchoredPosition().y;
    toast->Show("Error",
                "The farm could not be reached. Check your connection and try once more; your "
                "harvest is safe and waits for you.",
                Kind::Error);
    app.Run(0.5);
    EXPECT_GT(toast->box->size().y, shortHeight + 40);
    EXPECT_FLOAT_EQ(toast->box->anchoredPosition().y, top);
    app.Save("toast_error");
    toast->Show("Infomation", "Coming Soon !", Kind::Info);
    app.Run(0.5);
    app.Save("toast_info");
    toast->Show("Success", "Your sunflower was planted.", Kind::Success);
    app.Run(0.5);
    app.Save("toast_success");
}

}  // namespace
