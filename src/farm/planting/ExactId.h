#pragma once
// An id member of a planting record read with all its digits (a JSON integer or a digit text);
// none when absent, a float, negative or not a number, so that no request sends a wrong id.
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

std::optional<std::int64_t> ExactId(const nlohmann::ordered_json& record, const char* key);
