#pragma once
// One request on its way through curl: the easy handle, what it sends and what came back.
// Internal to the HTTP client.
#include <curl/curl.h>

#include <functional>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {
class HttpClient;
}

namespace engine::net_detail {

struct HttpTransfer {
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Makes the easy handle. False, with the reason in `setupError`, when the request cannot go.
    bool Prepare(const std::string& caFile);
    // True when a failed send should go once more on a new connection: curl may take a kept-alive
    // TLS connection the server has closed for alive, and gives up after a few such. Nothing
    // reached the server then, so sending again is safe. Resets what the attempt gathered.
    bool RetryOnFreshConnection(CURLcode code);
    // Fills `response` from curl's result.
    void Finish(CURLcode code);
    // Fills `response` for a request that was never sent.
    void FailUnsent();

    // The method and address without the query, for log lines (queries may carry private values).
    std::string Describe() const;
    bool OwnerGone() const { return request.owner && !request.owner->object(); }

    HttpRequest request;
    std::function<void(const HttpResponse&)> callback;
    HttpClient* client = nullptr;
    CURL* easy = nullptr;
    bool inMulti = false;
    // Delivered, cancelled or dropped: nothing more will happen.
    bool done = false;
    std::string setupError;
    HttpResponse response;

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);

    std::string url_;
    std::string postData_;
    curl_slist* headerList_ = nullptr;
    std::string statusLine_;
    bool bodyTooLarge_ = false;
    bool retriedFresh_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine::net_detail
