/*
 * Turns the key and value pairs of a farm list request into a filter plus a page (offset and
 * limit). Keys and values are percent-decoded before they are compared or split, and unknown keys
 * are skipped. The result is built in a local copy, so a refused request leaves the caller's `out`
 * as it was.
 */
#include "services/FarmListQuery.h"

#include <algorithm>
#include <charconv>

#include "services/PercentDecoding.h"

namespace services {

namespace {

// A leading minus is read, but a plus sign, blanks, trailing text such as "12a" and values too big
// for int are refused.
bool ReadWhole(std::string_view text, int& out) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Empty items are dropped: "a,,b" gives a and b, while "" and "," give an empty list.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = std::min(text.find(',', start), text.size());
        if (comma > start) items.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

}  // namespace

bool ReadFarmListQuery(const ApiRequest& request, FarmListQuery& out, std::string& error) {
    FarmListQuery query;
    for (const auto& [rawKey, rawValue] : request.QueryPairs()) {
        const std::string key = PercentDecode(rawKey);
        const std::string value = PercentDecode(rawValue);
        if (key == "offset" || key == "limit") {
            int number = 0;
            if (!ReadWhole(value, number)) {
                error = "\"" + key + "\" must be a whole number";
                return false;
            }
            (key == "offset" ? query.offset : query.limit) = number;
        } else if (key == "plantId") {
            if (!value.empty()) query.filter.plantId = value;
        } else if (key == "elements") {
            query.filter.elements = SplitList(value);
        } else if (key == "rarities") {
            query.filter.rarities.clear();
            for (const auto& item : SplitList(value)) {
                int rarity = -1;
                if (!ReadWhole(item, rarity) || rarity < 0 || rarity > 3) {
                    error = "\"rarities\" must list rarity classes 0 to 3";
                    return false;
                }
                query.filter.rarities.push_back(rarity);
            }
        }
    }
    // The ranges are tested after the loop, so when a key is repeated it is the last value that
    // must fit.
    if (query.offset < 0) {
        error = "\"offset\" must be 0 or more";
        return false;
    }
    if (query.limit < 1 || query.limit > FarmListQuery::kMaxLimit) {
        error = "\"limit\" must be 1 to " + std::to_string(FarmListQuery::kMaxLimit);
        return false;
    }
    out = std::move(query);
    return true;
}

}  // namespace services
