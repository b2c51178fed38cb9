#pragma once
// A contract bound from its ABI (the JSON list of its functions) and its address, and the call
// data of its functions. Only static argument types are encoded: address, bool, uintN, bytes32.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/chain/UInt256.h"

namespace engine {

// "0x" and 40 hex digits.
bool IsChainAddress(std::string_view text);

struct ContractFunction {
    std::string name;
    std::vector<std::string> inputs;   // ABI types in order
    std::vector<std::string> outputs;  // ABI types in order
    bool readOnly = false;             // view or pure
    std::string signature;             // "balanceOf(address)"
    std::string selector;              // 8 hex digits of its Keccak-256

    // "0x", the selector and one 32-byte word per argument; nullopt with `error` set when the
    // count or an argument does not fit its type.
    std::optional<std::string> CallData(const std::vector<std::string>& arguments,
                                        std::string& error) const;
};

class Contract {
public:
    // Nullopt with `error` set when the ABI is not a JSON list or the address is malformed.
    // Entries that are not functions, or whose types are not plain ABI types, are skipped.
    static std::optional<Contract> Bind(std::string_view abiJson, std::string address,
                                        std::string& error);

    const std::string& address() const { return address_; }
    // The first function of that name, or null.
    const ContractFunction* GetFunction(std::string_view name) const;
    const std::vector<ContractFunction>& functions() const { return functions_; }

private:
    std::string address_;
    std::vector<ContractFunction> functions_;
};

}  // namespace engine
