/*
 * Ids are read strictly: a float is refused before conversion, and an unreadable value becomes -1
 * and is refused with the negatives.
 */
#include "farm/planting/ExactId.h"

#include "farm/board/JsonField.h"

std::optional<std::int64_t> ExactId(const nlohmann::ordered_json& record, const char* key) {
    // The order matters: operator[] on a const JSON object needs the key to exist.
    if (!record.is_object() || !record.contains(key) || record[key].is_number_float()) {
        return std::nullopt;
    }
    const auto id = JsonField::Integer(record, key, -1);
    if (id < 0) return std::nullopt;
    return id;
}
