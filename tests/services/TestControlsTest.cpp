/*
 * These tests exercise the switches that make the server misbehave on request: forced statuses,
 * HTTP errors, broken bodies, dropped connections, delays and held replies. A fault is set for a
 * path through controls(), then a request is sent and the client's view of it is checked, often
 * with a second request to show that the fault is used up. The tests with held replies need a
 * second thread for the waiting request, and WaitUntilHeld makes sure it has arrived before the
 * test goes on. The last tests cover reset, stop and the request log.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "ServicesFixture.h"
#include "services/StatusCodes.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ServicesTest;

TEST(ServicesFaults, ApplyByPathOrPatternForAsManyRequestsAsAsked) {
    TestControls controls;
    // The fault is set by pattern, so its two uses are shared by all ids: farms a and b use them
    // up, and farm c gets none.
    controls.OverrideStatus("farms/{id}/harvest", 556, 2);
    controls.FailHttp("farm-status", 500, kEveryTime);

    // Folds the three outcomes into one number: -1 for no fault, the HTTP status if it is not 200,
    // and otherwise the status inside the JSON body.
    const auto status = [&](const char* path, const char* pattern) {
        const auto reply = controls.FaultReply(path, pattern);
        if (!reply) return -1;
        if (reply->httpStatus != 200) return reply->httpStatus;
        return nlohmann::json::parse(reply->body)["status"].get<int>();
    };
    EXPECT_EQ(status("farms/a/harvest", "farms/{id}/harvest"), 556);
    EXPECT_EQ(status("farms/b/harvest", "farms/{id}/harvest"), 556);
    EXPECT_EQ(status("farms/c/harvest", "farms/{id}/harvest"), -1);
    // More than one request is needed to tell a lasting fault from one that is used up.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(status("farm-status", "farm-status"), 500);
    EXPECT_EQ(status("weather-today", "weather-today"), -1);
    controls.ClearFaults();
    EXPECT_EQ(status("farm-status", "farm-status"), -1);
}

TEST(ServicesFaults, KindNamesRoundTrip) {
    for (const auto kind : {FaultKind::Status, FaultKind::HttpError, FaultKind::Drop,
                            FaultKind::NotJson, FaultKind::Delay, FaultKind::Hold}) {
        EXPECT_EQ(FaultKindFromName(FaultKindName(kind)), kind);
    }
    // An unknown name gives no value, so it cannot be mistaken for one of the kinds.
    EXPECT_EQ(FaultKindFromName("explode"), std::nullopt);
}

class ServicesControls : public ServicesTest {
protected:
    // The login comes before a test sets its faults, so it is not hit by them, but it does leave
    // one entry in the request log.
    void SetUp() override {
        ServicesTest::SetUp();
        token_ = LoginDemo();
    }
    std::string token_;
};

TEST_F(ServicesControls, StatusOverrideOnceOrSticky) {
    struct Case {
        int times;
        std::vector<int> statuses;
    };
    // The length of each list is also the number of requests sent. With two uses, the third
    // request is back to status 0.
    const Case cases[] = {
        {kOnce, {556, 0, 0}},
        {2, {556, 556, 0}},
        {kEveryTime, {556, 556, 556}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.times);
        // The log-in and server are shared by all cases, so what is left of an earlier fault must
        // not leak into the next case.
        server_->controls().ClearFaults();
        server_->controls().OverrideStatus("farm-status", 556, c.times);
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.statuses.size(); ++i) {
            seen.push_back(Status(Get("farm-status", token_)));
        }
        EXPECT_EQ(seen, c.statuses);
    }
}

TEST_F(ServicesControls, StatusOverrideSkipsTheEndpoint) {
    // The last argument becomes the "data" of the forced reply. The whole body is compared below,
    // so no token from the real endpoint may slip in.
    server_->controls().OverrideStatus("get-token-from-rt", 444, kOnce, {{"note", "forced"}});
    const auto body = Body(Refresh(testing::kDemoRefreshToken));
    EXPECT_EQ(body, (nlohmann::json{{"status", 444}, {"data", {{"note", "forced"}}}}));
    // Only the named path is touched.
    EXPECT_EQ(Status(Get("weather-today", token_)), 0);
}

TEST_F(ServicesControls, HttpErrorAndNotJson) {
    server_->controls().FailHttp("weather-today", 503);
    const auto failed = Get("weather-today", token_);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 503);

    // The 503 was used up by the single request above, since no count was given; otherwise it
    // would still be in force here.
    server_->controls().AnswerNotJson("weather-today");
    const auto garbage = Get("weather-today", token_);
    ASSERT_TRUE(garbage);
    EXPECT_EQ(garbage->status, 200);
    // The HTTP status is a normal 200, so only parsing the body shows the fault.
    EXPECT_TRUE(nlohmann::json::parse(garbage->body, nullptr, false).is_discarded());

    // A text of the test's own is sent as it stands, here an object cut off in the middle.
    server_->controls().AnswerNotJson("weather-today", "{\"status\": 0,");
    EXPECT_EQ(Get("weather-today", token_)->body, "{\"status\": 0,");
    EXPECT_EQ(Status(Get("weather-today", token_)), 0);
}

TEST_F(ServicesControls, DroppedConnectionOverHttpsFailsTheRequest) {
    server_->controls().DropConnection("farm-status");
    const auto dropped = Get("farm-status", token_);
    ASSERT_FALSE(dropped);
    // A certificate error would also fail the request, so it is ruled out; the failure has to come
    // from the drop.
    EXPECT_NE(dropped.error(), httplib::Error::SSLServerVerification);
    EXPECT_EQ(Status(Get("farm-status", token_)), 0);
}

// Over plain HTTP the raw socket shows that not one byte of reply came before the end.
TEST_F(ServicesControls, DroppedConnectionSendsNothing) {
    auto options = TestOptions();
    options.https = false;
    // The restart brings a new server with new controls, so the fault has to be set after it. The
    // token from SetUp belonged to the old server, and the raw request below does without one.
    Restart(options);
    server_->controls().DropConnection("farm-status");

    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port and address go into the structure in network byte order.
    address.sin_port = htons(std::uint16_t(server_->port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string request =
        "GET /api/farm-status HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(send(fd, request.data(), request.size(), 0), ssize_t(request.size()));
    char buffer[256];
    // recv gives 0 when the other side closes in order and -1 on a reset. Either means that no
    // byte came, while a positive count would be part of a reply.
    const ssize_t received = recv(fd, buffer, sizeof buffer, 0);
    close(fd);
    EXPECT_LE(received, 0);
    // The request is logged even though it was never answered.
    EXPECT_EQ(server_->requests().EntriesFor("farm-status").size(), 1u);
}

// A held reply waits while others pass, so a test decides the order replies arrive in.
TEST_F(ServicesControls, HeldReplyWaitsUntilReleased) {
    server_->controls().Hold("farm-status");
    // The thread makes its own client, because client_ is in use by the test itself while this
    // request waits.
    auto held = std::async(std::launch::async, [this] {
        auto client = MakeClient();
        return client->Get("/api/farm-status", {{"authorization", "Bearer Token: " + token_}});
    });
    // Without this wait the next request could overtake the held one on its way, and the test
    // would prove nothing about holding.
    ASSERT_TRUE(server_->controls().WaitUntilHeld(1, 10s));
    EXPECT_EQ(Status(Get("weather-today", token_)), 0);
    // A wait of zero only looks: a timeout means the held reply has still not come.
    EXPECT_EQ(held.wait_for(0s), std::future_status::timeout);

    // The return value is the number of replies let go, here the single one.
    EXPECT_EQ(server_->controls().ReleaseHeld(), 1u);
    const auto reply = held.get();
    EXPECT_EQ(Status(reply), 0);
    EXPECT_EQ(server_->controls().HeldCount(), 0u);
}

TEST_F(ServicesControls, DelayedReplyComesAfterTheClientGaveUp) {
    server_->controls().Delay("farm-status", 5s);
    // The client waits 100 ms and the server 5 s, so the client gives up long before the reply is
    // due, and that shows as a read error.
    client_->set_read_timeout(100ms);
    const auto late = Get("farm-status", token_);
    ASSERT_FALSE(late);
    EXPECT_EQ(late.error(), httplib::Error::Read);

    // A short delay still ends in the normal reply.
    client_ = MakeClient();
    server_->controls().Delay("farm-status", 10ms);
    EXPECT_EQ(Status(Get("farm-status", token_)), 0);
}

TEST_F(ServicesControls, DelayCombinesWithAReplyFault) {
    server_->controls().Delay("farm-status", 10ms);
    // The token is still good, so the expired status can come only from the fault. It must not
    // push out the delay set on the same path just before.
    server_->controls().OverrideStatus("farm-status", status::kAccessTokenExpired);
    EXPECT_EQ(Status(Get("farm-status", token_)), status::kAccessTokenExpired);
}

TEST_F(ServicesControls, ResetClearsFaultsHoldsAndLog) {
    // Set to last for every request, so that only the reset can explain a normal reply later.
    server_->controls().OverrideStatus("weather-today", 556, kEveryTime);
    server_->controls().Hold("farm-status");
    auto held = std::async(std::launch::async, [this] {
        auto client = MakeClient();
        return client->Get("/api/farm-status", {{"authorization", "Bearer Token: " + token_}});
    });
    ASSERT_TRUE(server_->controls().WaitUntilHeld(1, 10s));
    // The clock is moved so that its return to the start time can be seen.
    server_->clock().Advance(1h);

    server_->ResetAll();
    // The reset lets the held request finish with its normal reply instead of cutting it off.
    EXPECT_EQ(Status(held.get()), 0);
    EXPECT_EQ(Status(Get("weather-today", token_)), 0);
    EXPECT_EQ(server_->clock().Now(), testing::TestStart());
    // The login and the held request are gone from the log. What is left is the weather request
    // sent after the reset, and numbering has begun again at 1.
    ASSERT_EQ(server_->requests().Entries().size(), 1u);
    EXPECT_EQ(server_->requests().Entries()[0].sequence, 1u);
}

TEST_F(ServicesControls, StopReleasesHeldReplies) {
    // A lasting hold, so the stop has to let the reply go by itself, with no ReleaseHeld from the
    // test.
    server_->controls().Hold("farm-status", kEveryTime);
    auto held = std::async(std::launch::async, [this] {
        auto client = MakeClient();
        return client->Get("/api/farm-status", {{"authorization", "Bearer Token: " + token_}});
    });
    ASSERT_TRUE(server_->controls().WaitUntilHeld(1, 10s));
    server_->Stop();
    held.get();  // answered or cut, but not left hanging
    SUCCEED();
}

TEST_F(ServicesControls, RequestLogKeepsWhatWasSent) {
    // Removes the login made in SetUp, so the three requests below are numbered from 1.
    server_->requests().Clear();
    client_->set_url_encode(false);  // the game sends its query texts raw
    Get("v2/farms/?offset=20&limit=10&elements=fire,water", token_);
    PostJson("farms/apply-tool", R"({"farmId":"abc","toolId":3})", token_);
    Refresh(testing::kDemoRefreshToken);

    const auto entries = server_->requests().Entries();
    // Stops the test on a wrong count, as the entries are then read by index.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].sequence, 1u);
    EXPECT_EQ(entries[0].method, "GET");
    // The log splits the address: the base path "/api/" is cut off, and the part after "?" is kept
    // apart, unescaped and in its order.
    EXPECT_EQ(entries[0].path, "v2/farms/");
    EXPECT_EQ(entries[0].query, "offset=20&limit=10&elements=fire,water");
    // The header was sent as "authorization", so the lookup must ignore case.
    EXPECT_EQ(entries[0].HeaderValue("Authorization"), "Bearer Token: " + token_);
    EXPECT_EQ(entries[0].HeaderValue("accept"), "application/json");
    // The client did not send this one, and a header that is absent reads as an empty text.
    EXPECT_EQ(entries[0].HeaderValue("REMOTE_ADDR"), "");

    EXPECT_EQ(entries[1].method, "POST");
    EXPECT_EQ(entries[1].path, "farms/apply-tool");
    EXPECT_EQ(entries[1].body, R"({"farmId":"abc","toolId":3})");

    EXPECT_EQ(entries[2].path, "get-token-from-rt");
    EXPECT_EQ(entries[2].HeaderValue("User-Agent"), kDefaultClientAgent);
    EXPECT_EQ(entries[2].HeaderValue("authorization"), "");
    EXPECT_EQ(server_->requests().EntriesFor("farms/apply-tool").size(), 1u);
}

}  // namespace
}  // namespace services
