#pragma once
// The land record, one element of the "my-lands" list, read once from its JSON (from_json) and
// held by the land card. Like the farm record it never throws: a missing key or a value of the
// wrong type falls back, so a damaged record still lays out.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct LandRecord {
    // The element words in the order their icons fill a card's slots.
    static const std::vector<std::string>& ElementOrder();

    // "landId" exact from a JSON integer or a digit text; none when it cannot be read, which
    // a request that sends it must refuse rather than send a wrong id.
    std::optional<std::int64_t> landId;
    std::string landIdText;  // "landId" as its JSON text, the form compared with a chosen land
    bool isDefaultLand = false;
    std::optional<std::int64_t> status;             // absent: idle
    std::int64_t rarity = 0;                        // "land"."rarity"
    std::string landX, landY;                       // "land"."x" and "land"."y" as texts
    std::vector<std::string> elements;              // the words whose flag is 1, in ElementOrder
    std::string capacityPlant, capacityMotherTree;  // "land"."capacity" as texts
    std::int64_t farmingPlant = 0, farmingMotherTree = 0;  // "totalFarming"

    // 0 when absent.
    std::int64_t Status() const { return status.value_or(0); }
    // The id's digits as they came (a digit text without its quotes), the form a planting
    // request sends and a chosen land is compared with.
    std::string IdText() const;
    // "x,y".
    std::string Location() const;
    // "totalFarming" over "capacity": "2/6" and "1/1".
    std::string PlantsText() const;
    std::string MotherTreeText() const;
    // Counts a new farm of that plant type: 1 a plant, any other a mother tree.
    void AddFarming(std::int64_t plantType);
};

void from_json(const nlohmann::ordered_json& json, LandRecord& record);
