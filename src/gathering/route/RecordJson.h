#pragma once
// Reading the number fields of the layered route records: a missing key or null keeps the
// default; a value of the wrong kind keeps it too, with a warning naming record and key.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "core/player/RecordFields.h"
#include "engine/base/Log.h"

namespace Dravik::Tessel::record_json {

inline void ReadFloat(const nlohmann::ordered_json& object, const char* record, const char* key,
                      float& field) {
    if (!object.is_object()) return;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    if (it->is_number() && std::isfinite(it->get<double>())) {
        field = it->get<float>();
        return;
    }
    engine::Log::Warning(std::string(record) + ": \"" + key + "\" is not a number: " + it->dump());
}

using record_fields::ReadInteger;

}  // namespace Dravik::Tessel::record_json
