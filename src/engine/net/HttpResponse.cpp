/*
 * Names results for display and looks up reply headers by a linear search, first match first.
 */
#include "engine/net/HttpResponse.h"

#include <strings.h>

namespace engine {

const char* ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Success:
            return "Success";
        case HttpResult::HttpError:
            return "HttpError";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // Lengths must match first, as strncasecmp stops after name.size() characters: "ET" would
        // otherwise find "ETag".
        if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0)
            return value;
    }
    return {};
}

}  // namespace engine
