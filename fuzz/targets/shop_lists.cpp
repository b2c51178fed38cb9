// The shop's article lists ("available-tools", "sunflowers"): any reply through the gate, read
// into articles and into the texts a row shows.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/net/ReplyEnvelope.h"
#include "farm/shop/ShopArticle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto opened = ReplyEnvelope::Open(fuzz::Text(data, size), OnFailure::Silent);
    if (!opened) return 0;
    for (const auto& article : ReadShopArticles(opened->data())) {
        (void)article.DurationText();
        (void)article.DescriptionText();
        (void)article.IsSunBox();
    }
    return 0;
}
