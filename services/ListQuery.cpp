/*
 * Reads the paging and filter numbers of a list request. Each known key is parsed as it comes, and
 * the page limits are checked once after the loop, so they cover values given and defaults alike.
 */
#include "services/ListQuery.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "services/JsonBody.h"

namespace services {

// from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail, while "-5" is read as
// a number.
bool ReadWholeNumber(std::string_view text, int& out) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<Reply> ReadListQuery(const ApiRequest& request, ListQuery& query,
                                   std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : request.QueryPairs()) {
        // Skipped before parsing, so an unknown key may hold any text without causing a refusal.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
        int number = 0;
        if (!ReadWholeNumber(value, number))
            return BadRequest("\"" + key + "\" must be a whole number");
        // If a key comes up twice, the later value replaces the earlier one.
        if (key == "offset") query.offset = number;
        if (key == "limit") query.limit = number;
        if (key == "type") query.type = number;
        if (key == "status") query.status = number;
    }
    if (query.offset < 0) return BadRequest("\"offset\" must be 0 or more");
    // With the maximum of 100, limits 1 and 100 pass while 0 and 101 are refused.
    if (query.limit < 1 || query.limit > ListQuery::kMaxLimit)
        return BadRequest("\"limit\" must be 1 to " + std::to_string(ListQuery::kMaxLimit));
    return std::nullopt;
}

}  // namespace services
