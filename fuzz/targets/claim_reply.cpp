// A claim reply takes any text: it is taken, failed with a message, or unreadable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "minigames/frame/ClaimReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ClaimReply reply = ClaimReply::Read(fuzz::Text(data, size));
    if (reply.outcome != ClaimReply::Outcome::Failed && !reply.message.empty()) std::abort();
    return 0;
}
