/*
 * Gives the network tests an engine client and two loopback servers, one HTTP and one HTTPS, that
 * answer the same routes. The folder, certificate and picture are static and made once per suite,
 * because https_ takes the certificate and the picture route refers to pictureBytes_ as soon as a
 * fixture is constructed. Handlers run on the servers' own threads, while the test thread steps
 * frames in RunUntil to move a request along. Exchange builds on that loop to make one request
 * look like a blocking call.
 */
#include "engine/net/HttpTestFixture.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine::test {

std::unique_ptr<TestFolder> HttpTestFixture::folder_;
std::unique_ptr<TestCertificate> HttpTestFixture::certificate_;
std::unique_ptr<Image> HttpTestFixture::picture_;
std::string HttpTestFixture::pictureBytes_;

namespace {

// The request as the server read it, as JSON: method, path, raw target, body, headers in order.
void Echo(const httplib::Request& req, httplib::Response& res) {
    nlohmann::ordered_json headers = nlohmann::ordered_json::array();
    // An array of pairs keeps a header that was sent twice, which an object keyed by name would
    // merge.
    for (const auto& [name, value] : req.headers)
        headers.push_back({name, value});
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Assigning by name means a repeated parameter keeps only its last value here; the raw target
    // still shows them all.
    for (const auto& [name, value] : req.params)
        params[name] = value;
    nlohmann::ordered_json echo = {{"method", req.method},
                                   {"target", req.target},
                                   {"body", req.body},
                                   {"params", params},
                                   {"headers", headers}};
    res.set_header("X-Reply", "echo");
    res.set_content(echo.dump(), "application/json");
}

void AddRoutes(LoopbackServer& server, const std::string& picture) {
    auto& r = server.routes();
    // The picture is captured by reference, so the string must outlive the server; pictureBytes_
    // is static and does.
    r.Get("/picture.png", [&picture](const httplib::Request&, httplib::Response& res) {
        res.set_content(picture, "image/png");
    });
    r.Get("/echo", Echo);
    r.Post("/echo", Echo);
    r.Put("/echo", Echo);
    r.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("status body", "text/plain");
    });
    r.Get("/hop/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
        int left = std::stoi(req.matches[1]);
        // Counts down one redirect at a time: /hop/2 goes to /hop/1, /hop/0 and then /echo, so n
        // costs n + 1 redirects.
        res.set_redirect(left > 0 ? "/hop/" + std::to_string(left - 1) : "/echo");
    });
    r.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(5000, 'x'), "application/octet-stream");
    });
    r.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream",
                                         [](size_t offset, httplib::DataSink& sink) {
                                             // Ten chunks of 500 bytes go out at offsets 0 to
                                             // 4500, and the call at 5000 ends the body. The size
                                             // is never announced up front, unlike in /big.
                                             if (offset >= 5000) {
                                                 sink.done();
                                             } else {
                                                 std::string chunk(500, 'y');
                                                 sink.write(chunk.data(), chunk.size());
                                             }
                                             return true;
                                         });
    });
    r.Get("/bad-gzip", [](const httplib::Request&, httplib::Response& res) {
        // The header promises gzip but the body is plain text, so decoding it has to fail.
        res.set_header("Content-Encoding", "gzip");
        res.set_content("this is not gzip at all", "application/octet-stream");
    });
    r.Get("/stall", [&server](const httplib::Request&, httplib::Response& res) {
        // Blocks this handler's thread until the server's Stop() releases it.
        server.Stall();
        res.set_content("too late", "text/plain");
    });
}

}  // namespace

void HttpTestFixture::SetUpTestSuite() {
    // The folder comes first because the certificate and the picture are both written into it.
    folder_ = std::make_unique<TestFolder>();
    certificate_ = std::make_unique<TestCertificate>(MakeTestCertificate(folder_->path()));
    picture_ = std::make_unique<Image>(6, 4);
    for (int y = 0; y < 4; ++y) {
        // Red grows with x up to 200 and green with y up to 180, so no value overflows a byte and
        // no two pixels are alike.
        for (int x = 0; x < 6; ++x)
            picture_->SetPixel(x, y, {uint8_t(x * 40), uint8_t(y * 60), 200, 255});
    }
    picture_->SavePng(folder_->path() / "picture.png");
    pictureBytes_ = ReadText(folder_->path() / "picture.png");
}

void HttpTestFixture::TearDownTestSuite() {
    certificate_.reset();
    picture_.reset();
    folder_.reset();
}

HttpTestFixture::HttpTestFixture() {
    // Members are already constructed here, so only the routes are left to add, and they must be
    // in place before Start() lets the server threads read them.
    AddRoutes(http_, pictureBytes_);
    AddRoutes(https_, pictureBytes_);
    http_.Start();
    https_.Start();
}

bool HttpTestFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        // Checking before the frame spends none on a condition that already holds; checking after
        // it skips a needless wait.
        if (done()) return true;
        test_.Frame();
        if (done()) return true;
        client_.WaitForActivity(20);
    }
    return done();
}

HttpResponse HttpTestFixture::Exchange(HttpRequest request) {
    std::optional<HttpResponse> reply;
    client_.Send(std::move(request), [&](const HttpResponse& r) { reply = r; });
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    // After a timeout the caller gets a default response and carries on.
    EXPECT_TRUE(RunUntil([&] { return reply.has_value(); })) << "no reply in time";
    return reply.value_or(HttpResponse{});
}

}  // namespace engine::test
