/*
 * Checks that UI text takes its font from the "fonts" folder under the "assets" setting, and that
 * a missing font leaves the text undrawn with a single log line. The setting is global, so each
 * test sets it before building its scene and a guard object removes it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UiTestSupport.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/TestFolder.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using testing::UiScene;

// Points the "assets" setting at `folder` while it lives.
class AssetsSetting {
public:
    explicit AssetsSetting(const std::filesystem::path& folder) {
        Settings::Global().Set("assets", folder.string());
    }
    // Runs after the scene is gone, because the tests declare this object first and locals are
    // destroyed in reverse order.
    ~AssetsSetting() { Settings::Global().Unset("assets"); }
};

// White, because AnyInk() looks for bright pixels.
Text& WhiteLabel(UiScene& s) {
    auto& label = s.Box("Label", {10, 100, 200, 40}).AddComponent<Text>();
    label.setColor(Color::White());
    label.setText("Harvest");
    return label;
}

// True at the first pixel whose red value is above 100. Only red is read, which is enough for
// white text on a dark frame.
bool AnyInk(const Image& frame) {
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (frame.PixelBytesAt(x, y).r > 100) return true;
    return false;
}

TEST(UiFontFolderTest, FontsAreOpenedFromTheAssetsFolderSetting) {
    test::TestFolder copy;
    const auto fonts = copy / "assets" / "fonts";
    std::filesystem::create_directories(fonts);
    // Without the recursive option this copies the files directly in the folder and no subfolders.
    // The parent folders must exist already, hence the step before.
    std::filesystem::copy(std::filesystem::path(TESSEL_ASSETS_DIR) / "fonts", fonts);
    AssetsSetting setting(copy / "assets");

    UiScene s;
    WhiteLabel(s);
    s.Frame();
    EXPECT_EQ(s.ui->fonts().Folder(), fonts);
    EXPECT_NE(s.ui->fonts().Get(20), nullptr);
    EXPECT_TRUE(AnyInk(s.renderer->ReadPixels())) << "the label is drawn in the copied font";
}

TEST(UiFontFolderTest, AnAssetsFolderWithoutFontsLogsTheFileAndDrawsNoText) {
    test::TestFolder empty;
    // The folder is there but holds no font file, so it is opening the file that fails.
    std::filesystem::create_directories(empty / "fonts");
    AssetsSetting setting(empty.path());
    LogCapture log;

    UiScene s;
    Text& label = WhiteLabel(s);
    // Several frames, so a message repeated on each one would push the count below past 1.
    s.test.Frames(3);
    const std::string missing = (empty / "fonts" / "DejaVuSans.ttf").string();
    EXPECT_EQ(log.Count("cannot open font " + missing), 1) << "one clear line, not one a frame";
    EXPECT_EQ(s.ui->fonts().Get(20), nullptr);
    // With no font the label has nothing to lay out, although its text is not empty.
    EXPECT_TRUE(label.LayoutInRect().Empty());
    EXPECT_FALSE(AnyInk(s.renderer->ReadPixels()));
}

}  // namespace
}  // namespace engine::ui
