// A marketplace listing reply ("get-lands-filter" or "get-plants-filter-v2"): any reply through
// the gate, then every offer of either shape through the readings its row makes.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/foundation/Helper.h"
#include "core/net/ReplyEnvelope.h"
#include "farm/market/OfferRow.h"
#include "farm/market/UIItemLand.h"
#include "farm/market/UIItemPlant.h"

namespace {

// Runs the land and the plant readings on the same value, whichever kind it is, even one that is
// not an object; the results are dropped because only a crash counts.
void ReadOffer(const nlohmann::ordered_json& offer) {
    (void)OfferRow::PriceText(offer);
    (void)Helper::FormatTime(OfferRow::Number(offer, "timeSell"));
    (void)Helper::GetRarity(OfferRow::Number(offer, "id"));
    (void)UIItemLand::ElementWords(offer);
    (void)UIItemLand::LocationText(offer);
    (void)UIItemPlant::PictureName(ReplyEnvelope::Text(offer, "iconUrl"));
    (void)UIItemPlant::StatsX(UIItemPlant::StatTexts(offer));
    (void)UIItemPlant::LeText(offer);
}

void ReadOffers(const nlohmann::ordered_json& list) {
    if (!list.is_array()) return;
    for (const auto& offer : list)
        ReadOffer(offer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto opened = ReplyEnvelope::Open(fuzz::Text(data, size), OnFailure::OwnBranch);
    if (!opened) return 0;
    const auto& payload = opened->data();
    ReadOffers(payload);
    // The list may be the payload itself or sit under "items". For {"items": [...]} the call above
    // returns at once and this one reads the list; for a bare array it is the reverse. contains()
    // has to come first, since operator[] on a const object without that key is undefined.
    if (payload.is_object() && payload.contains("items")) ReadOffers(payload["items"]);
    return 0;
}
