// The safe-area fit and the resolution watch of the canvases, and the scroll view's phone and
// tablet layouts.
#include "core/ui/AppUiTesting.h"
#include "core/ui/CanvasHelper.h"
#include "core/ui/UpdateScrollViewResolution.h"
#include "core/ui/views/UiParts.h"
#include "engine/input/Screen.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/scroll/ScrollRect.h"

namespace {

using engine::Rect;
using engine::Screen;
using engine::Vec2;

// Leaves the process-wide screen and helper state as every other test expects it.
struct ScreenScope {
    // The helper list, the events and the last resolution are static and outlive a test, hence a
    // reset at both ends.
    ScreenScope() { CanvasHelper::ResetShared(); }
    // Tests declare the scope before the app, so this runs after the app is gone and the size is
    // put back with no test canvas left to react.
    ~ScreenScope() {
        Screen::SetSize(540, 960);
        Screen::SetSafeArea({0, 0, 540, 960});
        CanvasHelper::ResetShared();
    }
};

TEST(CanvasHelper, FitsTheSafeAreaChildAndLeavesACanvasWithoutOneAlone) {
    ScreenScope scope;
    apptest::AppUi app;
    Screen::SetSize(540, 960);
    Screen::SetSafeArea({0, 40, 540, 880});  // a notch above, a bar below
    auto& canvas = app.MakeCanvas();
    // The test does not set safeAreaTransform: the helper has to find this child by its name. The
    // other canvas has only a child called Content, whose anchors must stay at 0 and 1.
    auto& safe = AppViews::Stretch(canvas, CanvasHelper::kSafeAreaName);
    auto& helper = canvas.AddComponent<CanvasHelper>();
    auto& plain = gametest::MakeAppCanvas("Plain");
    auto& child = AppViews::Stretch(plain, "Content");
    plain.AddComponent<CanvasHelper>();
    app.Frame();
    EXPECT_EQ(helper.safeAreaTransform.get(), &safe);
    auto& rt = engine::ui::Rt(safe);
    EXPECT_FLOAT_EQ(rt.anchorMin().x, 0);
    // Anchors are fractions of the screen: the area starts at 40 and ends at 40 + 880 = 920 of 960
    // pixels, about 0.042 and 0.958.
    EXPECT_FLOAT_EQ(rt.anchorMin().y, 40.f / 960);
    EXPECT_FLOAT_EQ(rt.anchorMax().x, 1);
    EXPECT_FLOAT_EQ(rt.anchorMax().y, 920.f / 960);
    EXPECT_EQ(engine::ui::Rt(child).anchorMin(), (Vec2{0, 0}));
    EXPECT_EQ(engine::ui::Rt(child).anchorMax(), (Vec2{1, 1}));
    ASSERT_EQ(CanvasHelper::helpers.size(), 2u);
    EXPECT_NEAR(CanvasHelper::GetCanvasSize().x, 1080, 1);
    // The canvas is 1920 units high for 960 pixels, so 880 safe pixels make 1760 units.
    EXPECT_NEAR(CanvasHelper::GetSafeAreaSize().y, 1920 * 880.f / 960, 1);
}

TEST(CanvasHelper, AResizedWindowRaisesTheResolutionEventOnce) {
    ScreenScope scope;
    apptest::AppUi app;
    // Set before the helpers exist, so that this is the size the change is later reported from.
    Screen::SetSize(540, 960);
    auto& canvas = app.MakeCanvas();
    canvas.AddComponent<CanvasHelper>();
    gametest::MakeAppCanvas("Second").AddComponent<CanvasHelper>();
    int raised = 0, turned = 0;
    CanvasHelper::onResolutionChange.AddListener([&] { ++raised; });
    CanvasHelper::onOrientationChange.AddListener([&] { ++turned; });
    app.test.Frames(3);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(CanvasHelper::isLandscape());

    Screen::SetSize(1280, 720);
    app.test.Frames(3);
    EXPECT_EQ(raised, 1) << "once, by the first helper only";
    EXPECT_EQ(turned, 0) << "a desktop has no orientation event";
    EXPECT_TRUE(CanvasHelper::isLandscape());
    EXPECT_EQ(app.log.Count("Resolution changed from (540, 960) to (1280, 720) at "), 1);
    EXPECT_EQ(CanvasHelper::lastResolution, (Vec2{1280, 720}));
}

struct ScrollLayouts {
    apptest::AppUi app;
    engine::ui::ScrollRect* scroll = nullptr;
    engine::GameObject* phone = nullptr;
    engine::GameObject* tablet = nullptr;
    UpdateScrollViewResolution* layout = nullptr;

