#pragma once
// Opens a web page in the desktop's browser: http and https addresses only, through xdg-open
// started without a shell (the address is one argument, never parsed by a shell).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Browser {
public:
    // Starts the opener and returns at once. False (with a log line) when the address is
    // refused or the opener could not start.
    static bool Open(const std::string& url);

    // An absolute http:// or https:// address with a host and no spaces or control characters.
    static bool IsWebAddress(std::string_view url);

    // Receives the opener's argv instead of starting it (tests); null restores the real opener.
    // Returns whether the launch succeeded.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    static void SetLauncher(Launcher launcher);
};

}  // namespace engine
