// The land lookup reply ("land/{x}/{y}"): any reply through the gate, then the land popup's
// readings of its record, the owner check before the block explorer included.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/foundation/Helper.h"
#include "core/net/ReplyEnvelope.h"
#include "farm/lookup/UIItemLandVisit.h"
#include "farm/lookup/UIScreenModeThue.h"
#include "farm/market/OfferRow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    // The typed coordinates go through the same reader.
    (void)UIScreenModeThue::ReadWhole(std::string(text.substr(0, 32)));
    const auto opened = ReplyEnvelope::Open(text, OnFailure::Silent);
    if (!opened) return 0;
    const auto& land = opened->data();
    const std::string owner = ReplyEnvelope::Text(land, "ownerId");
    (void)Helper::ConvertOwnerId(owner);
    (void)UIItemLandVisit::IsAddress(owner);
    (void)Helper::GetRarity(OfferRow::Number(land, "landId"));
    (void)UIItemLandVisit::ElementWords(land);
    (void)UIItemLandVisit::LocationText(land);
    (void)ReplyEnvelope::Text(OfferRow::Object(land, "capacity"), "plant");
    return 0;
}
