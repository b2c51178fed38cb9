#pragma once
// Programs started without a shell (posix_spawn with an argv): the desktop's file chooser and the
// browser opener. Nothing here waits unless asked to.
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The first executable file called `name` in `folders` (empty: the folders of $PATH).
std::optional<std::filesystem::path> FindExecutable(
    const std::string& name, const std::vector<std::filesystem::path>& folders = {});

// A running child whose standard output we read; standard input and error go to /dev/null.
class ChildProcess {
public:
    // Starts argv[0] (a path, or a name looked up in $PATH). Null, with the reason, on failure.
    static std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& argv,
                                               std::string& error);
    // A child still running is sent SIGTERM and reaped.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads what the child wrote and checks whether it ended; never blocks. True once it ended.
    bool Poll();
    // Blocks up to `maxMilliseconds` until the child writes or ends (tests; loops with nothing
    // else to do).
    void WaitForOutput(int maxMilliseconds);

    bool ended() const { return ended_; }
    // The exit status once ended (128 + signal number when killed by a signal).
    int exitCode() const { return exitCode_; }
    const std::string& output() const { return output_; }

private:
    ChildProcess(pid_t pid, int outputFd) : pid_(pid), outputFd_(outputFd) {}
    void Drain();

    pid_t pid_;
    int outputFd_;
    bool ended_ = false;
    int exitCode_ = -1;
    std::string output_;
};

// Starts a program nobody waits for (it is reaped in the background). False, with the reason,
// when it could not start.
bool StartDetached(const std::vector<std::string>& argv, std::string& error);

}  // namespace engine
