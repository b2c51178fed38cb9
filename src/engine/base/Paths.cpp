/*
 * Works out the app's folders afresh on each call, trying the test override first, then the user's
 * environment, then a fallback. The overrides are shared by all threads and guarded by one mutex.
 * Only the private folder is created here, with its owner, type and mode checked.
 */
#include "engine/base/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "tessel";

std::mutex& OverrideMutex() {
    static std::mutex mutex;
    return mutex;
}

PathOverrides& Overrides() {
    static PathOverrides overrides;
    return overrides;
}

// The member pointer chooses which override to read. The path is copied while the lock is held, so
// SetOverrides can replace it at once afterwards.
std::filesystem::path Overridden(std::filesystem::path PathOverrides::*field) {
    std::lock_guard lock(OverrideMutex());
    return Overrides().*field;
}

std::filesystem::path HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Without HOME, the user database is asked for the effective user's home; the working folder
    // is the last resort.
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

// The XDG rule: an unset, empty or relative variable is ignored.
std::filesystem::path XdgDir(const char* variable, const char* fallbackUnderHome) {
    // Only a leading slash is accepted: "/srv/data" is used, while "data" and "" fall through to
    // the home folder.
    if (const char* value = std::getenv(variable); value && *value == '/') return value;
    return HomeDir() / fallbackUnderHome;
}

}  // namespace

std::filesystem::path Paths::DataDir() {
    if (auto dir = Overridden(&PathOverrides::dataDir); !dir.empty()) return dir;
    return XdgDir("XDG_DATA_HOME", ".local/share") / kAppFolder;
}

std::filesystem::path Paths::ConfigDir() {
    if (auto dir = Overridden(&PathOverrides::configDir); !dir.empty()) return dir;
    return XdgDir("XDG_CONFIG_HOME", ".config") / kAppFolder;
}

std::filesystem::path Paths::PrivateDir() {
    auto dir = DataDir() / "private";
    std::string error;
    // A failure is only logged and the path is returned all the same, so getting a path does not
    // prove that the folder is usable.
    if (!EnsurePrivateFolder(dir, error)) {
        Log::Warning("Private folder " + dir.string() + " is not usable: " + error);
    }
    return dir;
}

std::filesystem::path Paths::AssetsDir() {
    if (auto dir = Overridden(&PathOverrides::assetsDir); !dir.empty()) return dir;
    if (auto setting = Settings::Global().GetString("assets"); !setting.empty()) return setting;
    if (const char* env = std::getenv("TESSEL_ASSETS"); env && *env) return env;
#ifdef TESSEL_ASSETS_DIR
    // The error code form makes a missing folder read as false instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_directory(TESSEL_ASSETS_DIR, ec)) return TESSEL_ASSETS_DIR;
#endif
    return ExecutableDir() / "assets";
}

std::filesystem::path Paths::ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the working folder cannot be read either, this gives an empty path and does not throw.
    if (ec || exe.empty()) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

bool Paths::EnsurePrivateFolder(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    if (dir.has_parent_path()) {
        // Parents get the default permissions; only the last folder is held to 0700.
        std::filesystem::create_directories(dir.parent_path(), ec);
        if (ec) {
            error = "cannot create " + dir.parent_path().string() + ": " + ec.message();
            return false;
        }
    }
    // An existing entry is no failure yet, since the checks below decide whether it will do.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        error = std::string("cannot create it: ") + std::strerror(errno);
        return false;
    }
    struct stat info {};
    // lstat looks at the entry itself; stat would follow a link and report its target, hiding the
    // link from the next check.
    if (::lstat(dir.c_str(), &info) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) {
        error = "not a real folder";
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        error = "owned by another user";
        return false;
    }
    // The mask covers the special bits too, so 01700 is reset just as 0755 is.
    if ((info.st_mode & 07777) != 0700 && ::chmod(dir.c_str(), 0700) != 0) {
        error = std::string("cannot set mode 0700: ") + std::strerror(errno);
        return false;
    }
    return true;
}

void Paths::SetOverrides(PathOverrides overrides) {
    std::lock_guard lock(OverrideMutex());
    Overrides() = std::move(overrides);
}

}  // namespace engine
