// The small planting replies: "my-default-land" and a new farm's plant type.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/net/ReplyEnvelope.h"
#include "farm/planting/PlantingReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::Text(data, size);
    auto opened = ReplyEnvelope::Open(body, OnFailure::OwnBranch);
    if (!opened) return 0;
    (void)PlantingReply::HasDefaultLand(opened->reply);
    (void)PlantingReply::PlantType(opened->reply);
    return 0;
}
