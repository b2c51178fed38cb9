/*
 * Checks how Paths chooses the data, config and assets folders and how it prepares the private
 * folder. Environment variables are swapped through ScopedEnv, which restores them on scope exit.
 * Overrides and the global settings are shared by the process, so the tests clear them by hand.
 * The private folder tests use real files in a TestFolder and read modes back from disk.
 */
#include "engine/base/Paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/TestFolder.h"

namespace engine {
namespace {

using test::ScopedEnv;
using test::TestFolder;

// Uses lstat so that a symbolic link would report its own mode, not its target's. The mask drops
// the file type bits. On failure the test is marked failed and the zeroed struct gives 0.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST(Paths, UserFoldersFollowXdgVariablesAndFallBackToHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv config("XDG_CONFIG_HOME", "/xdg/config");
        EXPECT_EQ(Paths::DataDir(), "/xdg/data/tessel");
        EXPECT_EQ(Paths::ConfigDir(), "/xdg/config/tessel");
    }
    // An empty or relative XDG value counts as unset, just like a removed variable.
    for (const char* ignored : {"", "relative/dir"}) {
        SCOPED_TRACE(ignored);
        ScopedEnv data("XDG_DATA_HOME", ignored);
        ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(Paths::DataDir(), "/home/player/.local/share/tessel");
        EXPECT_EQ(Paths::ConfigDir(), "/home/player/.config/tessel");
    }
}

TEST(Paths, OverridesWinAndCanBeCleared) {
    ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
    Paths::SetOverrides({.dataDir = "/t/data", .configDir = "/t/config", .assetsDir = "/t/assets"});
    EXPECT_EQ(Paths::DataDir(), "/t/data");
    EXPECT_EQ(Paths::ConfigDir(), "/t/config");
    EXPECT_EQ(Paths::AssetsDir(), "/t/assets");
    Paths::ClearOverrides();
    EXPECT_EQ(Paths::DataDir(), "/xdg/data/tessel");
}

TEST(Paths, AssetsFolderComesFromSettingThenEnvironmentThenSourceTree) {
    ScopedEnv env("TESSEL_ASSETS", "/env/assets");
    Settings::Global().Set("assets", "/setting/assets");
    EXPECT_EQ(Paths::AssetsDir(), "/setting/assets");
    // Unset uncovers the environment value and also keeps the setting from reaching later tests.
    Settings::Global().Unset("assets");
    EXPECT_EQ(Paths::AssetsDir(), "/env/assets");
    // Destroyed before env, so it first puts /env/assets back and env then restores the original
    // value.
    ScopedEnv none("TESSEL_ASSETS", std::nullopt);
    if (std::filesystem::is_directory(TESSEL_ASSETS_DIR)) {
        EXPECT_EQ(Paths::AssetsDir(), TESSEL_ASSETS_DIR);
    } else {
        EXPECT_EQ(Paths::AssetsDir(), Paths::ExecutableDir() / "assets");
    }
}

TEST(Paths, ExecutableDirHoldsThisTest) {
    // Tied to the name of the test binary: renaming the build target breaks this check.
    EXPECT_TRUE(std::filesystem::exists(Paths::ExecutableDir() / "tessel_engine_base_tests"));
}

TEST(Paths, PrivateFolderIsCreatedOwnerOnlyAndTightened) {
    TestFolder folder;
    Paths::SetOverrides({.dataDir = folder / "data"});
    auto oldMask = ::umask(0);  // a permissive umask must not leak into the mode
    auto dir = Paths::PrivateDir();
    ::umask(oldMask);
    Paths::ClearOverrides();
    EXPECT_EQ(dir, folder / "data" / "private");
    EXPECT_EQ(ModeOf(dir), 0700u);

    ::chmod(dir.c_str(), 0755);
    std::string error;
    // The folder already exists with mode 0755, so success here means narrowing it, not creating
    // it.
    EXPECT_TRUE(Paths::EnsurePrivateFolder(dir, error)) << error;
    EXPECT_EQ(ModeOf(dir), 0700u);
}

TEST(Paths, PrivateFolderRefusesLinksAndFiles) {
    TestFolder folder;
    std::filesystem::create_directory(folder / "elsewhere");
    std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "link");
    test::WriteText(folder / "file", "x");
    std::string error;
    EXPECT_FALSE(Paths::EnsurePrivateFolder(folder / "link", error));
    EXPECT_EQ(error, "not a real folder");
    EXPECT_FALSE(Paths::EnsurePrivateFolder(folder / "file", error));
    EXPECT_FALSE(Paths::EnsurePrivateFolder(folder / "file" / "below", error));

    LogCapture capture;
    // PrivateDir has no error argument, so a data folder that is really a file shows up as a
    // logged warning.
    Paths::SetOverrides({.dataDir = folder / "file"});
    Paths::PrivateDir();
    Paths::ClearOverrides();
    EXPECT_EQ(capture.Count("is not usable"), 1);
}

}  // namespace
}  // namespace engine
