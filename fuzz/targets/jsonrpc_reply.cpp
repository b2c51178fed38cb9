// The chain node's reply reader takes any bytes: it gives a number or an error message, never a
// crash, and a number only from a well-formed 32-byte word.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/chain/JsonRpc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto value = engine::ReadEthCallUint256(body, 1, error);
    if (value) {
        // A value reads back to the same word, and the failure message stays empty.
        if (!error.empty() || engine::UInt256::FromHex(value->ToHexWord()) != value) std::abort();
        (void)value->ToUnits(18);
    } else if (error.empty()) {
        std::abort();
    }
    const engine::JsonRpcReply reply = engine::ReadJsonRpcReply(body, 1);
    if (reply.result.has_value() == !reply.error.empty()) std::abort();
    return 0;
}
