// The backend's reply envelope: any body, through the parse, the gate and the member readers.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/net/ReplyEnvelope.h"

namespace {

// The member readers over every key of `node` and one it lacks.
void ReadMembers(const nlohmann::ordered_json& node) {
    (void)ReplyEnvelope::Text(node, "missing");
    (void)ReplyEnvelope::JsonText(node, "missing");
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
        (void)ReplyEnvelope::Text(node, key);
        (void)ReplyEnvelope::JsonText(node, key);
        (void)value;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::Text(data, size);
    std::string why;
    if (auto reply = ReplyEnvelope::Parse(body, &why)) {
        (void)ReplyEnvelope::Status(*reply);
        ReadMembers(*reply);
        ReadMembers(ReplyEnvelope::Data(*reply));
    }
    for (OnFailure policy : {OnFailure::ErrorToast, OnFailure::Silent, OnFailure::OwnBranch}) {
        if (auto opened = ReplyEnvelope::Open(body, policy)) ReadMembers(opened->data());
    }
    return 0;
}
