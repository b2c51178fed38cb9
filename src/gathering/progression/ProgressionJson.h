#pragma once
// Tolerant reads of one key of a progression entry: a missing key or a wrong type gives none.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/JsonDepth.h"

namespace Dravik::Tessel::progression_json {

// Outside text as JSON: discarded when it nests too deep or does not parse.
inline nlohmann::ordered_json Parse(std::string_view text) {
    if (!engine::JsonDepth::Within(text))
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    return nlohmann::ordered_json::parse(text, nullptr, false);
}

inline std::optional<std::int32_t> Int(const nlohmann::ordered_json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

inline std::optional<double> Number(const nlohmann::ordered_json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

inline std::optional<bool> Bool(const nlohmann::ordered_json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

// The object under `key`, or an empty object.
inline const nlohmann::ordered_json& Member(const nlohmann::ordered_json& json, const char* key) {
    static const nlohmann::ordered_json kNone = nlohmann::ordered_json::object();
    if (!json.is_object()) return kNone;
    auto it = json.find(key);
    return it != json.end() && it->is_object() ? *it : kNone;
}

inline float Float(const nlohmann::ordered_json& json, const char* key, float fallback) {
    return static_cast<float>(Number(json, key).value_or(fallback));
}

inline std::string Text(const nlohmann::ordered_json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace Dravik::Tessel::progression_json
