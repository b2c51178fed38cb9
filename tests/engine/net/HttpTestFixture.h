#pragma once
// An engine with its HTTP client, and an HTTP and an HTTPS server on loopback serving the routes
// the tests ask for. Requests are driven by stepping frames in a bounded loop.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/TestFolder.h"
#include "engine/core/TestEngine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/TestCertificate.h"

namespace engine::test {

class HttpTestFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static const TestCertificate& Certificate() { return *certificate_; }
    // The picture served as PNG at /picture.png.
    static const Image& Picture() { return *picture_; }

    HttpTestFixture();

    // Steps frames until `done` holds; false when it never did within `maxFrames`. Between frames
    // it waits on the sockets (bounded), so the loop does not spin.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
    // Sends and steps frames until the reply came; fails the test when it never does.
    HttpResponse Exchange(HttpRequest request);

    // The servers outlive the engine: its client closes its connections first.
    LoopbackServer http_;
    LoopbackServer https_{certificate_.get()};
    TestEngine test_;
    HttpClient& client_ = test_.engine().service<HttpClient>();

private:
    static std::unique_ptr<TestFolder> folder_;
    static std::unique_ptr<TestCertificate> certificate_;
    static std::unique_ptr<Image> picture_;
    static std::string pictureBytes_;
};

}  // namespace engine::test
