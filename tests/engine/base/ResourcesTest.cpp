/*
 * Checks how Resources turns an asset name into a file under the assets folder, caches its text
 * and reports failures. The override in Paths and the cache are shared by the process, so the
 * fixture sets or clears them around each test. The tests write files, load them by name, and
 * clear the cache when a changed file should be seen. Misses and refusals come back as nullopt,
 * and their warnings are counted through LogCapture.
 */
#include "engine/base/Resources.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/TestFolder.h"

namespace engine {
namespace {

using test::TestFolder;
using test::WriteText;

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        Paths::SetOverrides({.assetsDir = assets_ / "assets"});
        Resources::ClearCache();
    }
    void TearDown() override {
        Paths::ClearOverrides();
        Resources::ClearCache();
    }
    std::filesystem::path Asset(const std::string& path) { return assets_ / "assets" / path; }

    // Built before SetUp and destroyed after TearDown, so the folder exists for as long as the
    // override points into it. Assets sit one level down, which leaves room for files outside
    // them.
    TestFolder assets_;
};

TEST_F(ResourcesTest, FindsTheFileItselfThenTxtThenJson) {
    WriteText(Asset("errors/codes.json"), R"({"ok": 0})");
    WriteText(Asset("errors/messages.txt"), "txt");
    WriteText(Asset("errors/messages.json"), "json");
    WriteText(Asset("maps/one"), "bare");
    WriteText(Asset("maps/one.txt"), "with extension");
    EXPECT_EQ(Resources::LoadText("errors/codes"), R"({"ok": 0})");
    EXPECT_EQ(Resources::LoadText("errors/messages"), "txt");
    // A full file name reaches the json file that messages.txt hides from the bare name.
    EXPECT_EQ(Resources::LoadText("errors/messages.json"), "json");
    EXPECT_EQ(Resources::LoadText("maps/one"), "bare");
    EXPECT_TRUE(Resources::Exists("maps/one"));
}

TEST_F(ResourcesTest, TextIsCachedUntilClearCache) {
    WriteText(Asset("a.txt"), "first");
    EXPECT_EQ(Resources::LoadText("a"), "first");
    WriteText(Asset("a.txt"), "second");
    EXPECT_EQ(Resources::LoadText("a"), "first");
    Resources::ClearCache();
    EXPECT_EQ(Resources::LoadText("a"), "second");
}

TEST_F(ResourcesTest, MissingAssetWarnsOnceAndCanAppearAfterClearCache) {
    LogCapture capture;
    EXPECT_FALSE(Resources::Exists("errors/none"));
    // Exists is a silent question; the warning comes from LoadText, and just from the first of the
    // two calls.
    EXPECT_EQ(capture.Lines().size(), 0u);
    EXPECT_EQ(Resources::LoadText("errors/none"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("errors/none"), std::nullopt);
    EXPECT_EQ(capture.Count("\"errors/none\" not found"), 1);
    EXPECT_EQ(capture.Lines().at(0).level, LogLevel::Warning);

    WriteText(Asset("errors/none.json"), "{}");
    Resources::ClearCache();
    EXPECT_EQ(Resources::LoadText("errors/none"), "{}");
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsFolderAreRefused) {
    // This file really exists, so a lookup that followed ".." would find it and fail the test.
    WriteText(assets_ / "outside.txt", "secret");
    WriteText(Asset("inner/ok.txt"), "fine");
    for (const char* path : {"../outside", "../outside.txt", "inner/../../outside", "..",
                             "/etc/passwd", "", "//etc/passwd"}) {
        SCOPED_TRACE(path);
        LogCapture capture;
        EXPECT_FALSE(Resources::IsSafePath(path));
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_EQ(Resources::Resolve(path, {".txt"}), std::nullopt);
        // The four calls on one path log a single line between them.
        EXPECT_EQ(capture.Lines().size(), 1u);
    }
    // The check looks at whole path components: "." stays in place, and "..ok" is an ordinary name
    // that starts with two dots.
    EXPECT_TRUE(Resources::IsSafePath("inner/./ok"));
    EXPECT_TRUE(Resources::IsSafePath("inner/..ok"));
    EXPECT_EQ(Resources::LoadText("inner/./ok"), "fine");
}

TEST_F(ResourcesTest, ResolveTriesExtensionsInTheGivenOrderAndSkipsFolders) {
    WriteText(Asset("sprites/tree.png"), "png");
    WriteText(Asset("sprites/tree.svg"), "<svg/>");
    WriteText(Asset("sprites/rock.png"), "png");
    std::filesystem::create_directories(Asset("sprites/bush"));
    WriteText(Asset("sprites/bush.svg"), "<svg/>");
    EXPECT_EQ(Resources::Resolve("sprites/tree", {".svg", ".png"}), Asset("sprites/tree.svg"));
    EXPECT_EQ(Resources::Resolve("sprites/tree", {".png", ".svg"}), Asset("sprites/tree.png"));
    EXPECT_EQ(Resources::Resolve("sprites/rock", {".svg", ".png"}), Asset("sprites/rock.png"));
    // The folder sprites/bush matches the bare name but is not a file, so the search goes on to
    // bush.svg.
    EXPECT_EQ(Resources::Resolve("sprites/bush", {".svg"}), Asset("sprites/bush.svg"));
    // The name is tried as given before an extension is added, so .svg does not get in the way.
    EXPECT_EQ(Resources::Resolve("sprites/tree.png", {".svg"}), Asset("sprites/tree.png"));
    EXPECT_EQ(Resources::Resolve("sprites/none", {".svg", ".png"}), std::nullopt);
}

TEST_F(ResourcesTest, CacheFollowsTheAssetsFolder) {
    TestFolder other;
    WriteText(Asset("t.txt"), "one");
    WriteText(other / "t.txt", "two");
    EXPECT_EQ(Resources::LoadText("t"), "one");
    // The cache is deliberately not cleared here: a cache keyed by name alone would still return
    // "one".
    Paths::SetOverrides({.assetsDir = other.path()});
    EXPECT_EQ(Resources::LoadText("t"), "two");
}

TEST_F(ResourcesTest, UnreadableAssetWarnsWithoutCrashing) {
    std::filesystem::create_directories(Asset("big"));
    LogCapture capture;
    // A folder named exactly like the asset is not a text asset.
    EXPECT_EQ(Resources::LoadText("big"), std::nullopt);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
