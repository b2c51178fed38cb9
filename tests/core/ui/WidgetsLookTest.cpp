// The tabs and the pager in the app's look, drawn offscreen and saved as app/tabs_pager.png.
#include "core/ui/AppUiTesting.h"
#include "core/ui/UIPage.h"
#include "core/ui/UIToggle.h"
#include "core/ui/UIToggleGroup.h"
#include "core/ui/views/AppLook.h"
#include "core/ui/views/AppViews.h"
#include "core/ui/views/UiParts.h"

namespace {

TEST(WidgetsLookTest, TabsAndPagerInTheAppsLook) {
    apptest::AppUi app(true);
    auto& canvas = app.MakeCanvas();
    auto& panel = AppViews::Place(canvas, "Panel", 60, 200, 960, 900);
    AppViews::AddSprite(panel, AppLook::kPopupPanel);

    auto& modes = AppViews::BuildTabs(panel, 60, 80, 840, {"Lands", "Plants", "Sunflowers"});
    auto& shop = AppViews::BuildTabs(panel, 60, 260, 840, {"Tools", "Sun boxes"});
    auto& first = AppViews::BuildPager(panel, 180, 460);
    auto& middle = AppViews::BuildPager(panel, 180, 620);
    app.Frame();
    modes.toggles[1]->Show();
    shop.toggles[0]->Show();
    first.Init(25, 0, 10);
    middle.Init(25, 1, 10);
    app.Run(0.5);
    EXPECT_FALSE(app.log.Contains("SpriteCache"));
    app.Save("tabs_pager");
    // The dimmed back arrow of the first page is lighter than the live one of the second.
    auto pixels = app.renderer->ReadPixels();
    auto centre = [&](UIPage& page) {
        auto corners = page.imgBack->rectTransform().GetWorldCorners();
        return pixels.PixelBytesAt(int((corners[0].x + corners[2].x) / 2) - 20,
                                   960 - int((corners[0].y + corners[2].y) / 2));
    };
    EXPECT_GT(centre(first).r, centre(middle).r + 30);
}

}  // namespace
