// The pager's numbers and arrows at the first and last page, and the tab highlight's slide.
#include "core/ui/AppUiTesting.h"
#include "core/ui/UIPage.h"
#include "core/ui/UIToggle.h"
#include "core/ui/UIToggleGroup.h"
#include "core/ui/views/AppViews.h"

namespace {

using engine::Color;

TEST(UIPageTest, PageNumbersAndDimmedArrows) {
    struct Case {
        // The offset is a page index counted from zero and limit is the number of items on a page.
        // The total rounds up: 25 items at 10 a page make 3 pages, 11 make 2 and 0 make none.
        int totalItem, offset, limit;
        const char* page;
        const char* total;
        bool backDimmed, nextDimmed;
    };
    const Case cases[] = {
        {25, 0, 10, "1", "/3", true, false},   // first of three
        {25, 1, 10, "2", "/3", false, false},  // in the middle
        {25, 2, 10, "3", "/3", false, true},   // last of three
        {1, 0, 10, "1", "/1", true, true},     // one page: both ends at once
        {10, 0, 10, "1", "/1", true, true},
        {11, 0, 10, "1", "/2", true, false},  // one item over a full page
        {0, 0, 10, "1", "/0", true, true},    // an empty list goes nowhere
    };
    apptest::AppUi app;
    UIPage& pager = AppViews::BuildPager(app.MakeCanvas(), 240, 800);
    // One pager goes through all rows, so Init must also brighten an arrow that the row before had
    // dimmed, as the back arrow between the first two rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.totalItem << " items, page index " << c.offset);
        pager.Init(c.totalItem, c.offset, c.limit);
        EXPECT_EQ(pager.txtNumPage->text(), c.page);
        EXPECT_EQ(pager.txtTotalPage->text(), c.total);
        // The number shown counts from one, even for an empty list, which reads 1 of 0.
        EXPECT_EQ(pager.GetNumPage(), c.offset + 1);
        EXPECT_EQ(pager.imgBack->color(), c.backDimmed ? UIPage::kDimmed : Color::White());
        EXPECT_EQ(pager.imgNext->color(), c.nextDimmed ? UIPage::kDimmed : Color::White());
    }
}

TEST(UIPageTest, ToPageMovesWithinTheSameCount) {
    apptest::AppUi app;
    UIPage& pager = AppViews::BuildPager(app.MakeCanvas(), 240, 800);
    pager.Init(25, 0, 10);
    // Takes the zero-based index, as Init does, so 2 shows page 3. The total must still be the 3
    // that Init worked out.
    pager.ToPage(2);
    EXPECT_EQ(pager.txtNumPage->text(), "3");
    EXPECT_EQ(pager.GetTotalPage(), 3);
    EXPECT_EQ(pager.imgBack->color(), Color::White());
    EXPECT_EQ(pager.imgNext->color(), UIPage::kDimmed);
}

class TabsTest : public ::testing::Test {
protected:
    // The frame lets the group wake, which is when the tabs get their index and their link to the
    // group; the tests rely on both.
    TabsTest() {
        group = &AppViews::BuildTabs(app.MakeCanvas(), 60, 300, 960, {"Lands", "Plants", "Sun"});
        app.Frame();
    }
    UIToggle& Tab(int i) { return *group->toggles[static_cast<size_t>(i)]; }
    engine::ui::RectTransform& Highlight() { return *group->boxMove; }
    // The highlight's position is compared directly with this one, both being anchored positions.
    float TabX(int i) { return Tab(i).GetRect()->anchoredPosition().x; }

    apptest::AppUi app;
    UIToggleGroup* group = nullptr;
};

TEST_F(TabsTest, TheGroupNumbersItsTabsWhenItWakes) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Tab(i).index, i);
        EXPECT_EQ(Tab(i).group.get(), group);
    }
}

TEST_F(TabsTest, TheHighlightSlidesToTheChosenTabAndTheOthersTurnOff) {
    Tab(0).Show();
    // Lets the first slide finish, so the next one starts exactly at tab 0 and progress below is
    // measured from a known place.
    app.Run(0.3);
    Tab(2).Show();
    EXPECT_TRUE(Tab(2).isOn);
    EXPECT_TRUE(Tab(2).boxOn->gameObject().activeSelf());
    EXPECT_FALSE(Tab(2).boxOff->gameObject().activeSelf());
    // Tab 0 was on and has to turn off; tab 1 was never chosen and has to stay off.
    for (int i : {0, 1}) {
        EXPECT_FALSE(Tab(i).isOn);
        EXPECT_FALSE(Tab(i).boxOn->gameObject().activeSelf());
    }
    // Half of the 0.25 s slide. Progress is 0 at tab 0 and 1 at tab 2, and the ease-out gives 1 -
    // 0.5 * 0.5 = 0.75; the bounds leave room for frame steps.
    app.Run(0.125);
    float progress = (Highlight().anchoredPosition().x - TabX(0)) / (TabX(2) - TabX(0));
    // Quadratic ease-out: about three quarters of the way at half time.
    EXPECT_GT(progress, 0.7f);
    EXPECT_LT(progress, 0.85f);
    // 0.125 + 0.14 = 0.265 s, just past the end of the slide.
    app.Run(0.14);
    EXPECT_FLOAT_EQ(Highlight().anchoredPosition().x, TabX(2));
    EXPECT_EQ(Highlight().sizeDelta(), Tab(2).GetRect()->sizeDelta());
}

TEST_F(TabsTest, ATappedTabTurnsOn) {
    EXPECT_TRUE(app.driver.ClickNamed("Tab1"));
    app.Run(0.3);
    EXPECT_TRUE(Tab(1).isOn);
    EXPECT_FLOAT_EQ(Highlight().anchoredPosition().x, TabX(1));
}

TEST_F(TabsTest, ShowingATabThatIsOnMovesTheHighlightAgain) {
    Tab(1).Show();
    app.Run(0.3);
    // Pushes the highlight away by hand, so a Show that returned early for a tab already on would
    // leave it here and fail.
    Highlight().setAnchoredPosition({0, 0});
    Tab(1).Show();
    EXPECT_TRUE(Tab(1).isOn);
    app.Run(0.3);
    EXPECT_FLOAT_EQ(Highlight().anchoredPosition().x, TabX(1));
}

TEST_F(TabsTest, TheHighlightResizesToATabOfAnotherSize) {
    // Changed after the group woke, so the highlight must read the tab's size when it is shown and
    // not a size remembered from the start.
    Tab(2).GetRect()->setSizeDelta({200, 80});
    Tab(2).Show();
    app.Run(0.3);
    EXPECT_EQ(Highlight().sizeDelta(), (engine::Vec2{200, 80}));
}

TEST_F(TabsTest, ATabOutsideTheGroupLeavesTheHighlightAlone) {
    auto& loose =
        engine::ui::CreateUiObject("Loose", &group->gameObject()).AddComponent<UIToggle>();
    // Puts the highlight at a known tab before the loose one is shown.
    Tab(0).Show();
    app.Run(0.3);
    loose.Show();
    app.Run(0.3);
    EXPECT_FALSE(loose.group);
    EXPECT_TRUE(loose.isOn);
    // The loose tab sits under the group's object but was added after the group woke and has no
    // link to it, so showing it must not turn tab 0 off.
    EXPECT_TRUE(Tab(0).isOn);
    EXPECT_FLOAT_EQ(Highlight().anchoredPosition().x, TabX(0));
}

}  // namespace
