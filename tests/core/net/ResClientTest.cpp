// The REST client against the stand-in services over real HTTPS: headers, query and body forms,
// the token refresh with its single replay, the captcha request, transport failures and the
// loading overlay.
#include <optional>

#include "core/foundation/Helper.h"
#include "core/net/BackendFixture.h"
#include "core/net/ResClient.h"
#include "core/net/TestUiRoot.h"

namespace {

using nettest::kDemoRefreshToken;

// What a request's callbacks received.
struct Outcome {
    // Counters rather than flags, so that a callback called twice for one request shows up as 2.
    int successes = 0;
    int errors = 0;
    std::string body;
    std::string error;

    ResClient::Callback Success() {
        // The lambda holds a pointer to this Outcome. The Outcome must therefore stay in place
        // until its request has ended, which is why tests keep it in a local variable and wait
        // before leaving the scope.
        return [this](const std::string& text) {
            ++successes;
            body = text;
        };
    }
    ResClient::Callback Error() {
        return [this](const std::string& text) {
            ++errors;
            error = text;
        };
    }
    bool Done() const { return successes + errors > 0; }
};

// Fixture for the REST client's tests. A test usually arranges the server's answers, sends through
// the client, steps the engine with RunUntil until a callback or a visible effect arrives, and
// then compares the requests the server recorded with what the callbacks and the UI received.
class ResClientTest : public nettest::BackendTest {
protected:
    void SetUp() override {
        // The base comes first because the frame below needs the engine it provides. TearDown goes
        // the other way round, so the UI root is gone before the base is taken down.
        BackendTest::SetUp();
        ui.emplace();
        test->Frame();  // the root starts: its login screen is shown once
        loginShowsAtStart = ui->login->shows;
    }
    void TearDown() override {
        ui.reset();
        BackendTest::TearDown();
    }

    std::string Url(const std::string& path) { return Config::LINK_API + path; }
    ResClient& client() { return ResClient::Instance(); }
    // Counts from the baseline taken in SetUp. The screen shown at start-up is left out, so 0
    // means that the client never sent the player back to the login.
    int LoginShows() const { return ui->login->shows - loginShowsAtStart; }

public:
    enum class Verb { Get, Post, Json };

protected:
    // Lets one table of cases run over the three request methods. Verb::Json goes through
    // PutRequest, whose HTTP method depends on the login: the cases below expect POST with a token
    // and PUT without one. The outcome is captured by reference and must outlive the request.
    void Send(Verb verb, const std::string& path, ResClient::Data data, Outcome& outcome) {
        switch (verb) {
            case Verb::Get:
                client().GetRequest(Url(path), std::move(data), outcome.Success(), outcome.Error());
                break;
            case Verb::Post:
                client().PostRequest(Url(path), std::move(data), outcome.Success(),
                                     outcome.Error());
                break;
            case Verb::Json:
                client().PutRequest(Url(path), std::move(data), outcome.Success(), outcome.Error());
                break;
        }
    }

    // Optional, so that the UI root can be built in SetUp once the engine is there, and dropped in
    // TearDown before it goes.
    std::optional<nettest::TestUiRoot> ui;
    int loginShowsAtStart = 0;
};

// --- Headers -------------------------------------------------------------------------------

TEST_F(ResClientTest, RequestsOfALoggedInPlayerCarryTheBearerAndJsonHeaders) {
    LogInDemo();
    Outcome outcome;
    client().GetRequest(Url("farm-status"), nullptr, outcome.Success(), outcome.Error());
    ASSERT_TRUE(RunUntil([&] { return outcome.Done(); }));
    EXPECT_EQ(outcome.successes, 1);

    auto requests = Requests();
    // Asserted before indexing, and it also proves that a request with a valid token causes no
    // refresh or replay.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].HeaderValue("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].HeaderValue("Accept"), "application/json");
    EXPECT_EQ(requests[0].HeaderValue("authorization"), "Bearer Token: " + user().Token);
    // An ordinary request names no client; the refresh request, tested further down, does.
    EXPECT_EQ(requests[0].HeaderValue("User-Agent"), "");
}

TEST_F(ResClientTest, WithoutATokenNoBearerOrJsonHeadersAreSent) {
    // The scripted status 0 gets the request answered although nobody is logged in, so no refresh
    // gets in the way of the header checks.
    server->controls().OverrideStatus("echo", 0);
    Outcome outcome;
    client().GetRequest(Url("echo"), nullptr, outcome.Success(), outcome.Error());
    ASSERT_TRUE(RunUntil([&] { return outcome.Done(); }));

    auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].HeaderValue("authorization"), "");
    // Compared with NE because curl adds an Accept header of its own by default; just the JSON
    // value is ruled out. Content-Type has to be absent altogether.
    EXPECT_NE(requests[0].HeaderValue("Accept"), "application/json");
    EXPECT_EQ(requests[0].HeaderValue("Content-Type"), "");
}

