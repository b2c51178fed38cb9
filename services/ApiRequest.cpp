/*
 * Finds headers and query values in a request by scanning in order and returning the first match.
 * Header names ignore letter case, while query keys must match exactly. The query is split anew on
 * each lookup.
 */
#include "services/ApiRequest.h"

#include <algorithm>
#include <cctype>

namespace services {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> ApiRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

NameValues ApiRequest::QueryPairs() const {
    NameValues pairs;
    if (query.empty()) return pairs;
    std::size_t start = 0;
    while (true) {
        // After the last "&", find gives npos and min turns it into the size.
        const auto end = std::min(query.find('&', start), query.size());
        const std::string_view part(query.data() + start, end - start);
        const auto equals = part.find('=');
        if (part.empty()) {
            // "a=1&&b=2": nothing between the separators
        } else if (equals == std::string_view::npos) {
            pairs.emplace_back(std::string(part), std::string());
        } else {
            // The first "=" splits, so "a=b=c" gives "a" and "b=c".
            pairs.emplace_back(std::string(part.substr(0, equals)),
                               std::string(part.substr(equals + 1)));
        }
        if (end == query.size()) return pairs;
        // For "a=1&" this becomes 4, the size: the last part is empty and the loop ends.
        start = end + 1;
    }
}

std::optional<std::string> ApiRequest::QueryValue(std::string_view key) const {
    for (auto& [name, value] : QueryPairs()) {
        if (name == key) return value;
    }
    return std::nullopt;
}

}  // namespace services
