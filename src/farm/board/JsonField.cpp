/*
 * Reads single members of JSON nodes, with Member as the common base of the other readers. Member
 * hands out a reference, into the node or to one shared null value when there is nothing to find,
 * so lookups can be chained without checks. The node must outlive that reference.
 */
#include "farm/board/JsonField.h"

#include <cmath>
#include <limits>

namespace JsonField {

const Json& Member(const Json& node, std::string_view key) {
    static const Json null;
    if (!node.is_object()) return null;
    auto it = node.find(key);
    return it == node.end() ? null : *it;
}

std::string Text(const Json& node, std::string_view key) {
    const Json& value = Member(node, key);
    if (value.is_null()) return "";
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

bool Flag(const Json& node, std::string_view key) {
    const Json& value = Member(node, key);
    return value.is_boolean() && value.get<bool>();
}

std::int64_t Integer(const Json& node, std::string_view key, std::int64_t fallback) {
    const Json& value = Member(node, key);
    // is_number_integer is also true for unsigned numbers, which need the range check below, so
    // only signed ones leave here.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        auto whole = value.get<std::uint64_t>();
        return whole > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? fallback
                   : static_cast<std::int64_t>(whole);
    }
    if (value.is_number_float()) {
        double number = value.get<double>();
        // Up to 9e15 a double still holds whole numbers exactly, and the cast cannot overflow.
        if (!std::isfinite(number) || std::fabs(number) > 9e15) return fallback;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Eighteen digits stay below the 64-bit limit, so the sum needs no overflow check. For
        // "-42" start is 1, whole runs through 4 and 42, and the result is -42.
        if (text.empty() || text.size() > 18) return fallback;
        std::int64_t whole = 0;
        size_t start = text[0] == '-' ? 1 : 0;
        if (start == text.size()) return fallback;
        for (size_t i = start; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return fallback;
            whole = whole * 10 + (text[i] - '0');
        }
        return start ? -whole : whole;
    }
    return fallback;
}

std::optional<DateTime> Date(const Json& node, std::string_view key) {
    const Json& value = Member(node, key);
    if (!value.is_string()) return std::nullopt;
    std::string text = value.get<std::string>();
    if (text == "null") return std::nullopt;
    // To the whole second, in the zone the text names.
    return DateTime::ParseIso8601WholeSeconds(text);
}

}  // namespace JsonField
