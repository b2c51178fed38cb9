// List items appear one after another (the stagger in real time, the motion in game time);
// screens replace each other through their own Hide.
#include <vector>

#include "core/ui/AppUiTesting.h"
#include "core/ui/CurrentScreen.h"
#include "core/ui/UIBaseItem.h"
#include "core/ui/UIBaseScreen.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::GameObject;
using engine::ui::CanvasGroup;
using engine::ui::CreateUiObject;
using engine::ui::Rt;

UIBaseItem& MakeItem(GameObject& parent, int i) {
    GameObject& row = CreateUiObject("Row" + std::to_string(i), &parent);
    GameObject& content = CreateUiObject("Content", &row);
    auto& item = row.AddComponent<UIBaseItem>();
    item.rectBox = &Rt(content);
    item.cvGroupBox = &content.AddComponent<CanvasGroup>();
    return item;
}

TEST(UIBaseItemTest, TwentyItemsStartPointZeroFiveSecondsApartInRealTime) {
    apptest::AppUi app;
    GameObject& list = app.MakeCanvas();
    std::vector<UIBaseItem*> items;
    for (int i = 0; i < 20; ++i)
        items.push_back(&MakeItem(list, i));
    app.Frame();
    // A slowed game does not hold the stagger back; each row's motion runs at the game's pace.
    engine::Time::setTimeScale(0.5f);
    for (int i = 0; i < 20; ++i)
        items[i]->Show(i);
    EXPECT_FLOAT_EQ(items[0]->rectBox->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(items[19]->cvGroupBox->alpha(), 0);

    auto alpha = [&](int i) { return items[i]->cvGroupBox->alpha(); };
    app.Run(0.1);
    // 0.1 s of real time is 0.05 s of game time: a sixth of the fade, not a third.
    EXPECT_NEAR(alpha(0), 0.05f / 0.3f, 0.03f);
    EXPECT_GT(alpha(1), 0);
    EXPECT_FLOAT_EQ(alpha(3), 0);
    app.Run(0.83);  // 0.93 s: the last item has not begun
    EXPECT_FLOAT_EQ(alpha(19), 0);
    EXPECT_FLOAT_EQ(items[19]->rectBox->localScale().x, 0.8f);
    app.Run(0.05);  // 0.98 s: it has
    EXPECT_GT(alpha(19), 0);
    app.Run(0.7);
    for (auto* item : items) {
        EXPECT_FLOAT_EQ(item->cvGroupBox->alpha(), 1);
        EXPECT_FLOAT_EQ(item->rectBox->localScale().x, 1);
    }
    engine::Time::setTimeScale(1);
}

TEST(UIBaseItemTest, TheMotionFollowsTheGamesTimeScale) {
    apptest::AppUi app;
    auto& item = MakeItem(app.MakeCanvas(), 0);
    app.Frame();
    // Paused: the stagger of 0.1 s passes in real time, the row waits at its start.
    engine::Time::setTimeScale(0);
    item.Show(2);
    app.Run(0.5);
    EXPECT_FLOAT_EQ(item.cvGroupBox->alpha(), 0);
    EXPECT_FLOAT_EQ(item.rectBox->localScale().x, 0.8f);
    // Twice as fast: the 0.3 s of motion take 0.15 s.
    engine::Time::setTimeScale(2);
    app.Run(0.1);
    EXPECT_GT(item.cvGroupBox->alpha(), 0.5f);
    EXPECT_LT(item.cvGroupBox->alpha(), 1);
    app.Run(0.07);
    EXPECT_FLOAT_EQ(item.cvGroupBox->alpha(), 1);
    EXPECT_FLOAT_EQ(item.rectBox->localScale().x, 1);
    engine::Time::setTimeScale(1);
}

TEST(UIBaseItemTest, ShowingAgainRestartsTheAppearance) {
    apptest::AppUi app;
    auto& item = MakeItem(app.MakeCanvas(), 0);
    item.Show(0);
    app.Run(0.2);
    item.Show(4);  // the first appearance is dropped, the new one waits 0.2 s
    app.Run(0.15);
    EXPECT_FLOAT_EQ(item.cvGroupBox->alpha(), 0);
    app.Run(0.4);
    EXPECT_FLOAT_EQ(item.cvGroupBox->alpha(), 1);
}

// Counts its own Hide, as a derived screen that loads or saves on the way would.
class CountingScreen : public UIBaseScreen {
public:
    void Hide() override {
        ++hides;
        UIBaseScreen::Hide();
    }
    int hides = 0;
};

// Holds the current screen as a UI root does; the screen base needs nothing else of a root.
class ScreenRoot : public engine::Component {
public:
    engine::Ref<UIBaseScreen> uiScreenCurrent;

protected:
    void Awake() override { CurrentScreen::Install(*this, uiScreenCurrent); }
};

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        GameObject& canvas = app.MakeCanvas();
        root = &canvas.AddComponent<ScreenRoot>();
        first = &CreateUiObject("First", &canvas).AddComponent<CountingScreen>();
        second = &CreateUiObject("Second", &canvas).AddComponent<CountingScreen>();
        first->gameObject().SetActive(false);
        second->gameObject().SetActive(false);
    }
    apptest::AppUi app;
    ScreenRoot* root = nullptr;
    CountingScreen* first = nullptr;
    CountingScreen* second = nullptr;
};

TEST_F(ScreenTest, ShowingASecondScreenHidesTheFirstThroughItsOwnHide) {
    first->Show();
    EXPECT_EQ(root->uiScreenCurrent.get(), first);
    second->Show();
    EXPECT_EQ(first->hides, 1);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(second->gameObject().activeSelf());
    EXPECT_EQ(root->uiScreenCurrent.get(), second);
}

TEST_F(ScreenTest, ShowingTheCurrentScreenHidesItAndShowsItAgain) {
    first->Show();
    first->Show();
    EXPECT_EQ(first->hides, 1);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(root->uiScreenCurrent.get(), first);
}

TEST_F(ScreenTest, WithoutALiveRootScreensShowAndHideAndKeepNoCurrentOne) {
    first->Show();
    engine::Destroy(&root->gameObject());
    app.Frame();  // the canvas and its screens go at the end of the frame
    auto& alone = CreateUiObject("Alone").AddComponent<CountingScreen>();
    auto& other = CreateUiObject("Other").AddComponent<CountingScreen>();
    alone.Show();
    other.Show();
    EXPECT_EQ(alone.hides, 0) << "no root keeps a current screen to hide";
    EXPECT_TRUE(alone.gameObject().activeSelf());
    other.Hide();
    EXPECT_FALSE(other.gameObject().activeSelf());
}

TEST_F(ScreenTest, HideLeavesNoCurrentScreen) {
    first->Show();
    first->Hide();
    EXPECT_FALSE(root->uiScreenCurrent);
    second->Show();
    EXPECT_EQ(first->hides, 1);  // nothing was current to hide
}

}  // namespace
