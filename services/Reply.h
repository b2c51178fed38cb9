#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace services {

// What the services answer to one request, before it goes on the wire.
struct Reply {
    int httpStatus = 200;
    std::string contentType = "application/json";
    std::string body;
    bool dropConnection = false;  // close the connection without answering at all
};

// {"status": status, "data": data}: the backend answers every request this way, errors included,
// with HTTP 200.
Reply Envelope(int status, const nlohmann::json& data = nullptr);
// The same with "total" for paged lists.
Reply PagedEnvelope(int status, const nlohmann::json& data, int total);

// Compact JSON; texts that are not UTF-8 are repaired instead of failing the reply.
std::string DumpJson(const nlohmann::json& value);

}  // namespace services
