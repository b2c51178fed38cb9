#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/TimeText.h"

namespace services {

// Reads typed members of a JSON object from outside data (seed files, control requests). The first
// wrong member stops the reading and leaves a message naming it; nothing throws.
class FieldReader {
public:
    // `context` starts every message, e.g. "players.json: player 2".
    FieldReader(const nlohmann::json& object, std::string context);

    // Required members: a missing one is an error.
    bool Text(const char* key, std::string& out);
    bool Int(const char* key, int& out);
    bool TextList(const char* key, std::vector<std::string>& out);

    // Optional members: `out` keeps its value when the member is absent (or null, for the
    // optionals).
    bool OptionalText(const char* key, std::string& out);
    bool OptionalInt(const char* key, int& out);
    bool OptionalInt(const char* key, std::optional<int>& out);
    bool OptionalDate(const char* key, std::optional<TimePoint>& out);

    bool Has(const char* key) const;
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Records a failure of the caller's own check, with the same context.
    bool Fail(const std::string& message);

private:
    const nlohmann::json* Member(const char* key) const;
    bool ReadInt(const nlohmann::json& value, const char* key, int& out);

    const nlohmann::json& object_;
    std::string context_;
    std::string error_;
};

}  // namespace services
