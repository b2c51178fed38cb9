/*
 * Tests logging in over HTTP and the endpoints a player can call with the token it brings. A
 * refresh token is traded for an access token, which goes into the authorization header of later
 * calls; once that expires, the refresh token buys another. Refusals come as HTTP 200 with a
 * status in the JSON body, so that status is what the tests look at. Expiry and reply times follow
 * the server's own clock, which the tests set or advance.
 */
#include "ServicesFixture.h"
#include "services/StatusCodes.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::kDemoAddress;
using testing::kDemoRefreshToken;
using testing::ServicesTest;

class ServicesLogin : public ServicesTest {};

TEST_F(ServicesLogin, RefreshTokenBuysAnAccessToken) {
    const auto reply = Refresh(kDemoRefreshToken);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    const auto body = Body(reply);
    EXPECT_EQ(body["status"], 0);
    EXPECT_EQ(body["data"]["publicAddress"], kDemoAddress);
    // Has to stop the test on failure, because converting a JSON value that isn't a string to
    // std::string would throw.
    ASSERT_TRUE(body["data"]["token"].is_string());
    const std::string first = body["data"]["token"];
    EXPECT_EQ(first.size(), 48u);

    // Each refresh gives a new token; the earlier one stays good until it expires.
    const std::string second = Body(Refresh(kDemoRefreshToken))["data"]["token"];
    EXPECT_NE(first, second);
    EXPECT_EQ(Status(Get("farm-status", first)), 0);
    EXPECT_EQ(Status(Get("farm-status", second)), 0);
}

TEST_F(ServicesLogin, RefreshRefusals) {
    struct Case {
        const char* name;
        std::string body;
        std::string agent;
        int status;
    };
    const std::string good = nlohmann::json{{"refreshToken", kDemoRefreshToken}}.dump();
    // The first two rows carry a token that is otherwise accepted, so the client's name alone
    // causes the refusal. An unknown or empty text is a rejected token, while a number or a
    // missing member is a bad request.
    const Case cases[] = {
        {"another client", good, "curl/7.88", status::kUnsupportedClient},
        {"no client", good, "", status::kUnsupportedClient},
        {"body not JSON", "refreshToken=x", kDefaultClientAgent, status::kBadRequest},
        {"token a number", R"({"refreshToken": 5})", kDefaultClientAgent, status::kBadRequest},
        {"token missing", "{}", kDefaultClientAgent, status::kBadRequest},
        {"unknown token", R"({"refreshToken": "nobody"})", kDefaultClientAgent,
         status::kRefreshTokenRejected},
        {"empty token", R"({"refreshToken": ""})", kDefaultClientAgent,
         status::kRefreshTokenRejected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        httplib::Headers headers;
        if (!c.agent.empty()) headers.emplace("User-Agent", c.agent);
        const auto reply =
            client_->Post("/api/get-token-from-rt", headers, c.body, "application/json");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        const auto body = Body(reply);
        EXPECT_EQ(body["status"], c.status);
        EXPECT_FALSE(body["data"].contains("token"));
    }
}

TEST_F(ServicesLogin, EveryPlayerEndpointWantsALiveAccessToken) {
    const std::string token = LoginDemo();
    // Read from the server's options, so the rows at the boundary hold for whatever lifetime is
    // set.
    const auto lifetime = server_->backend().options().accessTokenLifetime;
    struct Case {
        const char* name;
        std::function<httplib::Headers()> headers;
        std::chrono::seconds later;
        int status;
    };
    const auto bearer = [](const std::string& value) {
        return httplib::Headers{{"authorization", value}};
    };
    // The boundary is exact: a second before the lifetime is over the token works, and at the
    // lifetime itself it has expired. A live token behind a plain "Bearer " is refused just like
    // no token.
    const Case cases[] = {
        {"still valid a second before expiry", [&] { return bearer("Bearer Token: " + token); },
         lifetime - 1s, status::kOk},
        {"no header", [] { return httplib::Headers{}; }, 0s, status::kAccessTokenExpired},
        {"plain bearer", [&] { return bearer("Bearer " + token); }, 0s,
         status::kAccessTokenExpired},
        {"prefix only", [&] { return bearer("Bearer Token: "); }, 0s, status::kAccessTokenExpired},
        {"unknown token", [&] { return bearer("Bearer Token: 0123abcd"); }, 0s,
         status::kAccessTokenExpired},
        {"expired", [&] { return bearer("Bearer Token: " + token); }, lifetime,
         status::kAccessTokenExpired},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts from the start and not from the row before, so the clock may also go back and the
        // rows don't depend on their order.
        server_->clock().Set(testing::TestStart() + c.later);
        for (const char* path : {"farm-status", "weather-today", "captcha/register"}) {
            const auto reply = client_->Get(std::string("/api/") + path, c.headers());
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, 200) << path;
            EXPECT_EQ(Status(reply), c.status) << path;
        }
    }
    // After expiry the refresh road works again.
    EXPECT_EQ(Status(Get("farm-status", LoginDemo())), 0);
}

