#pragma once
// The engine's HTTP client: libcurl's multi interface, driven once per frame on the main thread
// (AfterUpdate), never blocking the frame.
//
//   auto& http = engine.service<HttpClient>();
//   HttpRequest request;
//   request.url = "https://127.0.0.1:8443/farm-status";
//   request.headers = {{"Accept", "application/json"}};
//   request.owner = Ref<Object>(this);         // dropped if this component dies first
//   http.Send(std::move(request), [](const HttpResponse& reply) { ... });
//
// Callbacks run on the main thread inside the frame hook, never during Send, one at a time
// (an exception escaping one is logged). TLS is always verified, peer and host name; the
// "ca-file" setting (or SetCaFile) names an extra PEM bundle to trust, e.g. the stand-in's
// certificate. Bodies and headers are never logged; a failed request logs one warning with its
// method and address without the query.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/HttpAwaiter.h"
#include "engine/net/HttpHandle.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/render/Image.h"

namespace engine {

class HttpClient final : public EngineService {
public:
    using Callback = std::function<void(const HttpResponse& reply)>;
    // Either a picture, or nullopt with the reason.
    using ImageCallback =
        std::function<void(std::optional<Image> picture, const std::string& error)>;

    explicit HttpClient(Engine& engine);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request; the reply comes in a later frame. A request that cannot be sent at all
    // (a malformed header) fails as a data-processing error, also in a later frame.
    HttpHandle Send(HttpRequest request, Callback done);

    // Fetches a PNG or JPEG and decodes it (the caller's renderer turns it into a texture).
    HttpHandle DownloadImage(HttpRequest request, ImageCallback done);
    HttpHandle DownloadImage(const std::string& url, ImageCallback done);

    // For routines: `HttpResponse reply = co_await http.Fetch(request);`. The routine resumes
    // the frame after the reply; the request is cancelled if the routine dies while waiting. When
    // the request's owner goes first, the reply is a ConnectionError "Request cancelled".
    HttpAwaiter Fetch(HttpRequest request) { return HttpAwaiter(*this, std::move(request)); }

    // An extra CA bundle (PEM) for every later request; overrides the "ca-file" setting.
    // Empty: back to the setting.
    void SetCaFile(std::filesystem::path file) { caFile_ = std::move(file); }
    // The bundle the next request trusts beside the system's, or empty.
    std::string EffectiveCaFile() const;

    // Requests sent and not yet done.
    int pendingCount() const { return static_cast<int>(active_.size() + unsent_.size()); }

    // Blocks up to `maxMilliseconds` until a transfer has something to do (at once when none is
    // pending). The frame loop never calls it; it is for loops with nothing else to do between
    // frames (tests, a headless run) so that they need not spin.
    void WaitForActivity(int maxMilliseconds);

    // One step of every transfer and the callbacks of those that ended (the frame hook).
    void Poll();

private:
    friend class HttpHandle;
    void Cancel(net_detail::HttpTransfer& transfer);
    void Deliver(const std::shared_ptr<net_detail::HttpTransfer>& transfer);
    void Detach(net_detail::HttpTransfer& transfer);

    Engine& engine_;
    void* multi_ = nullptr;
    std::filesystem::path caFile_;
    std::vector<std::shared_ptr<net_detail::HttpTransfer>> active_;
    std::vector<std::shared_ptr<net_detail::HttpTransfer>> unsent_;
    int hookId_ = 0;
};

}  // namespace engine
