#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "services/Records.h"

namespace services {

// Reads a gate: {"status", "version", "currentGroup", "totalGroup", "inGroup", and "nextGroup" as a
// date or "nextGroupInSeconds" counted from `now`}. Members left out stay out of the reply. On a
// wrong member: false, with `error` naming it after `context`.
bool ReadAccessGate(const nlohmann::json& object, TimePoint now, const std::string& context,
                    AccessGate& out, std::string& error);

// The "data" of a "farm-status" reply at `now`.
nlohmann::json FarmStatusData(const AccessGate& gate, TimePoint now);

}  // namespace services
