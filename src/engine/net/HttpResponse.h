#pragma once
// What came back from a request.
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"

namespace engine {

enum class HttpResult {
    Success,              // the server answered with a 2xx status
    HttpError,            // the server answered with another status (see statusCode)
    ConnectionError,      // no answer: refused, unreachable, TLS failure, time-out, bad address
    DataProcessingError,  // an answer that could not be taken in: too large, badly encoded
};

const char* ToString(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    // The final status (after redirects); 0 when the server never answered.
    long statusCode = 0;
    // Empty on success; else a short reason ("HTTP/1.1 404 Not Found", curl's message...).
    std::string error;
    std::string body;
    // The final reply's headers, in the order received.
    HttpPairs headers;

    bool ok() const { return result == HttpResult::Success; }
    // The first header of that name (any case), or empty.
    std::string Header(std::string_view name) const;
};

}  // namespace engine
