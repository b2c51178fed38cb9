/*
 * Runs a token balance reader against a local chain node and checks the value it hands back, the
 * whole-token count it stores for the user, the change events and the log lines. SetUp points the
 * reader's static URL at the test server and sets the account to read; ReadBalance then follows
 * the raw 256-bit path, while ReadQbx follows the path that ends in the user's stored count. The
 * reader is a shared instance with static settings, so a reset has to follow each use. Replies
 * arrive asynchronously, and the helpers run the engine until the callback has fired.
 */
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/chain/TokenController.h"
#include "core/foundation/EventDispatcher.h"
#include "core/net/BackendFixture.h"
#include "engine/base/Settings.h"
#include "services/ChainNode.h"

namespace {

using engine::UInt256;
using services::ChainNode;

// The tests expect the node to report zero for this address until one of them sets a balance.
constexpr const char* kNobody = "0x00000000000000000000000000000000000a11ce";

// Holds the shared reader and the list of posted values. The base SetUp has to come first because
// the URL is built from its server, and the base TearDown comes last because the user store is
// still written before it.
class TokenControllerTest : public nettest::BackendTest {
protected:
    void SetUp() override {
        nettest::BackendTest::SetUp();
        TokenController::URL = server->RootUrl() + "chain";
        reader = &TokenController::Instance();
        reader->from = nettest::kDemoAddress;
        // Zeroed before the listener is registered, so this write cannot add an entry to posted.
        user().UserTokenQBX(0);
        // The cast throws unless the event carries exactly an int, so a change of the payload type
        // shows up here.
        EventDispatcher::Instance().RegisterListener(
            EventID::UserTokenQBXChanged,
            [this](const std::any& value) { posted.push_back(std::any_cast<int>(value)); });
    }
    void TearDown() override {
        user().UserTokenQBX(0);
        TokenController::Reset();
        nettest::BackendTest::TearDown();
    }

    // The balance GetBalanceOf gives, once its reply is in.
    std::optional<UInt256> ReadBalance() {
        // Stays empty until the callback runs, which tells "no reply" apart from a balance of
        // zero. A reply given at once, inside GetBalanceOf, works as well, since the condition
        // reads the same variable. On a timeout the empty value is returned after the failure is
        // recorded, so callers assert it before they dereference it.
        std::optional<UInt256> balance;
        reader->GetBalanceOf([&](const UInt256& value) { balance = value; });
        if (!RunUntil([&] { return balance.has_value(); })) ADD_FAILURE() << "no balance came";
        return balance;
    }
    // The callback carries no value: the result is found in user().UserTokenQBX() and in posted
    // once this returns.
    void ReadQbx() {
        bool done = false;
        reader->GetBalanceQBX([&] { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }));
    }

    TokenController* reader = nullptr;
    std::vector<int> posted;
};

TEST_F(TokenControllerTest, ReadsABalanceWithEighteenDecimalsFromTheNode) {
    auto balance = ReadBalance();
    ASSERT_TRUE(balance);
    // 1234.5 tokens times 10^18 gives this integer; FormatBalance puts the point 18 digits from
    // the right and keeps the trailing zeros.
    EXPECT_EQ(balance->ToDecimal(), "1234500000000000000000");
    EXPECT_EQ(TokenController::FormatBalance(*balance), "1234.500000000000000000");
    // Binding the contract adds no counted call: the one call is the balance request itself.
    EXPECT_EQ(server->chain().callCount(), 1);
    EXPECT_TRUE(reader->contractQbxToken) << "bound on the first read";
    // The first four bytes of the Keccak-256 hash of "balanceOf(address)", as Ethereum contracts
    // expect at the start of the call data.
    EXPECT_EQ(reader->balanceOfFunction->selector, "70a08231");
    EXPECT_EQ(reader->getTotalSupplyFunction->signature, "totalSupply()");

    ReadQbx();
    EXPECT_EQ(user().UserTokenQBX(), 1234) << "whole tokens, the fraction cut off";
    // One event for the change from 0 to 1234.
    EXPECT_EQ(posted, std::vector<int>{1234});
    EXPECT_EQ(log.Count("err:"), 0);
    // 0xdbba0 is 900000, written without leading zeros as JSON-RPC quantities are.
    EXPECT_EQ(reader->gas.ToHexQuantity(), "0xdbba0");
}

