#pragma once
// Reading a list of records inside a reward object: entries that are not objects are skipped
// with an error line naming the record.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Dravik::Tessel::reward_json {

template <class Record>
void ReadObjects(const nlohmann::ordered_json& object, const char* key, const char* record,
                 std::vector<Record>& out) {
    auto list = object.find(key);
    if (list == object.end() || list->is_null()) return;
    if (!list->is_array()) {
        engine::Log::Error(std::string(record) + ": \"" + key +
                           "\" is not a list: " + list->dump());
        return;
    }
    for (const auto& entry : *list) {
        if (entry.is_object()) {
            out.push_back(entry.template get<Record>());
        } else {
            engine::Log::Error(std::string(record) +
                               ": an entry that is not an object is skipped: " + entry.dump());
        }
    }
}

}  // namespace Dravik::Tessel::reward_json
