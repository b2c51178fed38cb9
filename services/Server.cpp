#include "services/Server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <csignal>
#include <cstring>

#include "services/ConnectionDrop.h"
#include "services/ControlEndpoints.h"
#include "services/Loopback.h"
#include "services/SeedData.h"
#include "services/ServiceLog.h"

namespace services {

namespace {

constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
// Workers of the server: more than the connections a game and its tests keep open at once.
constexpr std::size_t kWorkerThreads = 64;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Headers the HTTP library adds to each request for its own use.
bool IsLibraryHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
           name == "LOCAL_PORT";
}

ApiRequest ToApiRequest(const httplib::Request& request, std::string path) {
    ApiRequest api;
    api.method = request.method;
    api.path = std::move(path);
    if (const auto mark = request.target.find('?'); mark != std::string::npos) {
        api.query = request.target.substr(mark + 1);
    }
    for (const auto& [name, value] : request.headers) {
        if (!IsLibraryHeader(name)) api.headers.emplace_back(name, value);
    }
    api.body = request.body;
    return api;
}

// The target's path as sent: the HTTP library's own path is already decoded, which would split an
// escaped "/" inside a farm id into two segments.
std::string RawPath(const httplib::Request& request) {
    return request.target.substr(0, request.target.find('?'));
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    return TESSEL_SERVICES_DATA_DIR;
}

Server::Server(ServerOptions options) : options_(std::move(options)) {}

Server::~Server() {
    Stop();
}

std::string Server::RootUrl() const {
    return std::string(options_.https ? "https" : "http") + "://" + kBindAddress + ":" +
           std::to_string(port_) + "/";
}

std::string Server::ApiUrl() const {
    return RootUrl() + options_.basePath.substr(1);
}

bool Server::WriteCertificate(const std::filesystem::path& path, std::string& error) const {
    if (!options_.https) {
        error = "plain HTTP has no certificate";
        return false;
    }
    return certificate_.WritePem(path, error);
}

bool Server::Start() {
    if (http_) {
        error_ = "already started";
        return false;
    }
    const auto& base = options_.basePath;
    if (base.empty() || base.front() != '/' || base.back() != '/' ||
        StartsWith(base, kControlPath)) {
        error_ =
            "the base path must start and end with \"/\" and not be " + std::string(kControlPath);
        return false;
    }
    // A client that goes away mid-reply must not take the whole process with it.
    std::signal(SIGPIPE, SIG_IGN);

    if (options_.startTime) clock_.Set(*options_.startTime);
    auto seed = LoadSeedWorld(options_.dataFolder, clock_.Now());
    if (!seed.ok) {
        error_ = seed.error;
        return false;
    }
    if (!chain_.Load(options_.dataFolder / "chain.json", error_)) return false;
    if (!routeConfig_.Load(options_.dataFolder, error_)) return false;
    if (options_.https) {
        if (!certificate_.Make(error_)) return false;
        http_ =
            std::make_unique<httplib::SSLServer>(certificate_.certificate(), certificate_.key());
    } else {
        http_ = std::make_unique<httplib::Server>();
    }
    if (!http_->is_valid()) {
        error_ = "the HTTP server could not be set up";
        return false;
    }

    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    };
    http_->Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve);
    http_->Delete(".*", serve).Options(".*", serve);
    http_->set_payload_max_length(kMaxBodyBytes);
    // A client keeps idle connections open for reuse, and each holds a worker until its
    // keep-alive ends; with the library's small default pool a burst of new connections (a
    // page of pictures and its requests) would wait seconds for a free worker.
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // The library's default also sets SO_REUSEPORT, which would let a second server share a busy
    // port and take half its requests; a taken port must fail the start instead.
    http_->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http_->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            response.status = 500;
            response.set_content("internal error", "text/plain");
        });

    port_ = options_.port == 0
                ? http_->bind_to_any_port(kBindAddress)
                : (http_->bind_to_port(kBindAddress, options_.port) ? options_.port : -1);
    if (port_ <= 0) {
        error_ =
            std::string("cannot listen on ") + kBindAddress + ":" + std::to_string(options_.port);
        port_ = -1;
        return false;
    }
    // The records' picture addresses need the port, so the backend starts after the bind.
    options_.backend.pictureRoot = RootUrl();
    backend_ = std::make_unique<Backend>(std::move(seed.world), clock_, options_.backend);
    pictures_.Index(options_.dataFolder / "pictures");

    thread_ = std::thread([this] {
        http_->listen_after_bind();
        listenEnded_ = true;
    });
    // stop() only works once the accept loop runs; wait for it so an early Stop() cannot hang.
    while (!http_->is_running() && !listenEnded_)
        std::this_thread::yield();
    return true;
}

void Server::Stop() {
    controls_.Shutdown();
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
}

void Server::ResetAll() {
    // World and clock first: releasing the held replies lets them run against the reset state.
    if (backend_) backend_->RestoreSeed();
    if (options_.startTime) {
        clock_.Set(*options_.startTime);
    } else {
        clock_.FollowRealTime();
    }
    requests_.Clear();
    chain_.Reset();
    controls_.Reset();
    routeConfig_.Restore();
}

Reply Server::PictureReply(std::string_view relative) {
    auto png = pictures_.Png(relative);
    if (!png) return PlainReply(404, "no such picture");
    Reply reply;
    reply.contentType = "image/png";
    reply.body = std::move(*png);
    return reply;
}

Reply Server::ServeBackend(ApiRequest request) {
    requests_.Add(request);
    const std::string pattern = backend_->PatternFor(request.method, request.path);
    controls_.WaitBeforeAnswer(request.path, pattern);
    if (auto fault = controls_.FaultReply(request.path, pattern)) return *fault;
    return backend_->Handle(std::move(request));
}

void Server::Serve(const httplib::Request& request, httplib::Response& response) {
    const std::string& path = request.path;
    Reply reply;
    std::string logged;
    if (StartsWith(path, kControlPath)) {
        // Bound to loopback only, so this never fails in practice; it stays as a second lock.
        reply = IsLoopbackAddress(request.remote_addr)
                    ? HandleControlRequest(
                          *this, ToApiRequest(request, path.substr(std::strlen(kControlPath))))
                    : PlainReply(403, "control requests are taken from this machine only");
    } else if (auto webApp =
                   routeConfig_.Serve(ToApiRequest(request, path), controls_, requests_)) {
        reply = std::move(*webApp);
    } else if (const std::string raw = RawPath(request); StartsWith(raw, options_.basePath)) {
        logged = raw.substr(options_.basePath.size());
        reply = ServeBackend(ToApiRequest(request, logged));
    } else if (path == ChainNode::kPath) {
        reply = chain_.Handle(request.method, request.body);
    } else if (StartsWith(path, PictureStore::kPath) && request.method == "GET") {
        reply = PictureReply(path.substr(std::strlen(PictureStore::kPath)));
    } else {
        reply = PlainReply(404, "not found");
    }

    if (options_.accessLog && !logged.empty()) {
        LogLine(request.method + " " + logged + " -> " +
                (reply.dropConnection ? std::string("dropped") : std::to_string(reply.httpStatus)));
    }
    if (reply.dropConnection) {
        const bool shut = request.ssl != nullptr
                              ? ShutDownSocket(SSL_get_fd(request.ssl))
                              : ShutDownConnection(request.local_port, request.remote_port);
        if (!shut) {
            // The socket was not found: end the reply after its headers, which still fails it.
            response.set_content_provider(
                1, "application/json",
                [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        }
        return;
    }
    response.status = reply.httpStatus;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    response.set_content(reply.body, reply.contentType);
}

}  // namespace services
