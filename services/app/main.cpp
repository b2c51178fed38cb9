// tessel-services: the stand-in services on loopback, for playing and testing without the real
// ones.

#include <pthread.h>
#include <signal.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "services/Server.h"

namespace {

constexpr const char* kUsage =
    "usage: tessel-services [--port=N] [--http] [--cert-out=FILE] [--data=DIR] [--seed=N]\n"
    "                       [--client-agent=TEXT] [--access-log]\n"
    "  --port=N            port on 127.0.0.1 (0, the default: any free port)\n"
    "  --http              plain HTTP instead of HTTPS\n"
    "  --cert-out=FILE     where to write the generated certificate (for the client's CA file)\n"
    "  --data=DIR          seed data folder (default: the repository's services/data)\n"
    "  --seed=N            repeatable tokens and ids, for recorded test sessions\n"
    "  --client-agent=TEXT User-Agent the token refresh must carry\n"
    "  --access-log        one line per request on stderr (verb, path, HTTP status)\n"
    "Prints \"listening <scheme>://127.0.0.1:<port>/\" once serving; stops on SIGINT or SIGTERM.\n";

// Accepts a whole decimal number within low..high and leaves `out` untouched on failure.
bool ReadNumber(std::string_view text, long long low, long long high, long long& out) {
    // strtoll needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it, so an old error would refuse a good
    // number.
    errno = 0;
    const long long value = std::strtoll(copy.c_str(), &end, 10);
    // "80x" fails because parsing stops at the x, and an empty text fails although strtoll would
    // read it as 0.
    if (copy.empty() || *end != '\0' || errno != 0 || value < low || value > high) return false;
    out = value;
    return true;
}

struct Arguments {
    services::ServerOptions options;
    std::optional<std::string> certificateOut;
};

// Fills `arguments` from the command line; false (with a message printed) when it cannot.
bool ParseArguments(int argc, char** argv, Arguments& arguments) {
    auto& options = arguments.options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto equals = argument.find('=');
        // Without "=", find gives npos and the name is the whole argument.
        const std::string_view name = argument.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : argument.substr(equals + 1);
        long long number = 0;
        if (name == "--help" || name == "-h") {
            std::cout << kUsage;
            // Leaves the program at once, so arguments after --help are not looked at, while a bad
            // one before it has already been reported.
            std::exit(0);
        } else if (name == "--http" && equals == std::string_view::npos) {
            // A switch takes no value: "--http=yes" fails this branch's test and ends as a bad
            // argument.
            options.https = false;
        } else if (name == "--access-log" && equals == std::string_view::npos) {
            options.accessLog = true;
        } else if (name == "--port" && ReadNumber(value, 0, 65535, number)) {
            // "--port" without a value gives ReadNumber an empty text, so it too ends as a bad
            // argument.
            options.port = int(number);
        } else if (name == "--seed" && ReadNumber(value, 0, INT64_MAX, number)) {
            options.backend.seed = std::uint64_t(number);
        } else if (name == "--data" && !value.empty()) {
            options.dataFolder = std::string(value);
        } else if (name == "--cert-out" && !value.empty()) {
            arguments.certificateOut = std::string(value);
        } else if (name == "--client-agent" && !value.empty()) {
            options.backend.clientAgent = std::string(value);
        } else {
            std::cerr << "tessel-services: bad argument: " << argument << " (--help lists them)\n";
            return false;
        }
    }
    // Checked after the loop, so the order of --http and --cert-out does not matter.
    if (arguments.certificateOut && !options.https) {
        std::cerr << "tessel-services: --cert-out needs HTTPS (drop --http)\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    // Exit code 2 marks a wrong command line; 1 marks a failure to start or to write the
    // certificate.
    if (!ParseArguments(argc, argv, arguments)) return 2;

    // Block the stop signals before any thread starts, so only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this has to come before the
    // server is made and started.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    services::Server server(arguments.options);
    if (!server.Start()) {
        std::cerr << "tessel-services: " << server.error() << "\n";
        return 1;
    }
    // Written before the "listening" line, so a script that waits for that line finds the
    // certificate in place.
    if (arguments.certificateOut) {
        std::string error;
        if (!server.WriteCertificate(*arguments.certificateOut, error)) {
            std::cerr << "tessel-services: " << error << "\n";
            return 1;
        }
    }
    // endl flushes, which matters when stdout is a pipe: a waiting script would otherwise not see
    // the line.
    std::cout << "listening " << server.RootUrl() << std::endl;

    int received = 0;
    // The main thread sleeps here. A signal that came during start-up is still pending and ends
    // the wait at once.
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
