#pragma once
// Query strings and form bodies.
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"

namespace engine {

// Percent-encodes every byte but RFC 3986's unreserved characters (A-Z a-z 0-9 - . _ ~) and ",".
std::string PercentEncode(std::string_view text);

// `url` with the pairs appended as a query ("?" or, when the URL has one, "&"), before any
// "#fragment". No pairs: `url` unchanged. A pair with an empty key is skipped.
std::string AppendQuery(std::string_view url, const HttpPairs& query, QueryEncoding encoding);

// An application/x-www-form-urlencoded body ("a=1&b=x%20y"), always escaped.
std::string FormEncode(const HttpPairs& form);

}  // namespace engine
