// A page of the farm list ("v2/farms/"): any reply through the gate, read into the page and its
// records as the board reads them, then through every reading the board and its cards make of
// a record.
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "core/net/ReplyEnvelope.h"
#include "farm/board/BoardPaths.h"
#include "farm/board/FarmPage.h"
#include "farm/board/FarmRecord.h"

namespace {

void ReadRecord(const FarmRecord& record, const DateTime& now) {
    (void)record.Rank();
    (void)record.Location();
    (void)record.InfoLe();
    (void)record.HarvestAreaText(now);
    (void)BoardPaths::EncodeSegment(record.id);
    (void)BoardPaths::SeasonPicturePath(record.stage);
    if (record.harvestTime && record.pausedTime)
        (void)FarmRecord::WholeSeconds(record.harvestTime->SecondsSince(*record.pausedTime));
    if (record.cancelAt) (void)FarmRecord::WholeSeconds(record.cancelAt->SecondsSince(now));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::Text(data, size);
    auto opened = ReplyEnvelope::Open(body, OnFailure::Silent);
    if (!opened) return 0;
    static const DateTime now = *DateTime::FromUtc(2024, 3, 1, 12);
    // A farm's own reply holds one record in "data".
    ReadRecord(opened->data().get<FarmRecord>(), now);

    auto page = opened->reply.get<FarmPage>();
    (void)page.IndexOf("6512ab");
    FarmRecord::SortByRank(page.data);
    for (const FarmRecord& record : page.data)
        ReadRecord(record, now);
    return 0;
}
