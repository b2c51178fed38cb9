#pragma once
// A place of the slot chooser: a farm that holds no plant ("data"."farm" of "farms/free-slots")
// or one free slot of a land ("data"."avaiableSlots", repeated "totalAvailable" times). Read
// tolerantly; the card keeps it.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct SlotPlace {
    // A land never has more slots than this; a reply that claims more is cut here, so that a
    // damaged count cannot fill the memory with cards.
    static constexpr std::int64_t kMaxSlotsPerLand = 100;

    bool isFarm = false;      // the entry has "stage": an existing farm without plant
    std::string farmId;       // "_id"
    std::string landId;       // "landId" as text, quotes cut
    std::string landX, landY;
    std::vector<std::string> elements;  // the words whose flag is 1, in the icon order
    std::int64_t pots = 0;              // "count" of the "activeTools" element whose "id" is 1
    bool hasPots = false;

    // "x,y".
    std::string Location() const { return landX + "," + landY; }

    // Every place of a free-slots reply in display order: the farms, then each slot group's
    // land once per free slot.
    static std::vector<SlotPlace> FromReply(const nlohmann::ordered_json& reply);
};

void from_json(const nlohmann::ordered_json& json, SlotPlace& place);
