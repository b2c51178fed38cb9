/*
 * Fills a record from JSON and then answers from its stored fields alone: its place in the page
 * order and the text of its harvest area. The stage is kept as raw text and ranked by lookup, so
 * an unknown one can still be sorted. The current time comes in from the caller.
 */
#include "farm/board/FarmRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/foundation/Helper.h"
#include "farm/board/JsonField.h"

using JsonField::Json;

namespace {

FarmRecord::Plant ReadPlant(const Json& plant) {
    FarmRecord::Plant read;
    read.type = JsonField::Integer(plant, "type");
    read.iconUrl = JsonField::Text(plant, "iconUrl");
    const Json& config = JsonField::Member(plant, "farmConfig");
    read.le = JsonField::Text(config, "le");
    read.hours = JsonField::Text(config, "hours");
    read.hasStats = plant.contains("stats");
    read.element = JsonField::Text(JsonField::Member(plant, "stats"), "type");
    read.sunflowerId = JsonField::Integer(plant, "sunflowerId");
    return read;
}

// The smallest 64-bit integer marks a failed read, so ids such as 0 or -1 still count as present.
std::optional<std::int64_t> ReadPlantId(const Json& record) {
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
    if (!record.is_object() || !record.contains("plantId")) return std::nullopt;
    // Integer would cut 12.7 to 12 and so name a different plant; a float counts as no id.
    if (record["plantId"].is_number_float()) return std::nullopt;
    auto value = JsonField::Integer(record, "plantId", kNone);
    if (value == kNone) return std::nullopt;
    return value;
}

std::string HoursMinutes(double seconds) {
    auto whole = FarmRecord::WholeSeconds(seconds);
    constexpr std::int64_t kCap = std::numeric_limits<int>::max();
    // Capped before the cast, since WholeSeconds can return up to 9e15, far more than an int
    // holds.
    return Helper::ConvertSecondsToTime(static_cast<int>(std::min(whole, kCap)));
}

}  // namespace

void from_json(const Json& json, FarmRecord& record) {
    // Starts from an empty record: the tools below are appended, so a reused record would
    // otherwise keep those of its last read.
    record = FarmRecord{};
    if (!json.is_object()) return;
    record.id = JsonField::Text(json, "_id");
    if (json.contains("_id")) record.idJson = json["_id"].dump();
    record.plantId = ReadPlantId(json);
    if (json.contains("plantId")) record.plantIdText = json["plantId"].dump();
    if (const Json& plant = JsonField::Member(json, "plant"); plant.is_object()) {
        record.plant = ReadPlant(plant);
    }
    const Json& land = JsonField::Member(json, "land");
    record.landX = JsonField::Text(land, "x");
    record.landY = JsonField::Text(land, "y");
    record.stage = JsonField::Text(json, "stage");
    record.totalHarvest = JsonField::Integer(json, "totalHarvest");
    record.hasSynergy = JsonField::Flag(json, "hasSynergy");
    record.hasCrow = JsonField::Flag(json, "hasCrow");
    record.needWater = JsonField::Flag(json, "needWater");
    if (const Json& tools = JsonField::Member(json, "activeTools"); tools.is_array()) {
        for (const auto& tool : tools) {
            record.activeTools.push_back(
                {JsonField::Text(tool, "type"), JsonField::Integer(tool, "id"),
                 JsonField::Integer(tool, "count"), JsonField::Text(tool, "count")});
        }
    }
    record.startTime = JsonField::Date(json, "startTime");
    record.harvestTime = JsonField::Date(json, "harvestTime");
    record.pausedTime = JsonField::Date(json, "pausedTime");
    record.cancelAt = JsonField::Date(json, "cancelAt");
}

std::string FarmRecord::Location() const {
    return landX + "," + landY;
}

std::string FarmRecord::InfoLe() const {
    return (plant ? plant->le : "") + "/" + (plant ? plant->hours : "") + " Hour";
}

const std::map<std::string, int>& FarmRecord::Filters() {
    static const std::map<std::string, int> filters = {
        {"farming", 0}, {"new", 1}, {"paused", 2}, {"cancelled", 3}, {"add", 1000}};
    return filters;
}

int FarmRecord::Rank() const {
    const auto& filters = Filters();
    // Checked before the stage, so a slot marked "farming" but without a plant still ranks 1000.
    if (!HasPlant()) return filters.at("add");
    auto found = filters.find(stage);
    // A stage we do not know goes after the known ones, still before empty slots.
    return found == filters.end() ? 500 : found->second;
}

void FarmRecord::SortByRank(std::vector<FarmRecord>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const FarmRecord& a, const FarmRecord& b) { return a.Rank() < b.Rank(); });
}

std::int64_t FarmRecord::WholeSeconds(double seconds) {
    double shown = std::nearbyint(seconds);
    // Negated so that NaN, which fails every comparison, gives 0 as well.
    if (!(shown > 0)) return 0;
    // Keeps the cast below within range, even for infinity.
    if (shown > 9e15) shown = 9e15;
    return static_cast<std::int64_t>(shown);
}

std::optional<std::string> FarmRecord::HarvestAreaText(const DateTime& now) const {
    // LE ready to harvest wins over a crow and over the dates.
    if (totalHarvest > 0) return std::nullopt;
    if (hasCrow) {
        // The clock stands still while the crow is there.
        double left = harvestTime && pausedTime ? harvestTime->SecondsSince(*pausedTime) : 60.0;
        // Harvest at 10:00 and paused at 09:15 leave 2700 seconds, whatever the time is now. Less
        // than a minute is raised to 60 seconds.
        return HoursMinutes(std::max(60.0, std::nearbyint(left)));
    }
    if (!harvestTime) return std::string("01:00");
    // For a harvest time already past the difference is negative, and WholeSeconds turns it into
    // 0.
    return HoursMinutes(harvestTime->SecondsSince(now));
}
