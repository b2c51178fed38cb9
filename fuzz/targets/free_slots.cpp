// The slot chooser's reply ("farms/free-slots"): any reply through the gate, read into its
// places as the chooser reads them, then through every reading its cards make of a place.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/net/ReplyEnvelope.h"
#include "farm/planting/SlotPlace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::Text(data, size);
    auto opened = ReplyEnvelope::Open(body, OnFailure::Silent);
    if (!opened) return 0;
    for (const SlotPlace& place : SlotPlace::FromReply(opened->reply)) {
        (void)place.Location();
        (void)place.elements.size();
    }
    return 0;
}
