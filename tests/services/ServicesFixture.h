#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "services/Server.h"
#include "support/DemoPlayer.h"
#include "support/TestFiles.h"

namespace services::testing {

// The clock every fixture server starts at.
inline TimePoint TestStart() {
    return *ParseIsoUtc("2021-10-05T09:59:00.000Z");
}

using gametest::kDemoAddress;
using gametest::kDemoRefreshToken;
using gametest::TempPath;

// Starts a server in-process (HTTPS, the repository's seed data, the clock standing at TestStart)
// and talks to it over loopback with cpp-httplib's client, verifying the written certificate.
class ServicesTest : public ::testing::Test {
protected:
    static ServerOptions TestOptions();

    void SetUp() override;
    void TearDown() override;
    // Replaces the running server with one made from `options`.
    void Restart(ServerOptions options);

    // A client that trusts exactly the server's certificate.
    std::unique_ptr<httplib::Client> MakeClient() const;

    // Requests under the base path, with the game's headers; `token` adds the bearer header.
    httplib::Result Get(const std::string& path, const std::string& token = "");
    httplib::Result PostJson(const std::string& path, const std::string& body,
                             const std::string& token = "");
    // The token refresh as the game sends it.
    httplib::Result Refresh(const std::string& refreshToken,
                            const std::string& agent = kDefaultClientAgent);
    // The demo player's access token, through the real refresh endpoint.
    std::string LoginDemo();

    // The reply body as JSON; a test failure (and null) when the request failed or it is not JSON.
    static nlohmann::json Body(const httplib::Result& result);
    // The envelope's "status", or -1 on any failure.
    static int Status(const httplib::Result& result);

    std::unique_ptr<Server> server_;
    std::filesystem::path certificate_;
    std::unique_ptr<httplib::Client> client_;
};

}  // namespace services::testing
