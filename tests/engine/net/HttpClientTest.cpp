/*
 * Sends HTTP and HTTPS requests to servers on the local machine and checks both what arrived there
 * and what the client reports. A typical test builds a request with Get, runs it through Exchange
 * and, for /echo, reads the request back as JSON. Tests about the moment a callback runs use Send
 * instead and turn the frames themselves, and the last one awaits Fetch in a routine. Together
 * they cover encoding, error kinds, redirects, certificates, timeouts, cancelling and reused
 * connections.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/net/HttpTestFixture.h"
#include "engine/scene/GameObject.h"

namespace engine::test {
namespace {

using Json = nlohmann::json;

class HttpClientTest : public HttpTestFixture {
protected:
    // Checks for success first, so a failed exchange shows its own error text. The last argument
    // keeps parse from throwing: a body that isn't JSON gives a discarded value.
    Json Echoed(const HttpResponse& reply) {
        EXPECT_EQ(reply.result, HttpResult::Success) << reply.error;
        return Json::parse(reply.body, nullptr, false);
    }
    // The echo lists headers as pairs of name and value. Names are compared without regard to
    // case, as in HTTP, and the first match wins. The marker for a missing header tells it from
    // one that is present but empty.
    static std::string HeaderOf(const Json& echo, const std::string& name) {
        for (const auto& h : echo["headers"]) {
            if (strcasecmp(h[0].get<std::string>().c_str(), name.c_str()) == 0) return h[1];
        }
        return "<absent>";
    }
    // Leaves the method at its default, which the first test shows to be GET.
    HttpRequest Get(const std::string& path) {
        HttpRequest request;
        request.url = http_.Url(path);
        return request;
    }
};

TEST_F(HttpClientTest, RawQueryArrivesAsSentAndEscapedQueryDecodes) {
    HttpRequest raw = Get("/echo");
    raw.query = {{"offset", "20"}, {"limit", "10"}, {"filter", "a&b,c"}};
    // Raw puts the values into the URL unchanged, so the & inside `a&b,c` would split it when
    // decoded. That is why the target is compared here and not the decoded parameters.
    raw.queryEncoding = QueryEncoding::Raw;
    Json echo = Echoed(Exchange(raw));
    EXPECT_EQ(echo["method"], "GET");
    EXPECT_EQ(echo["target"], "/echo?offset=20&limit=10&filter=a&b,c");

    HttpRequest escaped = Get("/echo");
    // With the encoding left at its default, values are escaped, so &, spaces and non-ASCII
    // letters come out of the server's decoding intact.
    escaped.query = {{"filter", "a&b c"}, {"name", "Đà Lạt"}};
    echo = Echoed(Exchange(escaped));
    EXPECT_EQ(echo["params"]["filter"], "a&b c");
    EXPECT_EQ(echo["params"]["name"], "Đà Lạt");
}

TEST_F(HttpClientTest, PostSendsFormFieldsOrAnEmptyBody) {
    HttpRequest form = Get("/echo");
    form.method = HttpMethod::Post;
    form.form = {{"name", "Ann Lee"}, {"pair", "1&2=3"}};
    Json echo = Echoed(Exchange(form));
    EXPECT_EQ(echo["method"], "POST");
    // A space becomes %20, not +. The & and = inside a value become %26 and %3D, so they can't be
    // taken for separators.
    EXPECT_EQ(echo["body"], "name=Ann%20Lee&pair=1%262%3D3");
    EXPECT_EQ(echo["params"]["pair"], "1&2=3");
    EXPECT_EQ(HeaderOf(echo, "Content-Type"), "application/x-www-form-urlencoded");

    HttpRequest empty = Get("/echo");
    empty.method = HttpMethod::Post;
    echo = Echoed(Exchange(empty));
    EXPECT_EQ(echo["body"], "");
    // Some servers refuse a POST that states no length, so even an empty one must say 0.
    EXPECT_EQ(HeaderOf(echo, "Content-Length"), "0");
}

TEST_F(HttpClientTest, JsonBodyGoesWithTheGivenHeadersAndNoExpect) {
    for (HttpMethod method : {HttpMethod::Post, HttpMethod::Put}) {
        HttpRequest request = Get("/echo");
        request.method = method;
        request.body = R"({"refreshToken":"abc"})";
        request.headers = {{"Accept", "application/json"},
                           {"authorization", "Bearer Token: xyz"},
                           {"User-Agent", "tessel-test"}};
        HttpResponse reply = Exchange(request);
        Json echo = Echoed(reply);
        EXPECT_EQ(echo["method"], method == HttpMethod::Post ? "POST" : "PUT");
        EXPECT_EQ(echo["body"], request.body);
        // The request sets no Content-Type: JSON is what a plain `body` gets by default.
        EXPECT_EQ(HeaderOf(echo, "Content-Type"), "application/json");
        EXPECT_EQ(HeaderOf(echo, "Accept"), "application/json");
        EXPECT_EQ(HeaderOf(echo, "authorization"), "Bearer Token: xyz");
        EXPECT_EQ(HeaderOf(echo, "User-Agent"), "tessel-test");
        // curl can add an Expect header to a request with a body and then hold the body back until
        // the server agrees, which costs time when the server doesn't answer it.
        EXPECT_EQ(HeaderOf(echo, "Expect"), "<absent>");
        EXPECT_EQ(reply.Header("x-reply"), "echo");  // reply headers, any case
        EXPECT_EQ(reply.statusCode, 200);
    }
}

TEST_F(HttpClientTest, ErrorStatusesAreHttpErrorsWithTheirCode) {
    struct Case {
        int code;
        const char* error;
    };
    for (Case c :
         {Case{404, "HTTP/1.1 404 Not Found"}, Case{500, "HTTP/1.1 500 Internal Server Error"},
          Case{401, "HTTP/1.1 401 Unauthorized"}}) {
        // An error status doesn't discard the reply: the code and body stay readable, and the
        // status line becomes the error text.
        HttpResponse reply = Exchange(Get("/status/" + std::to_string(c.code)));
        EXPECT_EQ(reply.result, HttpResult::HttpError) << c.code;
        EXPECT_EQ(reply.statusCode, c.code);
        EXPECT_EQ(reply.error, c.error);
        EXPECT_EQ(reply.body, "status body");
    }
    EXPECT_EQ(Exchange(Get("/status/204")).result, HttpResult::Success);
}

TEST_F(HttpClientTest, NoServerGivesAConnectionErrorAndLogsNoSecret) {
    LogCapture log;
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/login";
    // The same word goes into the query, a header and the body, so a single count over the log
    // covers all three. The log may still name the method and host.
    request.query = {{"code", "secret-query-value"}};
    request.headers = {{"authorization", "Bearer Token: secret-header-value"}};
    request.body = "secret-body-value";
    HttpResponse reply = Exchange(request);
    EXPECT_EQ(reply.result, HttpResult::ConnectionError);
    EXPECT_EQ(reply.statusCode, 0);
    EXPECT_FALSE(reply.error.empty());
    EXPECT_EQ(log.Count("HTTP POST http://127.0.0.1:"), 1);
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(HttpClientTest, RepliesThatCannotBeTakenInAreDataProcessingErrors) {
    struct Case {
        const char* path;
        size_t cap;
    };
    // A chunked reply doesn't announce its length, so the cap must also hold while data comes in.
    // The gzip case has a cap of 8 MiB, so its size isn't what makes it fail. No partial body is
    // handed over in any of the three.
    for (Case c : {Case{"/big", 1000}, Case{"/big-chunked", 1000}, Case{"/bad-gzip", 8u << 20}}) {
        HttpRequest request = Get(c.path);
        request.maxBodyBytes = c.cap;
        HttpResponse reply = Exchange(request);
        EXPECT_EQ(reply.result, HttpResult::DataProcessingError) << c.path;
        EXPECT_FALSE(reply.error.empty()) << c.path;
        EXPECT_TRUE(reply.body.empty()) << c.path;
    }
    HttpRequest fits = Get("/big");
    // The cap is inclusive: a body of exactly 5000 bytes passes.
    fits.maxBodyBytes = 5000;
    EXPECT_EQ(Exchange(fits).body.size(), 5000u);
}

TEST_F(HttpClientTest, AMalformedHeaderIsNeverSent) {
    HttpRequest request = Get("/echo");
    // The line break would end this header and start a second one named Injected.
    request.headers = {{"X-Note", "line\r\nInjected: yes"}};
    bool called = false;
    HttpResponse reply;
    // Send is called directly to look at the moment before the first frame. Even an error found
    // early waits for a frame, so callers needn't expect their callback to run inside Send.
    client_.Send(request, [&](const HttpResponse& r) {
        called = true;
        reply = r;
    });
    EXPECT_FALSE(called);  // never during Send
    test_.Frame();
    ASSERT_TRUE(called);
    EXPECT_EQ(reply.result, HttpResult::DataProcessingError);
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToTheLimit) {
    HttpResponse reply = Exchange(Get("/hop/4"));  // five redirects
    EXPECT_EQ(Echoed(reply)["target"], "/echo");

    // One hop more makes six redirects, which is over the limit and is reported like a failed
    // connection, not as an HTTP status.
    HttpResponse tooMany = Exchange(Get("/hop/5"));
    EXPECT_EQ(tooMany.result, HttpResult::ConnectionError);

    HttpRequest unfollowed = Get("/hop/0");
    // Left unfollowed, the 302 is itself the reply. It counts as an HttpError, and the caller can
    // read the target from its Location header.
    unfollowed.followRedirects = false;
    HttpResponse redirect = Exchange(unfollowed);
    EXPECT_EQ(redirect.result, HttpResult::HttpError);
    EXPECT_EQ(redirect.statusCode, 302);
    EXPECT_EQ(redirect.Header("Location"), "/echo");
}

TEST_F(HttpClientTest, HttpsIsVerifiedAgainstTheExtraCaFile) {
    HttpRequest request;
    request.url = https_.Url("/echo");
    HttpResponse untrusted = Exchange(request);
    EXPECT_EQ(untrusted.result, HttpResult::ConnectionError);
    EXPECT_NE(untrusted.error.find("certificate"), std::string::npos) << untrusted.error;

    // The setting is shared by the whole process, so it is removed right after the exchange. Left
    // in place, it could make the SetCaFile check below pass for the wrong reason.
    Settings::Global().Set("ca-file", Certificate().certFile.string());
    HttpResponse bySetting = Exchange(request);
    Settings::Global().Unset("ca-file");
    EXPECT_EQ(Echoed(bySetting)["method"], "GET");

    client_.SetCaFile(Certificate().certFile);
    EXPECT_EQ(Exchange(request).result, HttpResult::Success);

    // The certificate names localhost and 127.0.0.1; any other name for the host is refused.
    HttpRequest otherName;
    otherName.url = "https://127.0.0.2:" + std::to_string(https_.port()) + "/echo";
    EXPECT_EQ(Exchange(otherName).result, HttpResult::ConnectionError);
}

TEST_F(HttpClientTest, AStalledReplyTimesOut) {
    HttpRequest request = Get("/stall");
    request.totalTimeout = 0.3;
    HttpResponse reply = Exchange(request);
    // A timeout has no result kind of its own; the error text tells it from other connection
    // errors.
    EXPECT_EQ(reply.result, HttpResult::ConnectionError);
    EXPECT_NE(reply.error.find("timed out"), std::string::npos) << reply.error;
}

TEST_F(HttpClientTest, NoCallbackOnceTheOwnerIsGoneOrTheRequestCancelled) {
    GameObject& owner = GameObject::Create("screen");
    HttpRequest owned = Get("/stall");
    owned.owner = Ref<Object>(owner);
    int calls = 0;
    HttpHandle ownedHandle = client_.Send(owned, [&](const HttpResponse&) { ++calls; });
    HttpHandle cancelled = client_.Send(Get("/echo"), [&](const HttpResponse&) { ++calls; });
    // The amounts tell the callbacks apart: the first two would add 1 each and this one adds 10,
    // so a total of 10 means that it alone ran.
    HttpHandle replied = client_.Send(Get("/echo"), [&](const HttpResponse&) { calls += 10; });
    cancelled.Cancel();
    // Cancelling takes effect at once, with no frame in between.
    EXPECT_TRUE(cancelled.IsDone());
    owner.Destroy();
    // The owned request must become done as well, though its callback is dropped with the owner.
    ASSERT_TRUE(RunUntil([&] { return ownedHandle.IsDone() && replied.IsDone(); }));
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(client_.pendingCount(), 0);
}

// The counterpart to the test above: having an owner doesn't hold back the reply by itself.
TEST_F(HttpClientTest, AnOwnedReplyStillArrivesWhileTheOwnerLives) {
    GameObject& owner = GameObject::Create("screen");
    HttpRequest request = Get("/echo");
    request.owner = Ref<Object>(owner);
    EXPECT_EQ(Exchange(request).result, HttpResult::Success);
}

// Servers close idle kept-alive connections (often after a few seconds). curl can take such a
// TLS connection for alive and send on it; the request then goes again on a fresh connection
// instead of failing with "Send failure".
TEST_F(HttpClientTest, RequestsAfterTheServerClosedIdleConnectionsStillGo) {
    auto request = [&](const std::string& path, HttpMethod method) {
        HttpRequest r;
        r.url = https_.Url(path);
        r.method = method;
        return r;
    };
    client_.SetCaFile(Certificate().certFile);
    // Several connections in the client's cache, more than curl retries on its own.
    int replies = 0;
    // All eight are started before any reply is awaited; sent one after another, they could share
    // a single connection.
    for (int i = 0; i < 8; ++i)
        client_.Send(request("/echo", HttpMethod::Get), [&](const HttpResponse&) { ++replies; });
    ASSERT_TRUE(RunUntil([&] { return replies == 8; }));

    // The second server must take the same port, or the client's cached connections wouldn't match
    // its address and the test would prove nothing.
    const int port = https_.port();
    https_.Stop();  // every cached connection is now closed by the server
    LoopbackServer again(&Certificate());
    // The text differs from the first server's echo, so the body shows which server replied.
    again.routes().Post("/echo", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("again", "text/plain");
    });
    again.Start(port);
    auto post = request("/echo", HttpMethod::Post);
    post.body = "{}";
    const HttpResponse reply = Exchange(post);
    EXPECT_EQ(reply.result, HttpResult::Success) << reply.error;
    EXPECT_EQ(reply.body, "again");
}

TEST_F(HttpClientTest, ARoutineAwaitsTheReply) {
    std::string method;
    // A coroutine lambda reaches its captures through the lambda object, so `routine` has to stay
    // alive until the coroutine is finished. Calling a temporary lambda here would leave the
    // captures dangling after the first suspension.
    auto routine = [&]() -> Routine {
        HttpRequest request = Get("/echo");
        request.method = HttpMethod::Put;
        HttpResponse reply = co_await client_.Fetch(request);
        method = Json::parse(reply.body)["method"];
    };
    StartTask(routine());
    // `method` also serves as the sign that the routine is done: it stays empty until the reply
    // has been parsed.
    ASSERT_TRUE(RunUntil([&] { return !method.empty(); }));
    EXPECT_EQ(method, "PUT");
}

}  // namespace
}  // namespace engine::test