TEST_F(ServicesLogin, ExpiringAllTokensForcesARefresh) {
    const std::string token = LoginDemo();
    // The clock stands still here, so the token is refused long before its time. The refresh token
    // isn't touched, which is why the next login works at once.
    server_->backend().ExpireAccessTokens();
    EXPECT_EQ(Status(Get("farm-status", token)), status::kAccessTokenExpired);
    EXPECT_EQ(Status(Get("farm-status", LoginDemo())), 0);
}

TEST_F(ServicesLogin, FarmStatusVariants) {
    const auto at = [](const char* text) { return *ParseIsoUtc(text); };
    struct Case {
        const char* name;
        AccessGate gate;
        nlohmann::json data;
    };
    // Empty members of the gate are left out of the reply, and comparing whole objects would catch
    // one sent as null. The status inside data is the gate's, 1 for admitted and 0 for closed; the
    // outer status stays 0 even when the gate is closed, because the question itself was answered.
    const Case cases[] = {
        {"admitted",
         AccessGate{1, "2.6.3", {}, {}, {}, {}},
         {{"currentTime", "2021-10-05T09:59:00.000Z"}, {"status", 1}, {"version", "2.6.3"}}},
        {"newer version",
         AccessGate{1, "2.7.0", {}, {}, {}, {}},
         {{"currentTime", "2021-10-05T09:59:00.000Z"}, {"status", 1}, {"version", "2.7.0"}}},
        {"closed, my group next",
         AccessGate{0, "2.6.3", 2, 5, 3, at("2021-10-05T10:00:00Z")},
         {{"currentTime", "2021-10-05T09:59:00.000Z"},
          {"status", 0},
          {"version", "2.6.3"},
          {"currentGroup", 2},
          {"totalGroup", 5},
          {"inGroup", 3},
          {"nextGroup", "2021-10-05T10:00:00.000Z"}}},
        {"closed, no group for me",
         AccessGate{0, "2.6.3", {}, {}, {}, {}},
         {{"currentTime", "2021-10-05T09:59:00.000Z"}, {"status", 0}, {"version", "2.6.3"}}},
    };
    const std::string token = LoginDemo();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One token serves all rows, as changing the gate doesn't end a login.
        server_->backend().SetAccessGate(c.gate);
        const auto body = Body(Get("farm-status", token));
        EXPECT_EQ(body["status"], 0);
        EXPECT_EQ(body["data"], c.data);
    }
    // The reply's clock is the services' clock.
    server_->clock().Advance(90s);
    EXPECT_EQ(Body(Get("farm-status", token))["data"]["currentTime"], "2021-10-05T10:00:30.000Z");
}

TEST_F(ServicesLogin, WeatherAndCaptcha) {
    const std::string token = LoginDemo();
    const auto weather = Body(Get("weather-today", token));
    EXPECT_EQ(weather["status"], 0);
    // Only the type of these texts is pinned here, so their wording can change; the season's value
    // is checked below.
    for (const char* key : {"name", "season", "description"}) {
        EXPECT_TRUE(weather["data"][key].is_string()) << key;
    }
    EXPECT_EQ(weather["data"]["season"], "winter");

    const auto captcha = Body(Get("captcha/register", token));
    EXPECT_EQ(captcha["status"], 0);
    EXPECT_TRUE(captcha["data"].is_object());
}

TEST_F(ServicesLogin, SeedMakesTokensRepeatable) {
    auto options = TestOptions();
    // Both servers start from this seed and so draw the same sequence. Tokens differ from one
    // login to the next, so the two compared must stand at the same place in it, here the first
    // login after a restart.
    options.backend.seed = 42;
    Restart(options);
    const std::string first = LoginDemo();
    Restart(options);
    EXPECT_EQ(LoginDemo(), first);
}

}  // namespace
}  // namespace services
