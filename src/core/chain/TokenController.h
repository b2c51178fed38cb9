#pragma once
// Reads the game token's balance of an account from the token contract on the chain node
// (read-only eth_call of "balanceOf") and writes its whole tokens into UserModel::UserTokenQBX.
// The login makes the reader (Init after each token refresh), but nothing in the game starts a
// read: GetBalanceOf, GetBalanceQBX and delayRecall are there for whoever sets `from`.
// Balances are held exactly, as 256-bit counts of the token's smallest unit. One per scene.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/foundation/SingletonMono.h"
#include "engine/chain/ChainClient.h"
#include "engine/chain/Contract.h"
#include "engine/chain/UInt256.h"
#include "engine/routine/Routine.h"

namespace engine {
class Settings;
}

class TokenController : public SingletonMono<TokenController> {
public:
    // A two-character placeholder: the reader signs nothing, and nothing reads it.
    static constexpr const char* PRIVATE_KEY = "0x";
    static constexpr const char* kChainUrlSetting = "chain-url";
    static constexpr const char* kTokenContractSetting = "token-contract";
    // The stand-in services' chain node as scripts/play starts them, and their token.
    static constexpr const char* kDefaultUrl = "https://127.0.0.1:8443/chain";
    static constexpr const char* kDefaultContract = "0x7e55e1c0000000000000000000000000000000b0";
    static constexpr const char* kAbiAsset = "chain/token_abi.json";
    // Places of the token's smallest unit.
    static constexpr int kDecimals = 18;
    static constexpr double kRecallDelaySeconds = 5;

    inline static std::string CONTRACT_ADDRESS = kDefaultContract;
    inline static std::string URL = kDefaultUrl;
    // Reads "chain-url" (an http(s) address) and "token-contract" (a 0x address); a malformed
    // setting is refused with a warning and the default kept.
    static void Load(const engine::Settings& settings);
    static void Reset();

    std::string contractABI = kAbiAsset;        // the asset that holds the contract's ABI
    std::string contractAddress;                // read and not used
    std::unique_ptr<engine::ChainClient> web3;  // made on the first read, bound to URL
    std::string account;                        // never created: the reader signs nothing
    std::string privateKey;                     // never set
    std::string from;                           // the account whose balance is read
    engine::UInt256 gas = 900000;               // not used by any call
    std::optional<engine::ContractFunction> balanceOfFunction;
    std::optional<engine::ContractFunction> getTotalSupplyFunction;
    std::optional<engine::Contract> contractQbxToken;

    // Called after each successful token refresh of the login; does nothing.
    void Init() {}
    void AccountSetup() {}
    // Binds the contract from the ABI asset and CONTRACT_ADDRESS, and its two functions. False
    // with `error` set when the asset, the ABI or a function is missing.
    bool GetContract(std::string& error);

    using BalanceCallback = std::function<void(const engine::UInt256& balance)>;
    // Reads the balance of `from` (binding the contract first when needed); the callback comes
    // in a later frame. Any failure logs "err:" + its message + " : " and gives 0.
    void GetBalanceOf(BalanceCallback done);
    // UserModel::UserTokenQBX = the balance's whole tokens (the fraction cut off, clamped to the
    // largest 32-bit integer); the model posts its change. `done` follows.
    void GetBalanceQBX(std::function<void()> done = {});
    // Waits 5 s of game time and starts GetBalanceQBX: StartRoutine(delayRecall()).
    engine::Routine delayRecall();

    // The amount in tokens with all 18 places: "1234.500000000000000000".
    static std::string FormatBalance(const engine::UInt256& smallestUnits);

    std::string typeName() const override { return "TokenController"; }

private:
    void Fail(const std::string& message, const BalanceCallback& done);
};
