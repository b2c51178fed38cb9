#pragma once
// What to send: a plain settings struct with the defaults every request of the game uses.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

enum class HttpMethod { Get, Post, Put };

// How query pairs join the URL.
enum class QueryEncoding {
    // Keys and values percent-encoded; RFC 3986 unreserved characters and "," stay as they are,
    // so a value can never add or break parameters.
    Escaped,
    // Keys and values joined as given ("k=v&k2=v2"): for backends whose contract is the
    // unescaped text. Only bytes no URL may hold (space, control characters, non-ASCII) are
    // percent-encoded; a value holding "&", "=" or "#" changes what the server reads.
    Raw,
};

using HttpPairs = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // The full address, http or https; may already carry a query (pairs are appended with "&").
    std::string url;
    // Appended to the URL in this order.
    HttpPairs query;
    QueryEncoding queryEncoding = QueryEncoding::Escaped;
    // A form body (application/x-www-form-urlencoded, always escaped), used when `body` is empty.
    // A POST with neither form nor body goes out with an empty body.
    HttpPairs form;
    // A raw body, sent as is with `contentType` (unless `headers` name a Content-Type).
    std::string body;
    std::string contentType = "application/json";
    // Sent in this order; an empty value sends the header with no value. Names and values may not
    // hold line breaks (the request then fails without being sent). curl adds Host,
    // Accept-Encoding, Content-Length, and "Accept: */*" unless an Accept is given here.
    HttpPairs headers;
    // Seconds; zero or less means no limit.
    double connectTimeout = 15;
    double totalTimeout = 30;
    bool followRedirects = true;
    int maxRedirects = 5;
    // A reply body above this many bytes (after decompression) fails as a data-processing error.
    size_t maxBodyBytes = 8u << 20;
    // When set, the reply is dropped (no callback) once this object is gone; the transfer is
    // abandoned at the next frame.
    std::optional<Ref<Object>> owner;
};

}  // namespace engine