TEST_F(TokenControllerTest, ZeroAndHugeBalances) {
    reader->from = kNobody;
    auto zero = ReadBalance();
    ASSERT_TRUE(zero);
    EXPECT_TRUE(zero->IsZero());
    EXPECT_EQ(TokenController::FormatBalance(*zero), "0.000000000000000000");

    // 2^255 + 1: the top bit would turn negative in a signed type and the lowest bit would be lost
    // in a double, so an equal value shows that neither conversion took place.
    const UInt256 huge =
        *UInt256::FromHex("0x8000000000000000000000000000000000000000000000000000000000000001");
    ASSERT_TRUE(server->chain().SetBalance(ChainNode::kTokenContract, kNobody, huge));
    EXPECT_EQ(ReadBalance(), huge) << "held exactly";
    ReadQbx();
    // Even after division by 10^18 the count is far above what an int holds, so it stops at 2^31 -
    // 1 instead of wrapping round.
    EXPECT_EQ(user().UserTokenQBX(), 2147483647) << "clamped to the 32-bit range";
    EXPECT_EQ(log.Count("err:"), 0);
}

// Each bad reply must store zero, post one change and write one error line. The callback still has
// to fire, or ReadQbx would time out.
TEST_F(TokenControllerTest, BadRepliesGiveZeroWithOneLogLine) {
    struct Case {
        const char* what;
        std::function<void(ChainNode&)> arrange;
        const char* line;
    };
    // Each reply breaks one rule. The 64 letters z have the right length, so the hex check is what
    // rejects them; a 1 followed by 64 zeros is 2^256, one more than the largest value that fits.
    const Case cases[] = {
        {"an error object", [](ChainNode& n) { n.AnswerError(-32000, "execution reverted"); },
         "err:-32000: execution reverted : "},
        {"a short result", [](ChainNode& n) { n.AnswerResult("0x12"); },
         "err:the result is short: 2 hex digits : "},
        {"a non-hex result", [](ChainNode& n) { n.AnswerResult("0x" + std::string(64, 'z')); },
         "err:the result is not hex : "},
        {"more than 256 bits", [](ChainNode& n) { n.AnswerResult("0x1" + std::string(64, '0')); },
         "err:the result holds more than 256 bits : "},
        {"no contract there", [](ChainNode& n) { n.AnswerResult("0x"); },
         "err:the result is short: 0 hex digits : "},
    };
    for (const Case& c : cases) {
        // Starts from a value other than zero, so that storing 0 is a real change and posts an
        // event. posted is cleared after this write, which posts an event of its own.
        user().UserTokenQBX(7);
        posted.clear();
        log.Clear();
        c.arrange(server->chain());
        ReadQbx();
        EXPECT_EQ(user().UserTokenQBX(), 0) << c.what;
        EXPECT_EQ(posted, std::vector<int>{0}) << c.what;
        EXPECT_EQ(log.Count(c.line), 1) << c.what;
        // Together with the line before, this shows that the expected line is the sole error.
        EXPECT_EQ(log.Count("err:"), 1) << c.what;
    }
}

TEST_F(TokenControllerTest, ADeadOrUntrustedNodeGivesZero) {
    // TLS is verified: without the stand-in's certificate the node is not trusted.
    http().SetCaFile("");
    auto untrusted = ReadBalance();
    ASSERT_TRUE(untrusted);
    EXPECT_TRUE(untrusted->IsZero());
    EXPECT_EQ(log.Count("err:ConnectionError"), 1);
    // The TLS handshake fails before a request is sent, so the node counts nothing.
    EXPECT_EQ(server->chain().callCount(), 0);

    // The certificate is put back so that the stopped server is the one cause left for the second
    // failure.
    http().SetCaFile(certificate);
    server->Stop();
    log.Clear();
    auto dead = ReadBalance();
    ASSERT_TRUE(dead);
    EXPECT_TRUE(dead->IsZero());
    EXPECT_EQ(log.Count("err:ConnectionError"), 1);
}

