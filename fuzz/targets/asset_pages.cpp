// A page of the asset lists ("my-lands", "my-plants", "my-sunflowers"): any reply through the
// gate, read as each of the three pages, then through every text the cards make of a record.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/net/ReplyEnvelope.h"
#include "farm/planting/AssetPage.h"
#include "farm/planting/LandRecord.h"
#include "farm/planting/PlantRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::Text(data, size);
    auto opened = ReplyEnvelope::Open(body, OnFailure::Silent);
    if (!opened) return 0;
    for (LandRecord land : opened->reply.get<AssetPage<LandRecord>>().data) {
        (void)land.IdText();
        (void)land.Location();
        (void)land.PlantsText();
        (void)land.MotherTreeText();
        land.AddFarming(2);
    }
    for (const PlantRecord& plant : opened->reply.get<AssetPage<PlantRecord>>().data) {
        (void)plant.PictureName();
        (void)plant.InfoLe();
    }
    for (const SunflowerRecord& sunflower : opened->reply.get<AssetPage<SunflowerRecord>>().data) {
        (void)sunflower.InfoUsages();
        (void)sunflower.InfoLe();
    }
    return 0;
}