TEST_F(ResClientTest, TheRefreshSendsJsonWithTheClientIdentifierAndNoBearer) {
    LogInDemo();  // a held access token must not leak into the refresh
    Outcome outcome;
    ResClient::PostRequestRefreshToken(Url(Config::GET_TOKEN_FROM_RT),
                                       ResClient::Data{{"refreshToken", kDemoRefreshToken}},
                                       outcome.Success(), outcome.Error());
    ASSERT_TRUE(RunUntil([&] { return outcome.Done(); }));
    ASSERT_EQ(outcome.successes, 1) << outcome.error;

    auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // Compared as raw text, so extra keys or added white space would fail too.
    EXPECT_EQ(requests[0].body, R"({"refreshToken":"tessel-demo-refresh-token"})");
    EXPECT_EQ(requests[0].HeaderValue("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].HeaderValue("Accept"), "application/json");
    EXPECT_EQ(requests[0].HeaderValue("User-Agent"), "TesselClient/2.6.3");
    EXPECT_EQ(requests[0].HeaderValue("authorization"), "");
    auto reply = nlohmann::json::parse(outcome.body);
    EXPECT_EQ(reply["status"], 0);
    EXPECT_EQ(reply["data"]["publicAddress"], nettest::kDemoAddress);
}

// --- Query and body forms ------------------------------------------------------------------

TEST_F(ResClientTest, QueryAndBodyForms) {
    struct Case {
        const char* what;
        Verb verb;
        ResClient::Data data;
        bool loggedIn;
        const char* method;
        const char* query;
        const char* body;
    };
    // In the first row "offset" precedes "limit", the reverse of alphabetical order, so a map that
    // sorts its keys would fail. In the escaping row "a&b=c d" becomes "a%26b%3Dc%20d", while the
    // comma in "fire,ice" stays as it is. The last two rows send through the same method and
    // differ in the login, which turns PUT into POST.
    const Case cases[] = {
        {"GET keeps the map's order", Verb::Get, ResClient::Data{{"offset", 20}, {"limit", 10}},
         true, "GET", "offset=20&limit=10", ""},
        {"GET with an empty map adds no query", Verb::Get, ResClient::Data::object(), true, "GET",
         "", ""},
        {"GET escapes what would add or break parameters", Verb::Get,
         ResClient::Data{{"plantId", "a&b=c d"}, {"elements", "fire,ice"}}, true, "GET",
         "plantId=a%26b%3Dc%20d&elements=fire,ice", ""},
        {"POST without data has an empty body", Verb::Post, nullptr, true, "POST", "", ""},
        {"JSON request is a compact POST in insertion order", Verb::Json,
         ResClient::Data{{"farmId", "abc"}, {"toolId", 3}}, true, "POST", "",
         R"({"farmId":"abc","toolId":3})"},
        {"JSON request without a token is a PUT", Verb::Json, ResClient::Data{{"amount", 2}}, false,
         "PUT", "", R"({"amount":2})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->requests().Clear();
        // The token of the previous row would otherwise remain, and the row without a login would
        // go out as a POST with a bearer. Clearing the recorded requests likewise keeps the count
        // at one per row.
        user().Token.clear();
        if (c.loggedIn) LogInDemo();
        // Every path answers at once, so the form is all that is checked.
        server->controls().OverrideStatus("echo", 0);
        Outcome outcome;
        Send(c.verb, "echo", c.data, outcome);
        ASSERT_TRUE(RunUntil([&] { return outcome.Done(); }));
        auto requests = Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, c.method);
        EXPECT_EQ(requests[0].path, "echo");
        EXPECT_EQ(requests[0].query, c.query);
        EXPECT_EQ(requests[0].body, c.body);
        // The bearer must be missing exactly when the row is not logged in.
        EXPECT_EQ(requests[0].HeaderValue("authorization").empty(), !c.loggedIn);
    }
}

// --- Token refresh and the single replay ---------------------------------------------------

struct VerbCase {
    const char* name;
    ResClientTest::Verb verb;
    // The method as the server sees it. The JSON verb is a POST here because its tests are logged
    // in.
    const char* method;
};

TEST_F(ResClientTest, AnExpiredTokenIsRefreshedAndTheRequestSentOnceMore) {
    const VerbCase cases[] = {
        {"GET", Verb::Get, "GET"}, {"POST", Verb::Post, "POST"}, {"JSON", Verb::Json, "POST"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->requests().Clear();
        LogInDemo();
        // Copied before the request, since the refresh replaces the token in user() and both
        // values are needed afterwards.
        const std::string oldToken = user().Token;
        // The first try meets an expired token; the replay is answered.
        server->controls().OverrideStatus("echo", 3);
        // The two overrides are used in the order they are set: the first request to echo gets 3,
        // the replay gets 0 with the answer 42. Receiving 42 therefore proves that the callback
        // was given the replay's reply and not the first one.
        server->controls().OverrideStatus("echo", 0, 1, {{"answer", 42}});
        Outcome outcome;
        // The same data travels in the query for GET and in the body for the other verbs, so
        // comparing both between first try and replay covers each verb.
        Send(c.verb, "echo", ResClient::Data{{"farmId", "f1"}}, outcome);
        ASSERT_TRUE(RunUntil([&] { return outcome.Done(); }));
        // Settling before the paths are read lets a surplus request show up in the exact list
        // below.
        ASSERT_TRUE(Settle());

        EXPECT_EQ(Paths(), (std::vector<std::string>{std::string(c.method) + " echo",
                                                     "POST get-token-from-rt",
                                                     std::string(c.method) + " echo"}));
        auto requests = Requests();
        ASSERT_EQ(requests.size(), 3u);
        EXPECT_EQ(requests[0].HeaderValue("authorization"), "Bearer Token: " + oldToken);
        EXPECT_NE(user().Token, oldToken);
        // The replay has to build its headers anew: with the headers of the first try it would
        // carry the expired token again.
        EXPECT_EQ(requests[2].HeaderValue("authorization"), "Bearer Token: " + user().Token);
        EXPECT_EQ(requests[2].body, requests[0].body);
        EXPECT_EQ(requests[2].query, requests[0].query);
        EXPECT_EQ(outcome.successes, 1);
        EXPECT_EQ(nlohmann::json::parse(outcome.body)["data"]["answer"], 42);
        EXPECT_EQ(LoginShows(), 0);
    }
}

TEST_F(ResClientTest, TheRealBackendRefusesAnExpiredTokenAndTheReplayGetsThrough) {
    LogInDemo();
    secrets.Set(SavedLogin::kRefreshToken, kDemoRefreshToken);
    // Comes after the login, so the token the client holds is among those that expire. No status
    // is scripted here; the refusal comes from the backend's own check.
    server->backend().ExpireAccessTokens();
    Outcome outcome;
    client().GetRequest(Url("farm-status"), nullptr, outcome.Success(), outcome.Error());
    ASSERT_TRUE(RunUntil([&] { return outcome.Done(); }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"GET farm-status", "POST get-token-from-rt",
                                                 "GET farm-status"}));
    EXPECT_EQ(nlohmann::json::parse(outcome.body)["status"], 0);
    // One refusal in the log means that the first try was turned down and the replay was not.
    EXPECT_EQ(log.Count("invalid token"), 1);
    EXPECT_EQ(SavedLogin::RefreshToken(), kDemoRefreshToken);
}

TEST_F(ResClientTest, AReplayThatMeetsAnExpiredTokenAgainEndsTheSession) {
    // The three statuses are handled alike: each starts a refresh on the first try and ends the
    // session on the replay.
    for (int status : {3, 1, 444}) {
        SCOPED_TRACE(status);
        server->requests().Clear();
        ui->DismissToast();
        LogInDemo();
        secrets.Set(SavedLogin::kRefreshToken, kDemoRefreshToken);
        // A non-empty value is stored first, so that the later check can tell a cleared token from
        // one that was never there.
        preferences->SetString(SavedLogin::kToken, "old");
        // Taken anew for each status, because the count keeps growing through the loop.
        const int showsBefore = LoginShows();
        // The 2 covers the first try and the replay. With a single use the replay would no longer
        // meet the refusal that this test is about.
        server->controls().OverrideStatus("echo", status, 2);
        Outcome outcome;
        client().GetRequest(Url("echo"), nullptr, outcome.Success(), outcome.Error());
        // Waits for the login screen, because neither callback is called when the session ends;
        // waiting for Done() would run until RunUntil gives up.
        ASSERT_TRUE(RunUntil([&] { return LoginShows() > showsBefore; }));
        ASSERT_TRUE(Settle());

        EXPECT_EQ(Paths(),
                  (std::vector<std::string>{"GET echo", "POST get-token-from-rt", "GET echo"}));
        EXPECT_FALSE(outcome.Done());
        EXPECT_FALSE(SavedLogin::HasRefreshToken());
        // The default "missing" separates the two ways of forgetting: the key still exists and
        // holds an empty text.
        EXPECT_EQ(preferences->GetString(SavedLogin::kToken, "missing"), "");
        EXPECT_EQ(ui->ToastText(), Helper::GetErrorMessage(status));
        EXPECT_EQ(LoginShows(), showsBefore + 1);
        // The tokens in memory stay: the login screen now waits for a new QR code.
        EXPECT_FALSE(user().Token.empty());
    }
}

TEST_F(ResClientTest, ARejectedRefreshClearsTheSavedLogin) {
    struct Case {
        int refreshStatus;
        bool toast;
    };
    // 1, 3 and 444 are a rejected refresh token (with its message); any other non-zero status
    // fails the replay quietly.
    const Case cases[] = {{444, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refreshStatus);
        server->requests().Clear();
        ui->DismissToast();
        LogInDemo();
        secrets.Set(SavedLogin::kRefreshToken, kDemoRefreshToken);
        const int showsBefore = LoginShows();
        server->controls().OverrideStatus("echo", 3);
        // Only the refresh is refused, so there is no replay and the path list ends after two
        // requests. For status 2 the saved login is cleared and the login screen appears as for
        // 444, but the toast stays empty.
        server->controls().OverrideStatus("get-token-from-rt", c.refreshStatus);
        Outcome outcome;
        client().GetRequest(Url("echo"), nullptr, outcome.Success(), outcome.Error());
        ASSERT_TRUE(RunUntil([&] { return LoginShows() > showsBefore; }));
        ASSERT_TRUE(Settle());

        EXPECT_EQ(Paths(), (std::vector<std::string>{"GET echo", "POST get-token-from-rt"}));
        EXPECT_FALSE(outcome.Done());
        EXPECT_FALSE(SavedLogin::HasRefreshToken());
        // The toast was dismissed at the start of the round, so an empty text really means that
        // this refusal showed none.
        EXPECT_EQ(ui->ToastText(), c.toast ? Helper::GetErrorMessage(c.refreshStatus) : "");
    }
}

TEST_F(ResClientTest, ARefreshThatCannotReachTheBackendKeepsTheSavedLogin) {
    LogInDemo();
    secrets.Set(SavedLogin::kRefreshToken, kDemoRefreshToken);
    server->controls().OverrideStatus("echo", 3);
    // Every time: curl tries a request once more on a fresh connection when a reused one drops.
    server->controls().DropConnection("get-token-from-rt", services::kEveryTime);
    Outcome outcome;
    client().GetRequest(Url("echo"), nullptr, outcome.Success(), outcome.Error());
    ASSERT_TRUE(RunUntil([&] { return LoginShows() > 0; }));
    ASSERT_TRUE(Settle());

    EXPECT_FALSE(outcome.Done());
    // This is the difference from a rejected refresh: a failed connection says nothing about the
    // token, so it is kept for a later try, although the login screen is shown.
    EXPECT_EQ(SavedLogin::RefreshToken(), kDemoRefreshToken);
    EXPECT_FALSE(ui->ToastText().empty());
}

// --- Captcha -------------------------------------------------------------------------------

TEST_F(ResClientTest, AJsonRequestAskedForACaptchaRegistersOneInsteadOfAnswering) {
    LogInDemo();
    server->controls().OverrideStatus("buy-tools", 556);
    Outcome outcome;
    client().PutRequest(Url("buy-tools"), ResClient::Data{{"amount", 1}, {"toolId", 2}},
                        outcome.Success(), outcome.Error());
    // The captcha data in user() is the signal to wait for, since the request calls neither
    // callback.
    ASSERT_TRUE(RunUntil([&] { return !user().Captcha.is_null(); }));
    ASSERT_TRUE(Settle());

    // The purchase is sent once and not repeated after the captcha is registered.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"POST buy-tools", "GET captcha/register"}));
    EXPECT_FALSE(outcome.Done());
    EXPECT_TRUE(user().Captcha.contains("captchaId"));
}

TEST_F(ResClientTest, Status556OnAGetIsTheCallersToRead) {
    LogInDemo();
    server->controls().OverrideStatus("farm-status", 556);
    Outcome outcome;
    client().GetRequest(Url("farm-status"), nullptr, outcome.Success(), outcome.Error());
    ASSERT_TRUE(RunUntil([&] { return outcome.Done(); }));
    ASSERT_TRUE(Settle());
    // Unlike on a JSON request, the status counts as an ordinary reply here: the success callback
    // gets it and no captcha is requested.
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"GET farm-status"}));
}

