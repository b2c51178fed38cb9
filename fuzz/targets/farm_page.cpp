// A page of the farm list ("v2/farms/"): any reply whose data is read as farm records, each
// through every reader the board and its cards use.
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "core/net/ReplyEnvelope.h"
#include "farm/board/FarmRecord.h"

namespace {

// The readers the card applies to a record, its plant and its active tools.
void ReadFields(const FarmRecord::Json& node) {
    for (const char* key : {"_id", "stage", "type", "iconUrl", "count"})
        (void)FarmRecord::Text(node, key);
    for (const char* key : {"hasSynergy", "hasCrow", "needWater"})
        (void)FarmRecord::Flag(node, key);
    for (const char* key : {"totalHarvest", "type", "sunflowerId", "count", "id", "toolId"})
        (void)FarmRecord::Integer(node, key, -1);
    for (const char* key : {"harvestTime", "pausedTime", "cancelAt"})
        (void)FarmRecord::Date(node, key);
}

void ReadRecord(const FarmRecord::Json& record, const DateTime& now) {
    (void)FarmRecord::Rank(record);
    (void)FarmRecord::EncodeSegment(FarmRecord::Id(record));
    ReadFields(record);
    (void)FarmRecord::PlantId(record);
    (void)FarmRecord::PlantIdText(record);
    (void)FarmRecord::Location(record);
    (void)FarmRecord::InfoLe(record);
    (void)FarmRecord::HarvestAreaText(record, now);
    (void)FarmRecord::SeasonPicturePath(FarmRecord::Text(record, "season"));
    if (FarmRecord::HasPlant(record)) {
        const auto& plant = record.at("plant");
        ReadFields(plant);
        if (plant.contains("stats")) ReadFields(plant.at("stats"));
    }
    if (record.is_object() && record.contains("activeTools") &&
        record.at("activeTools").is_array()) {
        for (const auto& tool : record.at("activeTools"))
            ReadFields(tool);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::Text(data, size);
    auto reply = ReplyEnvelope::Parse(body);
    if (!reply) return 0;
    const auto& page = ReplyEnvelope::Data(*reply);
    static const DateTime now = *DateTime::FromUtc(2024, 3, 1, 12);
    if (!page.is_array()) {
        ReadRecord(page, now);
        return 0;
    }
    std::vector<FarmRecord::Json> records(page.begin(), page.end());
    FarmRecord::SortByRank(records);
    for (const auto& record : records)
        ReadRecord(record, now);
    return 0;
}
