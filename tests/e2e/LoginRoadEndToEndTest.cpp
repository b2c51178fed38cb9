// The login road through the real game executable and its command line: the stand-in services
// run in this process over HTTPS, the game runs headless with a QR picture made here with
// libqrencode as its gallery pick, and the test reads what the services saw, the game's log
// file and its last frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/ChildProcess.h"
#include "engine/render/Image.h"
#include "services/Server.h"
#include "support/DemoPlayer.h"
#include "support/QrPictures.h"

namespace {

namespace fs = std::filesystem;

using gametest::kDemoRefreshToken;
using gametest::MakeQrPicture;
const std::vector<std::string> kRoad = {"POST get-token-from-rt", "GET farm-status",
                                        "GET weather-today"};
// The farm board's own requests once it shows; they arrive in any order.
const std::multiset<std::string> kBoard = {"GET farming-stats", "GET my-tools", "GET v2/farms/"};

struct GameRun {
    int exitCode = -1;
    std::string log;
    engine::Image screenshot;
};

class LoginRoadEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) /
                 ("tessel-e2e-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "home");
        server = std::make_unique<services::Server>();
        ASSERT_TRUE(server->Start()) << server->error();
        std::string error;
        ASSERT_TRUE(server->WriteCertificate(folder / "ca.pem", error)) << error;
        // The game keeps its preferences and secrets under this home, apart from other tests.
        const fs::path home = folder / "home";
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    }
    void TearDown() override {
        server.reset();
        fs::remove_all(folder);
    }

    fs::path Save(const engine::Image& picture, const std::string& name) {
        fs::path path = folder / (name + ".png");
        EXPECT_TRUE(picture.SavePng(path));
        return path;
    }

    // Runs the game headless for `seconds` of real time; `whileRunning` is called as it runs.
    GameRun Play(double seconds, const std::optional<fs::path>& picture,
                 const std::function<void()>& whileRunning = nullptr) {
        const fs::path log = folder / ("game-" + std::to_string(++runs) + ".log");
        const fs::path shot = folder / ("shot-" + std::to_string(runs) + ".png");
        std::vector<std::string> argv = {TESSEL_GAME_EXE, "--headless",
                                         "--set",         "api-url=" + server->ApiUrl(),
                                         "--set",         "ca-file=" + (folder / "ca.pem").string(),
                                         "--set",         "secret-store=file",
                                         "--quit-after",  std::to_string(seconds),
                                         "--screenshot",  shot.string(),
                                         "--log",         log.string()};
        if (picture) {
            argv.push_back("--login-picture");
            argv.push_back(picture->string());
        }
        std::string error;
        auto child = engine::ChildProcess::Start(argv, error);
        GameRun run;
        if (!child) {
            ADD_FAILURE() << "the game did not start: " << error;
            return run;
        }
        // A bound far above any run, so that a hung game fails the test instead of stalling it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!child->Poll() && std::chrono::steady_clock::now() < deadline) {
            if (whileRunning) whileRunning();
            child->WaitForOutput(50);
        }
        EXPECT_TRUE(child->ended()) << "the game did not quit";
        run.exitCode = child->exitCode();
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        run.log = text.str();
        if (auto image = engine::Image::LoadFile(shot)) run.screenshot = std::move(*image);
        return run;
    }

    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& entry : server->requests().Entries())
            paths.push_back(entry.method + " " + entry.path);
        return paths;
    }
    // The road's requests in their order, then the board's.
    void ExpectRoadThenBoard(const std::vector<std::string>& road = kRoad) {
        const auto paths = Paths();
        ASSERT_GE(paths.size(), road.size());
        const auto boardStart = paths.begin() + static_cast<std::ptrdiff_t>(road.size());
        EXPECT_EQ(std::vector<std::string>(paths.begin(), boardStart), road);
        EXPECT_EQ(std::multiset<std::string>(boardStart, paths.end()), kBoard);
    }
    int Count(const std::string& path) {
        int count = 0;
        for (const auto& p : Paths())
            count += p == path;
        return count;
    }
    void SetGate(int status, std::optional<int> nextGroupInSeconds, std::string version = "2.6.3") {
        services::AccessGate gate;
        gate.status = status;
        gate.version = std::move(version);
        if (status != 1) {
            gate.currentGroup = 1;
            gate.totalGroup = 3;
            gate.inGroup = 2;
        }
        if (nextGroupInSeconds)
            gate.nextGroup = server->clock().Now() + std::chrono::seconds(*nextGroupInSeconds);
        server->backend().SetAccessGate(gate);
    }

    // What the last frame shows, told by a few of its pixels (540 x 960).
    static bool ShowsFarmBoard(const engine::Image& shot) {
        // The first farm card's dark panel, beside its plot and below its tools.
        auto darkPanel = [&](int x, int y) {
            auto p = shot.PixelBytesAt(x, y);
            return p.r < 70 && p.g < 70 && p.b < 90 && p.b >= p.r;
        };
        return darkPanel(280, 250) && darkPanel(250, 445);
    }
    static bool Dimmed(const engine::Image& shot) {
        // The sky at the top-left corner is bright unless a panel dims it.
        return shot.PixelBytesAt(10, 300).b < 150;
    }
    static bool ShowsLoginScreen(const engine::Image& shot) {
        auto sky = shot.PixelBytesAt(10, 300);
        return sky.b > 200 && !ShowsFarmBoard(shot);
    }

    fs::path folder;
    std::unique_ptr<services::Server> server;
    int runs = 0;
};

