/*
 * Starts the real server program as a child process and checks its first output line, its HTTPS
 * and HTTP modes and its exit codes. Launch connects the child's standard output to a pipe,
 * FirstLine reads the address from it, and Terminate or waitpid collects the exit code. The
 * process id and the pipe end are kept in the fixture, and -1 marks them as already dealt with, so
 * TearDown cleans up just what a test left behind.
 */
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ServicesFixture.h"

// POSIX leaves this declaration to the program; it hands the parent's environment to the child.
extern char** environ;

namespace services {
namespace {

using testing::TempPath;

// The executable started as a person or a script would, read through its "listening" line.
class ServicesExecutable : public ::testing::Test {
protected:
    void TearDown() override {
        // A test that stopped early may leave the child running. The wait after the kill keeps it
        // from lingering as a zombie.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) close(output_);
    }

    void Launch(std::vector<std::string> arguments) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        arguments.insert(arguments.begin(), TESSEL_SERVICES_EXE);
        std::vector<char*> argv;
        // These pointers lead into the strings of arguments, so the vector must not change between
        // here and the spawn.
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&pid_, TESSEL_SERVICES_EXE, &actions, nullptr, argv.data(), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to give up its copy of the write end, or the read would not see end of
        // file when the child exits.
        close(pipeFds[1]);
        output_ = pipeFds[0];
    }

    // The first line of standard output, waiting at most 30 s for it.
    std::string FirstLine() {
        std::string line;
        while (line.find('\n') == std::string::npos) {
            pollfd ready{output_, POLLIN, 0};
            if (poll(&ready, 1, 30000) <= 0) return line;
            char buffer[256];
            const ssize_t count = read(output_, buffer, sizeof buffer);
            // At end of file the text so far is returned without a newline, so a child that
            // printed nothing gives an empty string.
            if (count <= 0) return line;
            line.append(buffer, std::size_t(count));
        }
        return line.substr(0, line.find('\n'));
    }

    // Stops the process with SIGTERM; its exit code.
    int Terminate() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // The exit code has a meaning only after a normal exit; death by a signal gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid_ = -1;
    int output_ = -1;
};

TEST_F(ServicesExecutable, ServesHttpsWithTheCertificateItWrote) {
    const auto certificate = TempPath("exe-cert.pem");
    // Port 0 lets the system pick a free port, which the test then learns from the printed line.
    Launch({"--port=0", "--cert-out=" + certificate.string()});
    const std::string line = FirstLine();
    const std::string prefix = "listening https://127.0.0.1:";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    ASSERT_EQ(line.back(), '/');

    httplib::Client client(line.substr(std::string("listening ").size(),
                                       line.size() - std::string("listening ").size() - 1));
    // The written certificate is the client's trust anchor, so the request succeeds only if the
    // server presents a matching one.
    client.set_ca_cert_path(certificate.string().c_str());
    client.enable_server_certificate_verification(true);
    const auto reply = client.Post(
        "/api/get-token-from-rt", {{"User-Agent", kDefaultClientAgent}},
        nlohmann::json{{"refreshToken", testing::kDemoRefreshToken}}.dump(), "application/json");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(nlohmann::json::parse(reply->body)["status"], 0);
    EXPECT_EQ(Terminate(), 0);
    std::filesystem::remove(certificate);
}

TEST_F(ServicesExecutable, PlainHttpOnAChosenPort) {
    Launch({"--http", "--port=0"});
    const std::string line = FirstLine();
    ASSERT_EQ(line.rfind("listening http://127.0.0.1:", 0), 0u) << line;
    EXPECT_EQ(Terminate(), 0);
}

TEST_F(ServicesExecutable, BadArgumentsAndDataStopItWithAMessage) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
    };
    // Refused arguments end with 2, while valid arguments with a data folder that cannot be loaded
    // end with 1.
    const Case cases[] = {
        {{"--port=70000"}, 2},
        {{"--port=abc"}, 2},
        {{"--listen=0.0.0.0"}, 2},
        {{"--http", "--cert-out=/tmp/x.pem"}, 2},
        {{"--port=0", "--data=/nonexistent/tessel-data"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        Launch(c.arguments);
        EXPECT_EQ(FirstLine(), "");  // nothing on stdout: no "listening" line
        // The child ends by itself, so it is collected without a signal. Both members are reset
        // because the next round's Launch overwrites them.
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        close(output_);
        output_ = -1;
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
    }
}

}  // namespace
}  // namespace services
