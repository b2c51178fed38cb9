/*
 * Sends JSON-RPC calls to the server's chain node over HTTP and checks balances, error codes,
 * scripted answers and a start with a bad ledger. BalanceOfData encodes the contract call, Call
 * wraps it in a request, and Rpc posts raw text for requests that must be malformed. Tests also
 * reach into the node through server_->chain() to set balances or script replies, and the next
 * call over HTTP shows the effect. ResetAll brings back the seeded balances and a call count of
 * zero.
 */
#include <fstream>
#include <string>

#include "services/ServicesFixture.h"

namespace services::testing {
namespace {

// Holds nothing in the seeded ledger, so any balance it shows was set by a test.
constexpr const char* kSomeone = "0x00000000000000000000000000000000000a11ce";

// Encodes balanceOf(address): the 4-byte selector, then the address padded on the left to a
// 32-byte word. The 24 zeros and the address's 40 hex digits make 64; substr drops its 0x.
std::string BalanceOfData(const std::string& address) {
    return "0x70a08231" + std::string(24, '0') + address.substr(2);
}

class ChainNodeTest : public ServicesTest {
protected:
    httplib::Result Rpc(const std::string& body) {
        return client_->Post(ChainNode::kPath, body, "application/json");
    }
    nlohmann::json Call(const std::string& to, const std::string& data, int id = 1) {
        // The JSON library reads a brace list as an object when all its items are pairs starting
        // with a string. The "latest" entry is not such a pair, so params becomes an array holding
        // the call object and the block tag.
        nlohmann::json request = {{"jsonrpc", "2.0"},
                                  {"id", id},
                                  {"method", "eth_call"},
                                  {"params", {{{"to", to}, {"data", data}}, "latest"}}};
        return Body(Rpc(request.dump()));
    }
};

TEST_F(ChainNodeTest, AnswersBalancesOfTheSeededToken) {
    auto reply = Call(ChainNode::kTokenContract, BalanceOfData(kDemoAddress), 9);
    EXPECT_EQ(reply["jsonrpc"], "2.0");
    EXPECT_EQ(reply["id"], 9);
    auto balance = engine::UInt256::FromHex(reply["result"].get<std::string>());
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance->ToDecimal(), "1234500000000000000000");
    EXPECT_EQ(reply["result"].get<std::string>().size(), 66u) << "one 32-byte word";

    // Upper-case hex in the address reads the same balance; others hold nothing.
    std::string upper = BalanceOfData(kDemoAddress);
    for (auto& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The loop also turned the prefix into 0X; this puts the lower-case x back so that just the
    // digits differ.
    upper[1] = 'x';
    EXPECT_EQ(Call(ChainNode::kTokenContract, upper)["result"], reply["result"]);
    EXPECT_EQ(Call(ChainNode::kTokenContract, BalanceOfData(kSomeone))["result"],
              engine::UInt256().ToHexWord());

    ASSERT_TRUE(server_->chain().SetBalance(ChainNode::kTokenContract, kSomeone, 5));
    // The selector of totalSupply(). The answer is the demo balance plus the 5 set above, so the
    // supply follows changes to the balances.
    EXPECT_EQ(Call(ChainNode::kTokenContract, "0x18160ddd")["result"],
              engine::UInt256::FromDecimal("1234500000000000000005")->ToHexWord());
    // Four requests went through Call; setting the balance directly does not count.
    EXPECT_EQ(server_->chain().callCount(), 4);

    server_->ResetAll();
    EXPECT_EQ(server_->chain().BalanceOf(ChainNode::kTokenContract, kSomeone), engine::UInt256());
    EXPECT_EQ(server_->chain().callCount(), 0);
}

TEST_F(ChainNodeTest, ErrorsAreJsonRpcErrors) {
    struct Case {
        std::string body;
        int code;
    };
    const std::string callOther =
        R"({"jsonrpc":"2.0","id":2,"method":"eth_call","params":[{"to":")" +
        std::string(ChainNode::kTokenContract) + R"(","data":"0xa9059cbb"},"latest"]})";
    // The first four codes are the JSON-RPC standard's: unreadable JSON, invalid request, unknown
    // method, bad parameters. A batch array counts as an invalid request. The last row is well
    // formed but calls a contract function the node does not answer.
    const Case cases[] = {
        {"{", -32700},
        {R"({"id":1,"method":"eth_call"})", -32600},
        {R"([{"jsonrpc":"2.0","id":1,"method":"eth_call"}])", -32600},
        {R"({"jsonrpc":"2.0","id":1,"method":"eth_sendTransaction","params":[]})", -32601},
        {R"({"jsonrpc":"2.0","id":1,"method":"eth_call","params":[{"to":"0x12"}]})", -32602},
        {R"({"jsonrpc":"2.0","id":1,"method":"eth_call","params":"x"})", -32602},
        {callOther, -32000},
    };
    for (const Case& c : cases) {
        auto reply = Body(Rpc(c.body));
        ASSERT_TRUE(reply.contains("error")) << c.body;
        EXPECT_EQ(reply["error"]["code"], c.code) << c.body;
        EXPECT_FALSE(reply.contains("result"));
    }
    // An address without a contract returns nothing.
    EXPECT_EQ(Call(kSomeone, BalanceOfData(kDemoAddress))["result"], "0x");
    auto get = client_->Get(ChainNode::kPath);
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 405);
}

TEST_F(ChainNodeTest, TestsCanMakeTheNextCallsFail) {
    server_->chain().AnswerError(-32005, "limit exceeded", 2);
    for (int i = 0; i < 2; ++i) {
        auto reply = Call(ChainNode::kTokenContract, BalanceOfData(kDemoAddress));
        EXPECT_EQ(reply["error"]["code"], -32005);
        EXPECT_EQ(reply["error"]["message"], "limit exceeded");
    }
    // With no count given, the scripted answer serves one call and goes out unchanged even though
    // it is not hex; the call after it gets a real balance again.
    server_->chain().AnswerResult("0xnot-hex");
    EXPECT_EQ(Call(ChainNode::kTokenContract, BalanceOfData(kDemoAddress))["result"], "0xnot-hex");
    EXPECT_NE(Call(ChainNode::kTokenContract, BalanceOfData(kDemoAddress))["result"], "0xnot-hex");
}

TEST_F(ChainNodeTest, ADamagedLedgerStopsTheStart) {
    const auto folder = TempPath("chain-data");
    std::filesystem::create_directories(folder);
    // The player data is copied intact, so the ledger is what the start has to stop at.
    for (const char* name : {"players.json"})
        std::filesystem::copy_file(DefaultDataFolder() / name, folder / name);
    {
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before the server reads it.
        std::ofstream(folder / "chain.json")
            << R"({"tokens":[{"contract":")" << ChainNode::kTokenContract << R"(","balances":{")"
            << kSomeone << R"(":12}}]})";
    }
    ServerOptions options = TestOptions();
    options.dataFolder = folder;
    Server server(options);
    EXPECT_FALSE(server.Start());
    EXPECT_NE(server.error().find("chain.json"), std::string::npos) << server.error();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace services::testing
