/*
 * Changes the running server through its control paths and checks the effect on the game API, on
 * the same client. Control sends a request and returns the HTTP status with the parsed reply,
 * while Get with the player's token shows what a game client would see. Faults, the clock, the
 * access gate and the request log are state held by the server, so a test's later steps depend on
 * what it set earlier. The clock begins at a fixed manual time, which is why replies can be
 * compared down to the millisecond.
 */
#include <future>

#include "ServicesFixture.h"
#include "services/StatusCodes.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ServicesTest;

// The JSON control API, driven over loopback as an end-to-end test or a person would.
class ServicesControlApi : public ServicesTest {
protected:
    // The token is taken before a test sets any fault or moves the clock, so that login is not
    // affected by them.
    void SetUp() override {
        ServicesTest::SetUp();
        token_ = LoginDemo();
    }

    // Sends a control request; returns the HTTP status and the JSON reply.
    std::pair<int, nlohmann::json> Control(const std::string& method, const std::string& path,
                                           const nlohmann::json& body = nullptr) {
        const std::string url = std::string(Server::kControlPath) + path;
        // A null body is sent as empty text, not as the word null.
        const std::string text = body.is_null() ? std::string() : body.dump();
        // Any method other than GET and DELETE goes out as a POST, and the body is sent with POST
        // alone.
        httplib::Result result = method == "GET" ? client_->Get(url)
                                 : method == "DELETE"
                                     ? client_->Delete(url)
                                     : client_->Post(url, text, "application/json");
        // No HTTP reply at all is recorded as a failure here, and -1 cannot match an expected
        // status.
        if (!result) {
            ADD_FAILURE() << "control request failed: " << httplib::to_string(result.error());
            return {-1, nullptr};
        }
        // Parsing runs without exceptions: a reply that is not JSON becomes a discarded value,
        // which then fails the caller's comparison.
        return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
    }

    std::string token_;
};

TEST_F(ServicesControlApi, FaultsTakeEffectAndCanBeCleared) {
    auto [code, reply] =
        Control("POST", "faults", {{"path", "farm-status"}, {"kind", "status"}, {"code", 556}});
    EXPECT_EQ(code, 200);
    EXPECT_EQ(reply, (nlohmann::json{{"ok", true}}));
    // A fault without "times" hits one request: the first gets 556 and the second the normal
    // answer.
    EXPECT_EQ(Status(Get("farm-status", token_)), 556);
    EXPECT_EQ(Status(Get("farm-status", token_)), 0);

    // With "times" at 0 the fault does not run out, so it lasts until the DELETE below.
    Control("POST", "faults",
            {{"path", "weather-today"}, {"kind", "http-error"}, {"code", 500}, {"times", 0}});
    EXPECT_EQ(Get("weather-today", token_)->status, 500);
    EXPECT_EQ(Get("weather-today", token_)->status, 500);
    EXPECT_EQ(Control("DELETE", "faults").first, 200);
    EXPECT_EQ(Status(Get("weather-today", token_)), 0);
}

