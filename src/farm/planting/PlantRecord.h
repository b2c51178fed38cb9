#pragma once
// The plant record (one element of "my-plants", a plant or a mother tree) and the sunflower
// record (one element of "my-sunflowers"), read once from their JSON and held by their cards.
// Tolerant like the other records: nothing throws, a missing key falls back.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct PlantRecord {
    std::int64_t type = 0;  // 1 a plant, 2 a mother tree
    // "plantId" exact; none when it cannot be read (planting then refuses instead of sending).
    std::optional<std::int64_t> plantId;
    std::string plantIdText;  // its JSON text, as the card shows it
    std::string iconUrl;      // "plant"."iconUrl"
    std::string element;      // "plant"."stats"."type"
    std::string le, hours;    // "plant"."farmConfig" as texts
    std::optional<std::int64_t> status;

    bool IsMotherTree() const { return type == 2; }
    // The last "/"-separated segment of the icon address up to its first ".": the name of a
    // built-in mother-tree picture.
    std::string PictureName() const;
    // le + "/" + hours + " Hour".
    std::string InfoLe() const;
};

struct SunflowerRecord {
    std::optional<std::int64_t> sunflowerId;
    std::int64_t plantType = 0;  // 1 the sapling, any other the mother sunflower
    std::string usages, total;   // as texts
    std::string le, hours;       // "rate"

    bool IsSapling() const { return plantType == 1; }
    // usages + "/" + total.
    std::string InfoUsages() const { return usages + "/" + total; }
    std::string InfoLe() const { return le + "/" + hours + " Hour"; }
};

void from_json(const nlohmann::ordered_json& json, PlantRecord& record);
void from_json(const nlohmann::ordered_json& json, SunflowerRecord& record);
