#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "services/Backend.h"
#include "services/ChainNode.h"
#include "services/PictureStore.h"
#include "services/RequestLog.h"
#include "services/RouteConfigEndpoints.h"
#include "services/SelfSignedCertificate.h"
#include "services/ServerClock.h"
#include "services/TestControls.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace services {

// The repository's services/data folder.
std::filesystem::path DefaultDataFolder();

struct ServerOptions {
    bool https = true;  // with a certificate made at start; plain HTTP otherwise
    int port = 0;       // 0: any free port
    std::filesystem::path dataFolder = DefaultDataFolder();
    std::string basePath = "/api/";  // starts and ends with "/"
    BackendOptions backend;
    std::optional<TimePoint> startTime;  // the clock stands here from the start (tests)
    bool accessLog = false;              // one stderr line per request: verb, path, HTTP status
};

// The stand-in services on 127.0.0.1 (never any other address): the backend under the base path and
// the test controls under "/__control/". Start it, talk to it over loopback, stop it (or let it go
// out of scope). One start per object.
class Server {
public:
    static constexpr const char* kBindAddress = "127.0.0.1";
    static constexpr const char* kControlPath = "/__control/";

    explicit Server(ServerOptions options = {});
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Loads the data, makes the certificate, binds and serves on its own threads. False with
    // error() set when any of it fails.
    bool Start();
    // Releases held replies, stops serving and waits for the serving thread.
    void Stop();
    const std::string& error() const { return error_; }

    int port() const { return port_; }
    // "https://127.0.0.1:<port>/" (or "http://...").
    std::string RootUrl() const;
    // The client's base address: RootUrl() followed by the base path, e.g. ".../api/".
    std::string ApiUrl() const;

    // The certificate as PEM; empty for plain HTTP.
    const std::string& CertificatePem() const { return certificate_.pem(); }
    bool WriteCertificate(const std::filesystem::path& path, std::string& error) const;

    // Valid after a successful Start().
    Backend& backend() { return *backend_; }
    TestControls& controls() { return controls_; }
    RequestLog& requests() { return requests_; }
    ServerClock& clock() { return clock_; }
    ChainNode& chain() { return chain_; }
    RouteConfigApp& routeConfig() { return routeConfig_; }

    // Back to the start: no faults, nothing held, an empty log, the seeded world, the start clock.
    void ResetAll();

private:
    void Serve(const httplib::Request& request, httplib::Response& response);
    Reply ServeBackend(ApiRequest request);
    Reply PictureReply(std::string_view relative);

    ServerOptions options_;
    std::string error_;
    ServerClock clock_;
    TestControls controls_;
    RequestLog requests_;
    PictureStore pictures_;
    ChainNode chain_;
    RouteConfigApp routeConfig_;
    SelfSignedCertificate certificate_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
    int port_ = -1;
};

}  // namespace services
