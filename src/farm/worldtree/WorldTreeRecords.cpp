/*
 * Turns backend JSON into the world tree records. The from_json overloads are found by
 * nlohmann::json when a caller writes get<T>(), and they reset the record before filling it.
 * Nested lists pass through ObjectsOf, which calls the matching overload for its items.
 */
#include "farm/worldtree/WorldTreeRecords.h"

#include <optional>

#include "farm/board/JsonField.h"

namespace {

using Json = nlohmann::ordered_json;

// Values outside the int range stop at its ends, so 5,000,000,000 reads as 2,147,483,647.
int Int(const Json& node, std::string_view key) {
    const auto value = JsonField::Integer(node, key);
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

// Keeps one record per item in the order of the list, so positions still match the reply. Anything
// but an array gives an empty list.
template <class T>
std::vector<T> ObjectsOf(const Json& list) {
    std::vector<T> out;
    if (!list.is_array()) return out;
    for (const auto& item : list)
        out.push_back(item.get<T>());
    return out;
}

}  // namespace

void from_json(const Json& json, WorldTreeMilestone& value) {
    value = {};
    value.status = JsonField::Text(json, "status");
    value.target = Int(json, "target");
    value.type = Int(json, "type");
}

void from_json(const Json& json, WorldTreeData& value) {
    value = {};
    value.totalWater = JsonField::Integer(json, "totalWater");
    value.myWater = JsonField::Integer(json, "myWater");
    value.yesterdayReward = JsonField::Flag(json, "yesterdayReward");
    value.reward = ObjectsOf<WorldTreeMilestone>(JsonField::Member(json, "reward"));
    value.rewardAvailable = JsonField::Flag(json, "rewardAvailable");
    value.level = Int(json, "level");
}

void from_json(const Json& json, WorldTreeReward& value) {
    // The reset matters for sunBoxReward, which is assigned only for an object and would otherwise
    // keep the box of an earlier read.
    value = {};
    value.name = JsonField::Text(json, "name");
    value.le = JsonField::Integer(json, "le");
    value.sapling = JsonField::Integer(json, "sapling");
    value.sunBox = JsonField::Integer(json, "sunBox");
    const auto& box = JsonField::Member(json, "sunBoxReward");
    if (box.is_object()) value.sunBoxReward = box;
}

void from_json(const Json& json, YesterdayReward& value) {
    value = {};
    value.rewards = ObjectsOf<WorldTreeReward>(JsonField::Member(json, "rewards"));
    const auto& boxes = JsonField::Member(json, "sunBoxRewards");
    if (!boxes.is_array()) return;
    // Entries that are no objects are dropped, so later boxes move up and their positions can
    // differ from those in the reply.
    for (const auto& box : boxes)
        if (box.is_object()) value.sunBoxRewards.push_back(box);
}

std::optional<std::int64_t> WaterUsages(const Json& tools) {
    if (!tools.is_array()) return std::nullopt;
    // The first match decides. A tool 3 with 40 usages gives 40, and one without a usages number
    // gives 0 rather than none.
    for (const auto& tool : tools)
        if (JsonField::Integer(tool, "toolId") == 3) return JsonField::Integer(tool, "usages");
    return std::nullopt;
}
