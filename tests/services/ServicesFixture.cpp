/*
 * This is the shared ground of the endpoint tests: it starts a real server for each test, connects
 * a client to it and turns replies into JSON or a status number. SetUp goes through Restart, which
 * a test can call again to swap the server, and the client is always made after the server is up,
 * because it needs the address and the certificate. The request helpers add the base path and
 * headers, and LoginDemo, Body and Status report a bad reply as a test failure and return a
 * fallback value instead of throwing.
 */
#include "ServicesFixture.h"

namespace services::testing {

ServerOptions ServicesTest::TestOptions() {
    ServerOptions options;
    options.startTime = TestStart();
    return options;
}

void ServicesTest::SetUp() {
    Restart(TestOptions());
}

void ServicesTest::TearDown() {
    client_.reset();
    server_.reset();
    // The path stays empty when no server of this test had a certificate, and then there is
    // nothing to delete.
    if (!certificate_.empty()) std::filesystem::remove(certificate_);
}

void ServicesTest::Restart(ServerOptions options) {
    // The old client goes first, as it is bound to the address of the server being replaced. The
    // old server is destroyed by the assignment below, before the new one starts.
    client_.reset();
    server_ = std::make_unique<Server>(std::move(options));
    // A failed assertion leaves only this method, and client_ is then still null.
    ASSERT_TRUE(server_->Start()) << server_->error();
    // The certificate text is empty over plain HTTP. After several restarts the same file is
    // written again, so TearDown has just one to remove.
    if (!server_->CertificatePem().empty()) {
        if (certificate_.empty()) certificate_ = TempPath("cert.pem");
        std::string error;
        ASSERT_TRUE(server_->WriteCertificate(certificate_, error)) << error;
    }
    client_ = MakeClient();
}

std::unique_ptr<httplib::Client> ServicesTest::MakeClient() const {
    std::string root = server_->RootUrl();
    root.pop_back();  // the client takes "scheme://host:port"
    auto client = std::make_unique<httplib::Client>(root);
    if (!server_->CertificatePem().empty()) {
        client->set_ca_cert_path(certificate_.string().c_str());
        client->enable_server_certificate_verification(true);
    }
    return client;
}

namespace {

httplib::Headers GameHeaders(const std::string& token) {
    // Without a token none of these headers is sent, so the request arrives as one from a
    // stranger.
    if (token.empty()) return {};
    return {{"Content-Type", "application/json"},
            {"Accept", "application/json"},
            {"authorization", "Bearer Token: " + token}};
}

}  // namespace

// Paths are given without a leading slash: "farm-status" becomes "/api/farm-status".
httplib::Result ServicesTest::Get(const std::string& path, const std::string& token) {
    return client_->Get("/api/" + path, GameHeaders(token));
}

httplib::Result ServicesTest::PostJson(const std::string& path, const std::string& body,
                                       const std::string& token) {
    return client_->Post("/api/" + path, GameHeaders(token), body, "application/json");
}

httplib::Result ServicesTest::Refresh(const std::string& refreshToken, const std::string& agent) {
    const httplib::Headers headers = {{"Accept", "application/json"}, {"User-Agent", agent}};
    const std::string body = nlohmann::json{{"refreshToken", refreshToken}}.dump();
    return client_->Post("/api/get-token-from-rt", headers, body, "application/json");
}

std::string ServicesTest::LoginDemo() {
    const auto body = Body(Refresh(kDemoRefreshToken));
    // A missing status reads as -1 and so counts as a failed login.
    if (!body.is_object() || body.value("status", -1) != 0) {
        ADD_FAILURE() << "demo login failed: " << body.dump();
        return {};
    }
    return body["data"]["token"].get<std::string>();
}

nlohmann::json ServicesTest::Body(const httplib::Result& result) {
    // This tests only whether a reply arrived; one with HTTP status 503 passes and is judged by
    // its body.
    if (!result) {
        ADD_FAILURE() << "request failed: " << httplib::to_string(result.error());
        return nullptr;
    }
    // With exceptions switched off, bad text gives a discarded value, which is checked next.
    auto json = nlohmann::json::parse(result->body, nullptr, false);
    if (json.is_discarded()) {
        ADD_FAILURE() << "reply is not JSON: " << result->body;
        return nullptr;
    }
    return json;
}

int ServicesTest::Status(const httplib::Result& result) {
    const auto body = Body(result);
    // A failed request arrives here as null, which is not an object, so it is caught before the
    // fields are read and ends as -1.
    if (!body.is_object() || !body.contains("status") || !body["status"].is_number_integer()) {
        ADD_FAILURE() << "no integer status in " << body.dump();
        return -1;
    }
    return body["status"].get<int>();
}

}  // namespace services::testing
