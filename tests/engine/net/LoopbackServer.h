#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port, in its own thread, for the tests' requests.
#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/TestCertificate.h"

namespace engine::test {

class LoopbackServer {
public:
    // With a certificate it speaks HTTPS, else plain HTTP.
    explicit LoopbackServer(const TestCertificate* tls = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& routes() { return *server_; }
    // Binds (to `port`, or any free one for 0) and serves; add the routes first.
    void Start(int port = 0);
    // Stops serving; its open connections are closed as an idle timeout closes them.
    void Stop();
    int port() const { return port_; }
    std::string Url(std::string_view path) const;

    // Called inside a handler: holds the reply until the server shuts down.
    void Stall();

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
};

// A loopback port with nobody listening on it.
int ClosedPort();

}  // namespace engine::test
