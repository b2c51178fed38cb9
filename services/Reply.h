#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

// What the services answer to one request, before it goes on the wire.
struct Reply {
    int httpStatus = 200;
    std::string contentType = "application/json";
    std::string body;
    bool dropConnection = false;  // close the connection without answering at all
    std::vector<std::pair<std::string, std::string>> headers;  // e.g. a redirect's "Location"
};

// {"status": status, "data": data}: the backend answers every request this way, errors included,
// with HTTP 200.
Reply Envelope(int status, const nlohmann::json& data = nullptr);
// A plain-text answer with this HTTP status (errors outside the envelope).
Reply PlainReply(int httpStatus, std::string text);
// The same with "total" for paged lists.
Reply PagedEnvelope(int status, const nlohmann::json& data, int total);

// Compact JSON; texts that are not UTF-8 are repaired instead of failing the reply.
std::string DumpJson(const nlohmann::json& value);

}  // namespace services