// --- Transport failures --------------------------------------------------------------------

TEST_F(ResClientTest, AGetAnsweredWithAnHttpErrorShowsItsRealCode) {
    LogInDemo();
    for (int code : {404, 503}) {
        SCOPED_TRACE(code);
        server->controls().FailHttp("farm-status", code);
        Outcome outcome;
        client().GetRequest(Url("farm-status"), nullptr, outcome.Success(), outcome.Error());
        ASSERT_TRUE(RunUntil([&] { return outcome.Done(); }));
        // The code is part of the text, so the toast left from 404 cannot satisfy the check for
        // 503, and no dismissal is needed between the rounds.
        const std::string text = "Error: Request failed with status code " + std::to_string(code);
        EXPECT_EQ(ui->ToastText(), text);
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_EQ(outcome.error, text);
    }
}

TEST_F(ResClientTest, ADroppedConnectionShowsTheTransportErrorAndCallsTheErrorCallback) {
    LogInDemo();
    const VerbCase cases[] = {
        {"GET", Verb::Get, "GET"}, {"POST", Verb::Post, "POST"}, {"JSON", Verb::Json, "POST"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The toast is compared with the callback's text, and two verbs may fail with the same
        // words, so the old toast has to go first.
        ui->DismissToast();
        server->controls().DropConnection("echo");
        Outcome outcome;
        Send(c.verb, "echo", nullptr, outcome);
        ASSERT_TRUE(RunUntil([&] { return outcome.Done(); }));
        EXPECT_EQ(outcome.successes, 0);
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_FALSE(outcome.error.empty());
        EXPECT_EQ(ui->ToastText(), outcome.error);
    }
    // The log is counted over the whole test: three dropped requests, yet one such line, so the
    // verbs do not all write it.
    EXPECT_EQ(log.Count("Debug PostResponse uri:" + Url("echo")), 1);
}

TEST_F(ResClientTest, AConnectionErrorWithoutAnErrorCallbackShowsTheToastOnly) {
    // Set before Url() is called, because Url() reads LINK_API each time it builds an address.
    Config::LINK_API = "https://127.0.0.1:1/api/";  // nothing listens there
    int successes = 0;
    // The error callback is left out on purpose. The toast is then the one sign that the request
    // has ended, so the wait below is for its text.
    client().GetRequest(Url("farm-status"), nullptr, [&](const std::string&) { ++successes; });
    ASSERT_TRUE(RunUntil([&] { return !ui->ToastText().empty(); }));
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(LoginShows(), 0);
}

TEST_F(ResClientTest, AReplyThatIsNotAnEnvelopeFailsWithAShortMessage) {
    LogInDemo();
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // AnswerNotJson also takes a body of its own, which the last three cases use for valid JSON
    // that is still no envelope: an object without a status, a status that is text, and an array.
    const Case cases[] = {
        {"not JSON", [&] { server->controls().AnswerNotJson("farm-status"); }},
        {"no status",
         [&] {
             server->controls().AnswerNotJson("farm-status",
                                              R"({"data":{"token":"leaked-token-1234"}})");
         }},
        {"status is text",
         [&] { server->controls().AnswerNotJson("farm-status", R"({"status":"0"})"); }},
        {"an array", [&] { server->controls().AnswerNotJson("farm-status", "[0]"); }},
    };
    secretsSeen.insert("leaked-token-1234");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All four cases expect the same text, so a toast left from the previous one would pass
        // for the new one.
        ui->DismissToast();
        c.arrange();
        Outcome outcome;
        client().GetRequest(Url("farm-status"), nullptr, outcome.Success(), outcome.Error());
        ASSERT_TRUE(RunUntil([&] { return outcome.Done(); }));
        EXPECT_EQ(outcome.successes, 0);
        EXPECT_EQ(outcome.error, ResClient::kInvalidReply);
        EXPECT_EQ(ui->ToastText(), ResClient::kInvalidReply);
    }
    // One log line for each of the four cases. The address goes to the log, while the player sees
    // just the short message.
    EXPECT_EQ(log.Count("Invalid reply from " + Url("farm-status")), 4);
}

