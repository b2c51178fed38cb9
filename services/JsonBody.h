#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "services/ApiRequest.h"
#include "services/Reply.h"

namespace services {

// The refusal of a malformed request, with what is wrong with it.
Reply BadRequest(const std::string& why);

// The JSON object body of an action, or the refusal naming what is wrong with it.
std::optional<Reply> ReadJsonBody(const ApiRequest& request, nlohmann::json& body);

// An id member sent as a JSON integer, read with all its digits; false when it is missing, not a
// whole number or outside 0..2^63-1.
bool ReadIdNumber(const nlohmann::json& body, const char* key, std::int64_t& out);
// The same for an id sent as the text of its decimal digits.
bool ReadIdText(const nlohmann::json& body, const char* key, std::int64_t& out);

}  // namespace services
