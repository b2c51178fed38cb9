#pragma once
// Reading the number fields of player records from JSON (either nlohmann type). A missing key or
// a null keeps the field's default silently; a value that is no number keeps it too, with a warning
// that names the record and the key; numbers out of range are clamped.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/Log.h"

namespace record_fields {

template <class Int, class Json>
void ReadInteger(const Json& object, const char* record, const char* key, Int& field) {
    if (!object.is_object()) return;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    constexpr auto kMin = std::numeric_limits<Int>::min();
    constexpr auto kMax = std::numeric_limits<Int>::max();
    if (it->is_number_unsigned()) {
        auto value = it->template get<std::uint64_t>();
        field = value > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<Int>(value);
    } else if (it->is_number_integer()) {
        auto value = it->template get<std::int64_t>();
        field = value < kMin ? kMin : value > kMax ? kMax : static_cast<Int>(value);
    } else if (it->is_number_float()) {
        double value = it->template get<double>();
        if (std::isnan(value)) {
            field = 0;
        } else {
            value = std::trunc(value);
            field = value <= static_cast<double>(kMin)   ? kMin
                    : value >= static_cast<double>(kMax) ? kMax
                                                         : static_cast<Int>(value);
        }
    } else {
        engine::Log::Warning(std::string(record) + ": \"" + key +
                             "\" is not a number: " + it->dump());
    }
}

// One integer field of a record whose fields are all integers, under its JSON key.
template <class Record>
struct IntegerField {
    const char* key;
    std::int32_t Record::*member;
};

// Writes the fields as an object, in table order.
template <class Json, class Record, std::size_t N>
void WriteIntegers(Json& json, const Record& record, const IntegerField<Record> (&fields)[N]) {
    json = Json::object();
    for (const auto& field : fields)
        json[field.key] = record.*field.member;
}

// Reads the fields into a fresh record, by ReadInteger's rules.
template <class Json, class Record, std::size_t N>
void ReadIntegers(const Json& json, const char* name, Record& record,
                  const IntegerField<Record> (&fields)[N]) {
    record = Record{};
    for (const auto& field : fields)
        ReadInteger(json, name, field.key, record.*field.member);
}

}  // namespace record_fields