TEST_F(TokenControllerTest, WhatCannotBeAskedFailsAtOnce) {
    // Not an address, so the argument cannot be encoded and the read ends with zero before
    // anything is sent.
    reader->from = "nobody";
    auto badAddress = ReadBalance();
    ASSERT_TRUE(badAddress);
    EXPECT_TRUE(badAddress->IsZero());
    EXPECT_EQ(log.Count("err:argument 1 of balanceOf(address) is not a address: nobody : "), 1);

    // The bound contract is kept between reads; without dropping it the changed ABI name would not
    // be looked up. The account is still "nobody", yet the missing ABI is what gets logged, so it
    // is loaded before the argument is checked.
    reader->contractQbxToken.reset();
    reader->contractABI = "chain/no_such_abi";
    EXPECT_TRUE(ReadBalance()->IsZero());
    EXPECT_EQ(log.Count("err:the contract ABI chain/no_such_abi is missing : "), 1);
    EXPECT_EQ(server->chain().callCount(), 0);
}

TEST_F(TokenControllerTest, TheDelayedReadStartsAfterFiveSeconds) {
    // The routine runs on engine time: at 4.9 seconds no call has gone out, and the stored count
    // then changes without any further request from the test.
    reader->StartRoutine(reader->delayRecall());
    test->Run(4.9);
    EXPECT_EQ(server->chain().callCount(), 0);
    EXPECT_TRUE(RunUntil([&] { return user().UserTokenQBX() == 1234; }, 600));
    EXPECT_EQ(server->chain().callCount(), 1);
}

TEST_F(TokenControllerTest, InitAndAccountSetupReadNothing) {
    reader->Init();
    reader->AccountSetup();
    EXPECT_TRUE(Settle(10));
    EXPECT_EQ(server->chain().callCount(), 0);
    // The web3 object is still unset after both calls, so neither of them connects ahead of a
    // read.
    EXPECT_FALSE(reader->web3);
    EXPECT_EQ(std::string(TokenController::PRIVATE_KEY).size(), 2u);
    EXPECT_EQ(&TokenController::Instance(), reader) << "one per scene";
}

// Runs without the fixture, so it captures the log itself and has to reset the static settings at
// its end.
TEST(TokenControllerSettings, ChainAddressesComeFromSettings) {
    engine::LogCapture log;
    engine::Settings settings({"--chain-url=http://127.0.0.1:9545/rpc",
                               "--token-contract=0x00000000000000000000000000000000000000c0"},
                              {});
    TokenController::Load(settings);
    EXPECT_EQ(TokenController::URL, "http://127.0.0.1:9545/rpc");
    EXPECT_EQ(TokenController::CONTRACT_ADDRESS, "0x00000000000000000000000000000000000000c0");

    // Both values are malformed: the scheme is neither http nor https, and an address needs 40 hex
    // digits. Each falls back to its default on its own and logs one line.
    engine::Settings bad({"--chain-url=ftp://node", "--token-contract=0x12"}, {});
    TokenController::Load(bad);
    EXPECT_EQ(TokenController::URL, TokenController::kDefaultUrl);
    EXPECT_EQ(TokenController::CONTRACT_ADDRESS, TokenController::kDefaultContract);
    EXPECT_EQ(log.Count("Setting \"chain-url\" is not an http(s) address"), 1);
    EXPECT_EQ(log.Count("Setting \"token-contract\" is not a 0x address"), 1);
    EXPECT_EQ(std::string(TokenController::kDefaultContract), ChainNode::kTokenContract)
        << "the default is the stand-in's token";
    // Load writes static members that outlive this test, so they are reset here as TearDown does
    // for the fixture.
    TokenController::Reset();
}

}  // namespace
