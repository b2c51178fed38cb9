#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "services/ApiRequest.h"
#include "services/Reply.h"

namespace services {

// offset=<n>&limit=<n>[&type=<n>][&status=<n>] of the paged lists.
struct ListQuery {
    static constexpr int kMaxLimit = 100;

    int offset = 0;
    int limit = 10;
    std::optional<int> type;
    std::optional<int> status;  // only items of this status
};

// A whole decimal number filling all of `text`.
bool ReadWholeNumber(std::string_view text, int& out);

// Reads the keys an endpoint knows (the others are ignored); the refusal names a key that is not
// a whole number, or a page outside 0 and 1 to kMaxLimit.
std::optional<Reply> ReadListQuery(const ApiRequest& request, ListQuery& query,
                                   std::initializer_list<std::string_view> keys);

}  // namespace services
