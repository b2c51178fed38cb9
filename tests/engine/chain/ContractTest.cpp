/*
 * Checks the hash used for contract calls, then how a Contract binds functions from a JSON ABI and
 * encodes their arguments. Both Contract tests bind kAbi, which mixes usable entries with ones to
 * be skipped, to the address kToken. Bind and CallData signal failure with an empty result and
 * leave the reason in the caller's error string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/chain/Contract.h"
#include "engine/chain/Keccak256.h"

namespace {

using namespace engine;

TEST(Keccak256, IsTheChainsHashNotSha3) {
    EXPECT_EQ(ToHex(Keccak256("")),
              "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470");
    // Both hashes are 32 bytes long and differ in padding, so a mix-up would not show in the size.
    EXPECT_NE(ToHex(Keccak256("")).substr(0, 8), "a7ffc6f8") << "that is FIPS SHA3-256";
    // A selector is the first four bytes of the signature's hash, written as 8 hex digits without
    // 0x.
    EXPECT_EQ(FunctionSelector("transfer(address,uint256)"), "a9059cbb");
    EXPECT_EQ(FunctionSelector("balanceOf(address)"), "70a08231");
    EXPECT_EQ(FunctionSelector("totalSupply()"), "18160ddd");
}

// Three entries can be bound: balanceOf, totalSupply and transfer. totalSupply has no type, which
// counts as a function. The rest fail on their kind, a tuple input, a name or type that is a
// number, or not being an object.
constexpr const char* kAbi = R"([
  {"type":"constructor","inputs":[]},
  {"type":"event","name":"Transfer","inputs":[{"name":"from","type":"address"}]},
  {"type":"function","name":"balanceOf","stateMutability":"view",
   "inputs":[{"name":"account","type":"address"}],"outputs":[{"name":"","type":"uint256"}]},
  {"name":"totalSupply","constant":true,"inputs":[],"outputs":[{"type":"uint256"}]},
  {"type":"function","name":"transfer","stateMutability":"nonpayable",
   "inputs":[{"type":"address"},{"type":"uint256"}],"outputs":[{"type":"bool"}]},
  {"type":"function","name":"swap","inputs":[{"type":"tuple","components":[]}]},
  {"type":"function","name":7},
  {"type":"function","name":"odd","inputs":[{"type":5}]},
  "junk"
])";

constexpr const char* kToken = "0x7e55e1c0000000000000000000000000000000b0";

TEST(Contract, BindsItsFunctionsFromTheAbi) {
    std::string error;
    auto contract = Contract::Bind(kAbi, kToken, error);
    ASSERT_TRUE(contract) << error;
    EXPECT_EQ(contract->address(), kToken);
    ASSERT_EQ(contract->functions().size(), 3u) << "events, tuples and damaged entries skipped";
    const ContractFunction* balanceOf = contract->GetFunction("balanceOf");
    ASSERT_NE(balanceOf, nullptr);
    EXPECT_EQ(balanceOf->signature, "balanceOf(address)");
    EXPECT_EQ(balanceOf->selector, "70a08231");
    EXPECT_TRUE(balanceOf->readOnly);
    EXPECT_EQ(balanceOf->outputs, std::vector<std::string>{"uint256"});
    const ContractFunction* totalSupply = contract->GetFunction("totalSupply");
    ASSERT_NE(totalSupply, nullptr);
    EXPECT_TRUE(totalSupply->readOnly) << "the older \"constant\" flag";
    EXPECT_FALSE(contract->GetFunction("transfer")->readOnly);
    EXPECT_EQ(contract->GetFunction("swap"), nullptr);

    // An address has 40 hex digits and is padded on the left with 24 zeros to a 32-byte word.
    // Upper-case digits come out in lower case.
    EXPECT_EQ(balanceOf->CallData({"0x5E55E1A0000000000000000000000000000D3E00"}, error),
              "0x70a08231" + std::string(24, '0') + "5e55e1a0000000000000000000000000000d3e00");
    EXPECT_EQ(totalSupply->CallData({}, error), "0x18160ddd");
    // Arguments follow in signature order, one 64-digit word each, so 0x10 becomes 62 zeros and
    // then 10.
    EXPECT_EQ(contract->GetFunction("transfer")->CallData({kToken, "0x10"}, error),
              "0xa9059cbb" + std::string(24, '0') + std::string(kToken).substr(2) +
                  std::string(62, '0') + "10");
}

TEST(Contract, RefusesBadAbisAddressesAndArguments) {
    std::string error;
    EXPECT_FALSE(Contract::Bind("{\"not\":\"a list\"}", kToken, error));
    EXPECT_EQ(error, "the ABI is not a JSON list");
    // Unfinished JSON is refused through the same empty result, without an exception reaching the
    // caller.
    EXPECT_FALSE(Contract::Bind("[", kToken, error));
    EXPECT_FALSE(Contract::Bind("[]", "0x1234", error));
    EXPECT_EQ(error, "not a contract address: 0x1234");

    auto contract = Contract::Bind(kAbi, kToken, error);
    ASSERT_TRUE(contract);
    const ContractFunction* balanceOf = contract->GetFunction("balanceOf");
    // In turn: empty, too short, without the 0x prefix, and with digits that are not hex.
    for (const char* bad : {"", "0x12", "5e55e1a0000000000000000000000000000d3e0000",
                            "0xzz55e1a0000000000000000000000000000d3e00"}) {
        // Cleared so that a message from the previous pass cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(balanceOf->CallData({bad}, error)) << bad;
        EXPECT_NE(error.find("is not a address"), std::string::npos) << error;
    }
    EXPECT_FALSE(balanceOf->CallData({}, error));
    EXPECT_EQ(error, "balanceOf(address) takes 1 arguments, not 0");
    // The second argument is a uint256, which has no negative values, so the minus sign is
    // refused.
    EXPECT_FALSE(contract->GetFunction("transfer")->CallData({kToken, "-5"}, error));
}

}  // namespace
