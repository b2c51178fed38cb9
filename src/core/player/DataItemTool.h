#pragma once
// A shop tool as the backend describes it (keys are the field names). Kept as a record; the
// shop reads its tools through its own replies.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

struct DataItemTool {
    std::int32_t chanceDropSeed = 0;
    std::string _id;
    std::int32_t id = 0;
    std::string name;
    std::int32_t price = 0;
    std::int32_t usages = 0;
    std::int32_t duration = 0;
    std::string type;
    std::string description;
    std::string createdAt;
    std::string updatedAt;

    bool operator==(const DataItemTool&) const = default;
};

// A missing key or a null keeps the field's default; a value of the wrong kind keeps it too,
// with a warning naming the key.
void to_json(nlohmann::json& json, const DataItemTool& value);
void to_json(nlohmann::ordered_json& json, const DataItemTool& value);
void from_json(const nlohmann::json& json, DataItemTool& value);
void from_json(const nlohmann::ordered_json& json, DataItemTool& value);
