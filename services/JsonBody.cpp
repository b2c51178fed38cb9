/*
 * Turns request bodies and the ids in them into checked values, reporting bad input through return
 * values instead of exceptions. ReadJsonBody comes first: the id readers look members up in the
 * object it has accepted.
 */
#include "services/JsonBody.h"

#include <charconv>
#include <limits>

#include "services/StatusCodes.h"

namespace services {

Reply BadRequest(const std::string& why) {
    return Envelope(status::kBadRequest, {{"message", why}});
}

std::optional<Reply> ReadJsonBody(const ApiRequest& request, nlohmann::json& body) {
    // With exceptions turned off, a syntax error gives a "discarded" value, which the next line
    // tests.
    body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded()) return BadRequest("body is not JSON");
    if (!body.is_object()) return BadRequest("body must be a JSON object");
    return std::nullopt;
}

bool ReadIdNumber(const nlohmann::json& body, const char* key, std::int64_t& out) {
    const auto member = body.find(key);
    if (member == body.end() || !member->is_number_integer()) return false;
    // Values above 2^63-1 fit only the unsigned form and would come out negative if read as int64
    // directly.
    if (member->is_number_unsigned()) {
        const auto value = member->get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<std::int64_t>::max())) return false;
        out = std::int64_t(value);
        return true;
    }
    out = member->get<std::int64_t>();
    // A negative id has already been stored in the output here, so callers must not use it after
    // false.
    return out >= 0;
}

bool ReadIdText(const nlohmann::json& body, const char* key, std::int64_t& out) {
    const auto member = body.find(key);
    if (member == body.end() || !member->is_string()) return false;
    const auto& text = member->get_ref<const std::string&>();
    // from_chars accepts a minus sign by itself, so without this check "-0" would pass as id 0.
    if (text.empty() || text.front() == '-' || text.front() == '+') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both tests are needed: "12a" converts to 12 without an error but stops before the end, while
    // too many digits set the error.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace services