TEST_F(LoginRoadEndToEnd, AnAdmittedPlayerReachesTheFarmBoard) {
    GameRun run = Play(8, Save(MakeQrPicture(kDemoRefreshToken), "demo"));
    EXPECT_EQ(run.exitCode, 0);
    ExpectRoadThenBoard();
    auto requests = server->requests().Entries();
    ASSERT_EQ(requests.size(), kRoad.size() + kBoard.size());
    EXPECT_EQ(requests[0].body, R"({"refreshToken":"tessel-demo-refresh-token"})");
    EXPECT_EQ(requests[0].HeaderValue("User-Agent"), services::kDefaultClientAgent);
    EXPECT_NE(run.log.find("Choosing the login picture"), std::string::npos);
    EXPECT_NE(run.log.find("LoadFarmStatus:"), std::string::npos);
    EXPECT_TRUE(ShowsFarmBoard(run.screenshot)) << run.log;
    // Neither token reached the log file.
    EXPECT_EQ(run.log.find(kDemoRefreshToken), std::string::npos);
    const std::string token = requests[1].HeaderValue("authorization").substr(14);
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(run.log.find(token), std::string::npos);
}

TEST_F(LoginRoadEndToEnd, AClosedGroupShowsTheWaitingPanel) {
    SetGate(0, 600);
    GameRun run = Play(3, Save(MakeQrPicture(kDemoRefreshToken), "demo"));
    EXPECT_EQ(Paths(), kRoad);
    EXPECT_TRUE(Dimmed(run.screenshot));
    EXPECT_FALSE(ShowsFarmBoard(run.screenshot));
    // The panel's card sits in the middle of the screen.
    auto card = run.screenshot.PixelBytesAt(100, 480);
    EXPECT_GT(card.r, 240);
    EXPECT_GT(card.g, 240);
}

TEST_F(LoginRoadEndToEnd, TheWaitingPanelAsksAgainWhenItsCountdownEnds) {
    SetGate(0, -117);  // the countdown runs 3 s
    bool opened = false;
    // Start, road, the countdown and the board, with room left for a loaded machine.
    GameRun run = Play(15, Save(MakeQrPicture(kDemoRefreshToken), "demo"), [&] {
        // The group opens while the panel counts.
        if (!opened && Count("GET weather-today") == 1) {
            SetGate(1, std::nullopt);
            opened = true;
        }
    });
    ExpectRoadThenBoard(
        {"POST get-token-from-rt", "GET farm-status", "GET weather-today", "GET farm-status"});
    EXPECT_TRUE(ShowsFarmBoard(run.screenshot)) << run.log;
}

TEST_F(LoginRoadEndToEnd, TheNextStartLogsInBySavedTokenAndCountsDownOnTheLoginScreen) {
    GameRun first = Play(8, Save(MakeQrPicture(kDemoRefreshToken), "demo"));
    ASSERT_TRUE(ShowsFarmBoard(first.screenshot));
    server->requests().Clear();

    // No picture this time: the saved login starts by itself, meets a closed group, counts
    // down 3 s on the login screen and logs in again.
    SetGate(0, -117);
    GameRun second = Play(6, std::nullopt);
    EXPECT_NE(second.log.find("isForceLogin:False"), std::string::npos);
    EXPECT_GE(Count("POST get-token-from-rt"), 2);
    EXPECT_GE(Count("GET farm-status"), 2);
    EXPECT_TRUE(ShowsLoginScreen(second.screenshot));
    EXPECT_EQ(second.log.find(kDemoRefreshToken), std::string::npos);
}

TEST_F(LoginRoadEndToEnd, ANewerServerVersionShowsTheUpdateDialog) {
    SetGate(1, std::nullopt, "2.6.4");
    GameRun run = Play(3, Save(MakeQrPicture(kDemoRefreshToken), "demo"));
    EXPECT_EQ(Paths(), kRoad);
    EXPECT_NE(run.log.find("A newer version is out: \"2.6.4\""), std::string::npos) << run.log;
    EXPECT_TRUE(Dimmed(run.screenshot));
    EXPECT_FALSE(ShowsFarmBoard(run.screenshot));
}

TEST_F(LoginRoadEndToEnd, APictureWithoutACodeFailsAfterTheHalfSizeRetry) {
    GameRun run = Play(2, Save(gametest::NoisePicture(320, 320, 5), "noise"));
    EXPECT_TRUE(Paths().empty());
    EXPECT_NE(run.log.find("Try to scale texture to 50%: "), std::string::npos);
    EXPECT_NE(run.log.find("Read QRCode Failed!"), std::string::npos);
    EXPECT_TRUE(ShowsLoginScreen(run.screenshot));
}

TEST_F(LoginRoadEndToEnd, APictureReadableOnlyAtHalfSizeLogsIn) {
    GameRun run = Play(8, Save(MakeQrPicture(kDemoRefreshToken, {.dithered = true}), "dithered"));
    EXPECT_NE(run.log.find("Try to scale texture to 50%: "), std::string::npos);
    ExpectRoadThenBoard();
    EXPECT_TRUE(ShowsFarmBoard(run.screenshot));
}

TEST_F(LoginRoadEndToEnd, TheCommandLineRefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* output;
    };
    const Case cases[] = {
        {{"--help"}, 0, "--login-picture PATH"},
        {{"--bogus"}, 2, ""},
        {{"--set", "no-equals-sign"}, 2, ""},
        {{"--quit-after", "soon"}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        std::vector<std::string> argv{TESSEL_GAME_EXE};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string error;
        auto child = engine::ChildProcess::Start(argv, error);
        ASSERT_TRUE(child) << error;
        // Once the child closes its output the wait returns at once: bound it by time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!child->Poll() && std::chrono::steady_clock::now() < deadline)
            child->WaitForOutput(50);
        ASSERT_TRUE(child->ended());
        EXPECT_EQ(child->exitCode(), c.exitCode);
        EXPECT_NE(child->output().find(c.output), std::string::npos);
    }
}

}  // namespace
