// A sun box's content (a bought box's "buy-sunflowers" reply, or a reward's box): any reply
// through the gate, each gift slot's key looked up as the popup does.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/net/ReplyEnvelope.h"
#include "farm/shop/ShopView.h"
#include "farm/shop/UIBuySunBox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto opened = ReplyEnvelope::Open(fuzz::Text(data, size), OnFailure::Silent);
    if (!opened) return 0;
    const auto& content = opened->data();
    for (const char* key : ShopView::kGiftKeys) {
        if (UIBuySunBox::GiftShown(content, key)) (void)ReplyEnvelope::Text(content, key);
    }
    return 0;
}
