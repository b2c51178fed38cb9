#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/chain/UInt256.h"
#include "services/Reply.h"

namespace services {

// A JSON-RPC 2.0 chain node under "/chain": POST one request object. It answers "eth_call" on the
// token contracts of its ledger: "balanceOf(address)" (selector 70a08231) with the address's
// balance in the token's smallest unit, "totalSupply()" (18160ddd) with their sum, both as one
// 32-byte word; a call to an address without a contract gives "0x", any other function reverts
// (-32000). Other methods are -32601, malformed requests -32700 / -32600 / -32602.
// The ledger is read from data/chain.json: {"tokens": [{"contract": "0x..", "balances":
// {"0x<address>": "<decimal>"}}]}. Tests change it and make the next calls fail. Safe from any
// thread.
class ChainNode {
public:
    static constexpr const char* kPath = "/chain";
    // The token contract of the seed data, which the game's "token-contract" setting names.
    static constexpr const char* kTokenContract = "0x7e55e1c0000000000000000000000000000000b0";

    // Reads the ledger; a missing file is an empty ledger, a damaged one an error.
    bool Load(const std::filesystem::path& file, std::string& error);
    Reply Handle(std::string_view method, std::string_view body);

    // Sets one balance (smallest units); false for a malformed address or amount.
    bool SetBalance(std::string_view contract, std::string_view address,
                    const engine::UInt256& amount);
    std::optional<engine::UInt256> BalanceOf(std::string_view contract,
                                             std::string_view address) const;
    // The next `times` eth_calls answer with this error object, or with this raw "result" text.
    void AnswerError(int code, std::string message, int times = 1);
    void AnswerResult(std::string result, int times = 1);
    // eth_call requests answered so far.
    int callCount() const;
    // The seeded ledger again, no switches, the count at 0.
    void Reset();

private:
    using Ledger = std::map<std::string, std::map<std::string, engine::UInt256>>;
    struct Switch {
        std::optional<std::pair<int, std::string>> error;
        std::optional<std::string> result;
        int times = 0;
    };

    std::optional<std::string> CallResult(const std::string& to, const std::string& data,
                                          std::pair<int, std::string>& error) const;

    mutable std::mutex mutex_;
    Ledger seed_;
    Ledger ledger_;
    Switch switch_;
    int calls_ = 0;
};

}  // namespace services
