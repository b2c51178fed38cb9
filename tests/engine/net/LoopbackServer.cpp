/*
 * Runs an httplib server on a thread of its own and shuts it down in a fixed order. Start() binds
 * on the caller's thread, so the port is known before Url() is needed, and then waits for the
 * accept loop. Stop() frees handlers held in Stall() before it stops the server and joins, since a
 * held handler would keep the join waiting.
 */
#include "engine/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace engine::test {

LoopbackServer::LoopbackServer(const TestCertificate* tls) {
    if (tls) {
        server_ = std::make_unique<httplib::SSLServer>(tls->certFile.c_str(), tls->keyFile.c_str());
        scheme_ = "https";
    } else {
        server_ = std::make_unique<httplib::Server>();
        scheme_ = "http";
    }
    // An SSL server is invalid when its certificate or key could not be loaded.
    if (!server_->is_valid()) throw std::runtime_error("loopback server: invalid set-up");
    // In seconds: an idle kept-alive connection holds its worker, and so the shutdown, for about
    // this long at most.
    server_->set_keep_alive_timeout(1);
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Stop() {
    {
        // Setting the flag under the mutex keeps a handler that is just about to wait from missing
        // the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    // Lets Stop() run again from the destructor, or without a Start().
    if (thread_.joinable()) thread_.join();
}

void LoopbackServer::Start(int port) {
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                      : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) throw std::runtime_error("loopback server: cannot bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() does nothing before the accept loop runs, so wait for it; a server that never
    // comes up fails the test instead of hanging it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("loopback server: did not start");
        std::this_thread::yield();
    }
}

std::string LoopbackServer::Url(std::string_view path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::Stall() {
    std::unique_lock lock(mutex_);
    // The predicate ignores spurious wake-ups and lets a handler that arrives after Stop() pass
    // straight through.
    released_.wait(lock, [this] { return stopping_; });
}

int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname then reads back which.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("closed port: cannot bind");
    ::close(fd);  // bound but never listened on: connections are refused
    return ntohs(address.sin_port);
}

}  // namespace engine::test