    // Kept apart from construction because a test sets the screen size first; the layout is chosen
    // when the holder is switched on at the end.
    void Build() {
        auto& canvas = app.MakeCanvas();
        canvas.AddComponent<CanvasHelper>();
        auto& view = AppViews::Place(canvas, "List", 0, 200, 1080, 900);
        scroll = &view.AddComponent<engine::ui::ScrollRect>();
        phone = &AppViews::Place(view, "ContentIphone", 0, 0, 1080, 900);
        tablet = &AppViews::Place(view, "ContentIpad", 0, 0, 1080, 900);
        // An offset the tablet layout must partly undo: x goes back to 0 while y stays at -5.
        engine::ui::Rt(*tablet).setAnchoredPosition({120, -5});
        for (int i = 0; i < 3; ++i) {
            auto& item =
                AppViews::Place(*phone, "Item" + std::to_string(i), 0, 300.f * i, 300, 280);
            // Half size, so that the reset to a scale of 1 shows when a row is moved to the tablet
            // content.
            item.transform().setLocalScale({0.5f, 0.5f, 1});
        }
        scroll->setContent(&engine::ui::Rt(*phone));
        auto& holder = engine::ui::CreateUiObject("Layout", &view);
        // Inactive while the three references are filled in, so the component does not start
        // working with them unset.
        holder.SetActive(false);
        layout = &holder.AddComponent<UpdateScrollViewResolution>();
        layout->scrollView = scroll;
        layout->contentIphone = phone;
        layout->contentIpad = tablet;
        holder.SetActive(true);
    }
    std::vector<std::string> Names(engine::GameObject& content) {
        std::vector<std::string> names;
        for (auto* c : content.children())
            names.push_back(c->name());
        return names;
    }
};

TEST(UpdateScrollViewResolution, PhoneAndTabletScreensTakeTheirLayouts) {
    ScreenScope scope;
    ScrollLayouts s;
    // 1024 by 768, a ratio of about 1.33, takes the tablet content; 2340 by 1080, about 2.17,
    // takes the phone's.
    Screen::SetSize(1024, 768);
    s.Build();
    const std::vector<std::string> all{"Item0", "Item1", "Item2"};
    // No frame has run since Build, so switching the component on must already have moved the
    // rows.
    EXPECT_EQ(s.Names(*s.tablet), all) << "in order";
    EXPECT_TRUE(s.Names(*s.phone).empty());
    EXPECT_EQ(s.scroll->content(), &engine::ui::Rt(*s.tablet));
    EXPECT_EQ(engine::ui::Rt(*s.tablet).anchoredPosition(), (Vec2{0, -5}));
    EXPECT_FLOAT_EQ(s.tablet->child(0).transform().localScale().x, 1);

    s.app.Frame();
    Screen::SetSize(2340, 1080);
    s.app.test.Frames(2);
    EXPECT_EQ(s.Names(*s.phone), all) << "moved again on the resolution event";
    EXPECT_EQ(s.scroll->content(), &engine::ui::Rt(*s.phone));
    EXPECT_FALSE(s.app.log.Contains(engine::Wiring::kNotWired));
}

TEST(UpdateScrollViewResolution, StopsListeningWhenDisabled) {
    ScreenScope scope;
    ScrollLayouts s;
    Screen::SetSize(2340, 1080);
    s.Build();
    s.app.Frame();
    // With the component off, the change to a tablet size must not move the rows; had it still
    // listened, the phone content would be empty.
    s.layout->gameObject().SetActive(false);
    Screen::SetSize(1024, 768);
    s.app.test.Frames(2);
    EXPECT_EQ(s.Names(*s.phone).size(), 3u);
}

}  // namespace