TEST_F(ResClientTest, AStalledReplyTimesOutAsAConnectionError) {
    LogInDemo();
    // Shortened before the request is sent, so that the held reply runs into the limit soon.
    Config::REQUEST_TIMEOUT = 0.3;
    server->controls().Hold("farm-status");
    Outcome outcome;
    client().GetRequest(Url("farm-status"), nullptr, outcome.Success(), outcome.Error());
    ASSERT_TRUE(RunUntil([&] { return outcome.Done(); }));
    // Released after the outcome is in; released earlier, the reply could arrive before the
    // timeout and the request would succeed.
    server->controls().ReleaseHeld();
    EXPECT_EQ(outcome.errors, 1);
    // The first letter is left out so that both "Timed out" and "timed out" match.
    EXPECT_NE(outcome.error.find("imed out"), std::string::npos) << outcome.error;
    EXPECT_EQ(ui->ToastText(), outcome.error);
    EXPECT_FALSE(ui->Loading());
}

// --- Loading overlay -----------------------------------------------------------------------

TEST_F(ResClientTest, TheFirstReplyHidesTheOverlayForEveryRequestInFlight) {
    LogInDemo();
    server->controls().Hold("weather-today");
    Outcome weather;
    Outcome status;
    client().GetRequest(Url("weather-today"), nullptr, weather.Success(), weather.Error());
    EXPECT_TRUE(ui->Loading());
    // Waits until the server is holding the first request, so that two requests are truly in
    // flight when the second is sent.
    ASSERT_TRUE(RunUntil([&] { return server->controls().HeldCount() == 1; }));
    client().GetRequest(Url("farm-status"), nullptr, status.Success(), status.Error());
    EXPECT_TRUE(ui->Loading());

    ASSERT_TRUE(RunUntil([&] { return status.Done(); }));
    // The overlay is not counted per request: the farm-status reply hides it while weather-today
    // is still waiting. A change to counting would break this expectation.
    EXPECT_FALSE(ui->Loading());
    EXPECT_FALSE(weather.Done());

    server->controls().ReleaseHeld();
    ASSERT_TRUE(RunUntil([&] { return weather.Done(); }));
    // The held request is unaffected by the hidden overlay and still delivers its reply.
    EXPECT_EQ(weather.successes, 1);
    EXPECT_FALSE(ui->Loading());
}

}  // namespace
