#pragma once
// The stand-in services in-process over real HTTPS on a free port, and a test engine whose HTTP
// client trusts exactly their certificate. The saved login lives in a temporary preference file
// and a memory secret store; the player model starts fresh (the test main resets it); the error
// tables are the app's. The log is captured, and every test ends by checking that no token reached
// it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/foundation/ErrorTables.h"
#include "core/net/Config.h"
#include "core/net/SavedLogin.h"
#include "core/player/ServerTime.h"
#include "core/player/UserModel.h"
#include "engine/base/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/MemorySecretStore.h"
#include "engine/storage/Preferences.h"
#include "services/Server.h"
#include "services/TimeText.h"
#include "support/DemoPlayer.h"
#include "support/TestFiles.h"

namespace nettest {

using gametest::kDemoAddress;
using gametest::kDemoRefreshToken;
using gametest::TempPath;

inline nlohmann::ordered_json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::ordered_json::parse(in, nullptr, false);
}

inline void LoadAppErrorTables() {
    const std::filesystem::path errors = std::filesystem::path(TESSEL_ASSETS_DIR) / "errors";
    ErrorTables::Set(ReadJsonFile(errors / "error_code.json"),
                     ReadJsonFile(errors / "error_message.json"));
}

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServerTime::Reset();
        Config::Reset();
        LoadAppErrorTables();
        services::ServerOptions options;
        options.startTime = *services::ParseIsoUtc("2021-10-05T09:59:00.000Z");
        server = std::make_unique<services::Server>(options);
        ASSERT_TRUE(server->Start()) << server->error();
        certificate = TempPath("cert.pem");
        std::string error;
        ASSERT_TRUE(server->WriteCertificate(certificate, error)) << error;
        Config::LINK_API = server->ApiUrl();
        preferencesFile = TempPath("prefs.json");
        preferences = std::make_unique<engine::Preferences>(preferencesFile);
        SavedLogin::UseStores(preferences.get(), &secrets);
        test = std::make_unique<engine::TestEngine>();
        http().SetCaFile(certificate);
        secretsSeen.insert(kDemoRefreshToken);
    }

    void TearDown() override {
        server->controls().Reset();
        RememberTokens();
        test.reset();
        SavedLogin::UseStores(nullptr, nullptr);
        server.reset();
        for (const auto& line : log.Lines())
            for (const auto& secret : secretsSeen)
                EXPECT_EQ(line.text.find(secret), std::string::npos)
                    << "a token reached the log: " << line.text;
        ServerTime::Reset();
        Config::Reset();
        ErrorTables::Clear();
        std::filesystem::remove(certificate);
        std::filesystem::remove(preferencesFile);
    }

    engine::HttpClient& http() { return test->engine().service<engine::HttpClient>(); }
    Dravik::Tessel::UserModel& user() { return Dravik::Tessel::UserModel::Instance(); }

    // Runs frames until `done` holds (checked after each frame), waiting on the network between
    // frames; false when it never did within `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            test->Frame();
            RememberTokens();
            if (done()) return true;
            http().WaitForActivity(5);
        }
        return false;
    }
    // Runs until no request has been in flight for a few frames: a reply resumes its routine a
    // frame later, and that routine may send the next request.
    bool Settle(int maxFrames = 3000) {
        int quiet = 0;
        return RunUntil([&] { return (quiet = http().pendingCount() == 0 ? quiet + 1 : 0) >= 3; },
                        maxFrames);
    }

    // The demo player logged in: a live access token from the stand-in, and the refresh token.
    void LogInDemo() {
        user().Refresh_Token = kDemoRefreshToken;
        user().Token = server->backend().IssueAccessToken("demo");
        ASSERT_FALSE(user().Token.empty());
        secretsSeen.insert(user().Token);
    }

    void RememberTokens() {
        if (user().Token.size() >= 4) secretsSeen.insert(user().Token);
    }

    std::vector<services::LoggedRequest> Requests() { return server->requests().Entries(); }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& entry : Requests())
            paths.push_back(entry.method + " " + entry.path);
        return paths;
    }

    engine::LogCapture log;
    std::unique_ptr<services::Server> server;
    std::filesystem::path certificate;
    std::filesystem::path preferencesFile;
    std::unique_ptr<engine::Preferences> preferences;
    engine::MemorySecretStore secrets;
    std::unique_ptr<engine::TestEngine> test;
    std::set<std::string> secretsSeen;
};

}  // namespace nettest
