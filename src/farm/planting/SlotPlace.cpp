/*
 * Turns a free-slots reply into a flat list of places. FromReply walks the farms and then the slot
 * groups, and both kinds of entry go through the same from_json, which tells them apart by one
 * key.
 */
#include "farm/planting/SlotPlace.h"

#include <algorithm>

#include "farm/board/JsonField.h"
#include "farm/planting/LandRecord.h"

using JsonField::Json;

void from_json(const Json& json, SlotPlace& place) {
    // Starts from defaults, so a reused object keeps nothing old and an entry that is no object
    // yields an empty place.
    place = SlotPlace{};
    if (!json.is_object()) return;
    // The key's presence decides, whatever its value.
    place.isFarm = json.contains("stage");
    place.farmId = JsonField::Text(json, "_id");
    place.landId = JsonField::Text(json, "landId");
    const Json& land = JsonField::Member(json, "land");
    place.landX = JsonField::Text(land, "x");
    place.landY = JsonField::Text(land, "y");
    const Json& elements = JsonField::Member(land, "elements");
    for (const auto& word : LandRecord::ElementOrder())
        if (JsonField::Integer(elements, word) == 1) place.elements.push_back(word);
    if (const Json& tools = JsonField::Member(json, "activeTools"); tools.is_array()) {
        for (const auto& tool : tools) {
            // If several tools match, the last one's count stays.
            if (JsonField::Integer(tool, "id") != 1) continue;
            place.hasPots = true;
            place.pots = JsonField::Integer(tool, "count");
        }
    }
}

std::vector<SlotPlace> SlotPlace::FromReply(const Json& reply) {
    std::vector<SlotPlace> places;
    const Json& data = JsonField::Member(reply, "data");
    if (const Json& farms = JsonField::Member(data, "farm"); farms.is_array()) {
        for (const auto& farm : farms)
            places.push_back(farm.get<SlotPlace>());
    }
    if (const Json& groups = JsonField::Member(data, "avaiableSlots"); groups.is_array()) {
        for (const auto& group : groups) {
            // A count of 3 gives three equal places, -2 gives none and 250 gives 100.
            const auto count =
                std::clamp<std::int64_t>(JsonField::Integer(group, "totalAvailable"), 0,
                                         kMaxSlotsPerLand);
            const auto place = group.get<SlotPlace>();
            places.insert(places.end(), static_cast<size_t>(count), place);
        }
    }
    return places;
}
