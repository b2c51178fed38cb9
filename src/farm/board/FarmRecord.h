#pragma once
// The farm record, one element of the "v2/farms/" list, read once from its JSON (from_json)
// and held by the card that shows it. The reader never throws: a missing key or a value of the
// wrong type falls back (empty text, 0, false, no date, no plant), so a damaged record still
// lays out.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/player/DateTime.h"

struct FarmRecord {
    // "plant": absent or null for a farm slot that holds no plant.
    struct Plant {
        std::int64_t type = 0;  // 1 a plant, any other value a mother tree
        std::string iconUrl;
        // "farmConfig" "le" and "hours" as texts.
        std::string le, hours;
        // "stats" is there (a plant or mother tree); a sunflower has none.
        bool hasStats = false;
        std::string element;  // "stats"."type"
        std::int64_t sunflowerId = 0;
    };
    // One element of "activeTools".
    struct Tool {
        std::string type;  // "POT" or "WATER"
        std::int64_t id = 0;
        std::int64_t count = 0;
        std::string countText;  // "count" as the card shows it
    };

    std::string id;                       // "_id" as plain text
    std::string idJson;                   // "_id" in its JSON form, quotes kept; "" when missing
    std::optional<std::int64_t> plantId;  // exact, from a JSON integer or a digit text
    std::string plantIdText;              // "plantId" as its JSON text; "" when missing
    std::optional<Plant> plant;
    std::string landX, landY;  // "land"."x" and "land"."y" as texts
    std::string stage;
    std::int64_t totalHarvest = 0;
    bool hasSynergy = false;
    bool hasCrow = false;
    bool needWater = false;
    std::vector<Tool> activeTools;
    // Cut at their first "."; missing, null, "null" or unreadable reads as nothing.
    std::optional<DateTime> startTime, harvestTime, pausedTime, cancelAt;

    bool HasPlant() const { return plant.has_value(); }
    // "x,y".
    std::string Location() const;
    // le + "/" + hours + " Hour".
    std::string InfoLe() const;
    // The stage rank that orders a page; a record without a plant has the rank of "add".
    int Rank() const;
    // The text of the time-to-harvest holder, or nothing when the harvest sign shows instead.
    // `now` is the server clock.
    std::optional<std::string> HarvestAreaText(const DateTime& now) const;

    // Stage ranks: "farming" 0, "new" 1, "paused" 2, "cancelled" 3, "add" 1000.
    static const std::map<std::string, int>& Filters();
    // Planted farms first by stage, slots without a plant last; equal ranks keep their order.
    static void SortByRank(std::vector<FarmRecord>& records);
    // Seconds rounded half to even and never below 0, for the countdown texts.
    static std::int64_t WholeSeconds(double seconds);
};

// Any JSON value reads: one that is not an object is a record with no keys.
void from_json(const nlohmann::ordered_json& json, FarmRecord& record);
