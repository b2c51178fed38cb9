/*
 * Opens a web address after checking its scheme, characters and host, through xdg-open or a
 * launcher set in its place. The launcher is shared between threads, so it is read and replaced
 * under launcherMutex.
 */
#include "engine/device/Browser.h"

#include <cctype>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/device/ChildProcess.h"

namespace engine {
namespace {

std::mutex launcherMutex;
Browser::Launcher& CurrentLauncher() {
    static Browser::Launcher launcher;
    return launcher;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool Browser::IsWebAddress(std::string_view url) {
    size_t rest;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    // The whole address is checked, not just the host; bytes from 0x80 up pass.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    // A host must follow: not the empty text, a path, a query or a fragment.
    return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

bool Browser::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Browser: refused to open an address that is not http or https");
        return false;
    }
    std::vector<std::string> argv = {"xdg-open", url};
    Launcher launcher;
    {
        std::lock_guard lock(launcherMutex);
        // Copied out so that the lock is not held during the launch; a launcher may then call
        // SetLauncher without deadlock.
        launcher = CurrentLauncher();
    }
    if (launcher) return launcher(argv);
    std::string error;
    if (!StartDetached(argv, error)) {
        Log::Warning("Browser: " + error);
        return false;
    }
    return true;
}

void Browser::SetLauncher(Launcher launcher) {
    std::lock_guard lock(launcherMutex);
    CurrentLauncher() = std::move(launcher);
}

}  // namespace engine
