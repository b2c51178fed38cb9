/*
 * Starts programs with posix_spawnp and, for a ChildProcess, gathers their output through a pipe.
 * The owner calls Poll repeatedly: it drains the pipe into output_ and reaps the child once it
 * ends. Each pid must be reaped just once, which ended_ tracks; a detached program is reaped by
 * its own thread instead.
 */
#include "engine/device/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {
namespace {

constexpr size_t kMaxOutput = 64 * 1024;

// The pointers lead into `args`, which must stay alive and unchanged while they are used; exec
// needs the closing null.
std::vector<char*> Argv(const std::vector<std::string>& args) {
    std::vector<char*> out;
    for (const auto& a : args)
        out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// Spawns with stdin and stderr on /dev/null and stdout on `stdoutFd` (or /dev/null when -1).
bool Spawn(const std::vector<std::string>& args, int stdoutFd, pid_t& pid, std::string& error) {
    if (args.empty() || args[0].empty()) {
        error = "no program given";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto argv = Argv(args);
    // The error comes back as the return value, not in errno.
    int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = "cannot start " + args[0] + ": " + std::strerror(rc);
        return false;
    }
    return true;
}

// An exit with 3 gives 3; death by SIGTERM (15) gives 143.
int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

std::optional<std::filesystem::path> FindExecutable(
    const std::string& name, const std::vector<std::filesystem::path>& folders) {
    std::vector<std::filesystem::path> search = folders;
    if (search.empty()) {
        const char* path = std::getenv("PATH");
        std::string text = path ? path : "/usr/local/bin:/usr/bin:/bin";
        size_t start = 0;
        while (start <= text.size()) {
            size_t end = text.find(':', start);
            if (end == std::string::npos) end = text.size();
            // Empty entries are skipped: "/bin::/usr/bin" gives two folders.
            if (end > start) search.emplace_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const auto& folder : search) {
        auto candidate = folder / name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::vector<std::string>& argv,
                                                  std::string& error) {
    int fds[2];
    // Close-on-exec keeps other children from inheriting the write end, which would hold back the
    // end of file. The copy made onto descriptor 1 stays open.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return nullptr;
    }
    pid_t pid = 0;
    // The parent closes its write end right after this, or reading would never report the end of
    // the output.
    bool started = Spawn(argv, fds[1], pid, error);
    ::close(fds[1]);
    if (!started) {
        ::close(fds[0]);
        return nullptr;
    }
    ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, fds[0]));
}

ChildProcess::~ChildProcess() {
    if (!ended_) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        // Waits without a time limit, so destruction lasts until the child has really exited.
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (outputFd_ >= 0) ::close(outputFd_);
}

void ChildProcess::Drain() {
    if (outputFd_ < 0) return;
    char buffer[4096];
    while (true) {
        ssize_t n = ::read(outputFd_, buffer, sizeof(buffer));
        if (n > 0) {
            // Past the cap, output is still read but dropped, so the child never stalls on a full
            // pipe. With 65000 bytes held, a read of 4096 adds 536.
            if (output_.size() < kMaxOutput)
                output_.append(buffer, std::min<size_t>(size_t(n), kMaxOutput - output_.size()));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) {  // the child closed its end
            ::close(outputFd_);
            outputFd_ = -1;
        }
        return;
    }
}

bool ChildProcess::Poll() {
    if (ended_) return true;
    Drain();
    int status = 0;
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    // ECHILD means there is no such child left to wait for, so it counts as ended with exit code
    // -1.
    if (r == pid_ || (r < 0 && errno == ECHILD)) {
        // Picks up what the child wrote between the first drain and its exit.
        Drain();
        ended_ = true;
        exitCode_ = r == pid_ ? ExitCodeOf(status) : -1;
    }
    return ended_;
}

void ChildProcess::WaitForOutput(int maxMilliseconds) {
    if (ended_ || outputFd_ < 0) return;
    // This only waits; Poll must follow to read. A negative time would mean forever to poll, hence
    // the clamp to 0.
    pollfd fd{outputFd_, POLLIN, 0};
    ::poll(&fd, 1, std::max(0, maxMilliseconds));
}

bool StartDetached(const std::vector<std::string>& argv, std::string& error) {
    pid_t pid = 0;
    if (!Spawn(argv, -1, pid, error)) return false;
    // Without this wait the ended program would remain a zombie while the engine runs.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
