#pragma once
// Tolerant readers of one member of a backend record: a missing key or a value of the wrong
// type gives the fallback, never an exception. The records' from_json are built on them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/player/DateTime.h"

namespace JsonField {

using Json = nlohmann::ordered_json;

// A JSON string as its plain value, anything else as its compact JSON text; "" when missing or
// null (or when `node` is not an object).
std::string Text(const Json& node, std::string_view key);
// True only for a JSON true.
bool Flag(const Json& node, std::string_view key);
// Whole JSON numbers within 64 bits, floats below 9e15 (cut to whole), digit texts of at most
// 18 characters with an optional "-"; `fallback` otherwise.
std::int64_t Integer(const Json& node, std::string_view key, std::int64_t fallback = 0);
// A date text read to the whole second (its fraction dropped, its zone offset honoured);
// missing, null, "null", not a text or unreadable reads as nothing.
std::optional<DateTime> Date(const Json& node, std::string_view key);
// The member itself, or null when missing.
const Json& Member(const Json& node, std::string_view key);

}  // namespace JsonField
