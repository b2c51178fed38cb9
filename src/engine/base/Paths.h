#pragma once
// Where the app keeps its files on this machine, following the XDG base directories.
//   data:    $XDG_DATA_HOME/tessel, else ~/.local/share/tessel (preferences, saves)
//   config:  $XDG_CONFIG_HOME/tessel, else ~/.config/tessel (settings.json)
//   private: <data>/private, mode 0700 (secrets)
//   assets:  setting "assets", else $TESSEL_ASSETS, else the source tree's assets folder when it
//            exists, else "assets" next to the executable.
// Tests redirect any of them with SetOverrides.
#include <filesystem>
#include <string>

namespace engine {

// Empty fields keep the normal location.
struct PathOverrides {
    std::filesystem::path dataDir{};
    std::filesystem::path configDir{};
    std::filesystem::path assetsDir{};
};

class Paths {
public:
    // The user data folder (not created).
    static std::filesystem::path DataDir();
    // The user config folder (not created).
    static std::filesystem::path ConfigDir();
    // The private folder for secrets; created with mode 0700 when missing (a failure is logged).
    static std::filesystem::path PrivateDir();
    // The folder that holds the game's assets.
    static std::filesystem::path AssetsDir();
    // The folder of the running executable, or the working folder when it cannot be found.
    static std::filesystem::path ExecutableDir();

    // Makes `dir` (and its parents) exist as a real folder owned by this user with mode 0700,
    // tightening the mode of an existing one. False, with a reason in `error`, when it is a
    // symbolic link, someone else's, or cannot be made.
    static bool EnsurePrivateFolder(const std::filesystem::path& dir, std::string& error);

    // Replaces the locations for tests; thread-safe, effective for later calls.
    static void SetOverrides(PathOverrides overrides);
    static void ClearOverrides() { SetOverrides({}); }
};

}  // namespace engine