TEST_F(ServicesControlApi, BadControlRequestsAreRefusedWithAReason) {
    struct Case {
        const char* method;
        const char* path;
        nlohmann::json body;
        int httpStatus;
        const char* reason;
    };
    // Each reason is a fragment that must occur in the error text, so the rest of the wording may
    // change. The empty object is written out because plain braces would make a null, which
    // Control sends as an empty body and which is refused for another reason.
    const Case cases[] = {
        {"POST", "faults", nullptr, 400, "must be a JSON object"},
        {"POST", "faults", {{"kind", "status"}, {"code", 3}}, 400, "\"path\" is missing"},
        {"POST", "faults", {{"path", "x"}, {"kind", "explode"}}, 400, "unknown \"kind\""},
        {"POST", "faults", {{"path", "x"}, {"kind", "status"}}, 400, "needs \"code\""},
        {"POST",
         "faults",
         {{"path", "x"}, {"kind", "http-error"}, {"code", 200}},
         400,
         "HTTP error status"},
        {"POST", "faults", {{"path", "x"}, {"kind", "delay"}}, 400, "needs \"delayMs\""},
        {"POST", "faults", {{"path", "x"}, {"kind", "drop"}, {"times", -1}}, 400, "\"times\""},
        {"POST", "clock", {{"set", "tomorrow"}}, 400, "\"set\" must be a date"},
        {"POST", "clock", nlohmann::json::object(), 400, "give \"set\""},
        {"POST", "clock", {{"realTime", "yes"}}, 400, "give \"set\""},
        {"POST", "clock", {{"advanceSeconds", 1.5}}, 400, "must be a whole number"},
        {"POST", "farm-status", {{"status", "open"}}, 400, "\"status\" must be a whole number"},
        {"POST",
         "farm-status",
         {{"nextGroup", "2021-10-05T10:00:00Z"}, {"nextGroupInSeconds", 5}},
         400,
         "give \"nextGroup\" or \"nextGroupInSeconds\""},
        {"GET", "nothing-here", nullptr, 404, "no control GET nothing-here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.body.dump());
        const auto [code, reply] = Control(c.method, c.path, c.body);
        EXPECT_EQ(code, c.httpStatus);
        // An assertion, because the next line reads the key from a const object and needs it to
        // exist.
        ASSERT_TRUE(reply.contains("error")) << reply.dump();
        EXPECT_NE(reply["error"].get<std::string>().find(c.reason), std::string::npos)
            << reply["error"];
    }
    // Nothing of that reached the backend.
    EXPECT_EQ(Status(Get("farm-status", token_)), 0);
}

TEST_F(ServicesControlApi, RequestLogIsReadAndCleared) {
    // Drops whatever SetUp sent, so that the request below is the one entry, with sequence number
    // 1.
    Control("DELETE", "requests");
    Get("farm-status?x=1", token_);
    const auto [code, reply] = Control("GET", "requests");
    EXPECT_EQ(code, 200);
    ASSERT_EQ(reply["requests"].size(), 1u);  // control requests are not logged
    const auto& entry = reply["requests"][0];
    EXPECT_EQ(entry["sequence"], 1);
    EXPECT_EQ(entry["method"], "GET");
    // The path is logged without the API prefix and the query apart from it. Header names are
    // looked up in lower case.
    EXPECT_EQ(entry["path"], "farm-status");
    EXPECT_EQ(entry["query"], "x=1");
    EXPECT_EQ(entry["headers"]["authorization"], "Bearer Token: " + token_);
    EXPECT_EQ(entry["body"], "");
    Control("DELETE", "requests");
    EXPECT_TRUE(Control("GET", "requests").second["requests"].empty());
}

TEST_F(ServicesControlApi, ClockIsSetAdvancedAndFreed) {
    auto [code, reply] = Control("GET", "clock");
    EXPECT_EQ(reply, (nlohmann::json{{"now", "2021-10-05T09:59:00.000Z"}, {"manual", true}}));

    std::tie(code, reply) = Control("POST", "clock", {{"set", "2022-01-01T00:00:00Z"}});
    EXPECT_EQ(reply["now"], "2022-01-01T00:00:00.000Z");
    // 61 seconds carry into the minutes: 00:00:00 becomes 00:01:01.
    std::tie(code, reply) = Control("POST", "clock", {{"advanceSeconds", 61}});
    EXPECT_EQ(reply["now"], "2022-01-01T00:01:01.000Z");
    // A year on, the morning's token has long expired.
    EXPECT_EQ(Status(Get("farm-status", token_)), status::kAccessTokenExpired);
    // A fresh login works at once because new tokens are dated by the same moved clock.
    EXPECT_EQ(Body(Get("farm-status", LoginDemo()))["data"]["currentTime"],
              "2022-01-01T00:01:01.000Z");

    std::tie(code, reply) = Control("POST", "clock", {{"realTime", true}});
    EXPECT_EQ(reply["manual"], false);
    EXPECT_FALSE(server_->clock().IsManual());
}

TEST_F(ServicesControlApi, AccessGateIsReplaced) {
    auto [code, reply] = Control("POST", "farm-status",
                                 {{"status", 0},
                                  {"currentGroup", 1},
                                  {"totalGroup", 4},
                                  {"inGroup", 2},
                                  {"nextGroupInSeconds", 600}});
    EXPECT_EQ(code, 200);
    // The time of the next group is worked out from the server's clock: 09:59:00 plus 600 seconds
    // is 10:09:00. The version was not posted, so it shows its default.
    const nlohmann::json expected = {{"currentTime", "2021-10-05T09:59:00.000Z"},
                                     {"status", 0},
                                     {"version", "2.6.3"},
                                     {"currentGroup", 1},
                                     {"totalGroup", 4},
                                     {"inGroup", 2},
                                     {"nextGroup", "2021-10-05T10:09:00.000Z"}};
    EXPECT_EQ(Body(Get("farm-status", token_))["data"], expected);
    EXPECT_EQ(Control("GET", "farm-status").second, expected);

    // A new gate replaces the old one whole: what it leaves out is gone.
    Control("POST", "farm-status", {{"version", "9.0.0"}});
    // The status is back at its default of 1 instead of keeping the 0 posted before, and the group
    // fields are absent, not zero.
    EXPECT_EQ(
        Body(Get("farm-status", token_))["data"],
        (nlohmann::json{
            {"currentTime", "2021-10-05T09:59:00.000Z"}, {"status", 1}, {"version", "9.0.0"}}));
}

TEST_F(ServicesControlApi, TokensExpireOnRequest) {
    // Expires the token without moving the clock, so other times in the replies stay as they were.
    EXPECT_EQ(Control("POST", "expire-tokens").first, 200);
    EXPECT_EQ(Status(Get("farm-status", token_)), status::kAccessTokenExpired);
}

TEST_F(ServicesControlApi, HeldRepliesAreReleased) {
    Control("POST", "faults", {{"path", "farm-status"}, {"kind", "hold"}});
    // The held request blocks until it is released, so it runs on its own thread, with its own
    // client; client_ stays free to send the release.
    auto held = std::async(std::launch::async, [this] {
        auto client = MakeClient();
        return client->Get("/api/farm-status", {{"authorization", "Bearer Token: " + token_}});
    });
    // The release must come after the reply is held, or it would find nothing to release and the
    // request would go on waiting.
    ASSERT_TRUE(server_->controls().WaitUntilHeld(1, 10s));
    const auto [code, reply] = Control("POST", "release");
    EXPECT_EQ(reply, (nlohmann::json{{"released", 1}}));
    EXPECT_EQ(Status(held.get()), 0);
}

TEST_F(ServicesControlApi, ResetRestoresTheStart) {
    Control("POST", "faults", {{"path", "farm-status"}, {"kind", "status"}, {"code", 3}});
    Control("POST", "farm-status", {{"status", 0}});
    Control("POST", "clock", {{"advanceSeconds", 3600}});
    // A fault, a gate and a clock change are all pending here, and one reset has to undo the
    // three.
    EXPECT_EQ(Control("POST", "reset").first, 200);

    // The token from SetUp still works after the reset. The outer status is that of the request,
    // the one inside data that of the gate.
    const auto body = Body(Get("farm-status", token_));
    EXPECT_EQ(body["status"], 0);
    EXPECT_EQ(body["data"]["status"], 1);
    EXPECT_EQ(body["data"]["currentTime"], "2021-10-05T09:59:00.000Z");
    // The log was emptied too: it holds just the request sent after the reset.
    EXPECT_EQ(Control("GET", "requests").second["requests"].size(), 1u);
}

}  // namespace
}  // namespace services
