/*
 * Checks both directions of an eth_call exchange as plain text, with no network. The request side
 * compares the built body character by character. The reply side is a table: a row holds a raw
 * body and either the decimal value it must yield or a piece of the error text, and the
 * parameterised test reads it as the answer to request 3.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/chain/JsonRpc.h"

namespace {

using namespace engine;

TEST(JsonRpc, AnEthCallBody) {
    EXPECT_EQ(EthCallBody(7, "0xabc", "0x70a08231"),
              R"({"jsonrpc":"2.0","id":7,"method":"eth_call","params":[{"to":"0xabc",)"
              R"("data":"0x70a08231"},"latest"]})");
}

// 46 zeros and 18 digits make the 64 hex digits of one 256-bit word, worth 1234500000000000000000.
// Keep it above kReplies, whose initialiser reads it: globals in one file are initialised in order
// of definition.
const std::string kWord = "0x" + std::string(46, '0') + "42ec210956b3ba0000";

struct ReplyCase {
    std::string body;
    const char* value;  // decimal, or null for an error
    const char* error;  // part of the message
};

class EthCallReplies : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(EthCallReplies, GiveTheNumberOrSayWhy) {
    const ReplyCase& c = GetParam();
    std::string error;
    auto value = ReadEthCallUint256(c.body, 3, error);
    if (c.value) {
        // The assertion ends the test on a failed read, so the next line does not dereference an
        // empty result.
        ASSERT_TRUE(value) << error;
        EXPECT_EQ(value->ToDecimal(), c.value);
    } else {
        EXPECT_FALSE(value);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Several rows differ from a good reply in one detail: id 4 or the string "3" instead of the
// number 3, or a word without its 0x.
const ReplyCase kReplies[] = {
    {R"({"jsonrpc":"2.0","id":3,"result":")" + kWord + R"("})", "1234500000000000000000", ""},
    {R"({"jsonrpc":"2.0","id":3,"result":"0x)" + std::string(64, '0') + R"("})", "0", ""},
    {R"({"jsonrpc":"2.0","id":3,"error":{"code":-32000,"message":"execution reverted"}})", nullptr,
     "-32000: execution reverted"},
    {R"({"jsonrpc":"2.0","id":3,"error":{"code":-32601}})", nullptr, "-32601: no message"},
    {R"({"jsonrpc":"2.0","id":3,"error":"bad"})", nullptr, "error: \"bad\""},
    {R"({"jsonrpc":"2.0","id":3,"result":"0x"})", nullptr, "short: 0 hex digits"},
    {R"({"jsonrpc":"2.0","id":3,"result":"0x1234"})", nullptr, "short"},
    {R"({"jsonrpc":"2.0","id":3,"result":"0x)" + std::string(66, '1') + R"("})", nullptr,
     "more than 256 bits"},
    {R"({"jsonrpc":"2.0","id":3,"result":"0x)" + std::string(63, '0') + R"(g"})", nullptr,
     "not hex"},
    {R"({"jsonrpc":"2.0","id":3,"result":")" + std::string(66, '0') + R"("})", nullptr, "not hex"},
    {R"({"jsonrpc":"2.0","id":3,"result":12})", nullptr, "no result text"},
    {R"({"jsonrpc":"2.0","id":3})", nullptr, "no result text"},
    {R"({"jsonrpc":"2.0","id":4,"result":")" + kWord + R"("})", nullptr, "another request"},
    {R"({"jsonrpc":"2.0","id":"3","result":")" + kWord + R"("})", nullptr, "another request"},
    {R"({"jsonrpc":"1.0","id":3,"result":")" + kWord + R"("})", nullptr, "not JSON-RPC 2.0"},
    {R"([{"jsonrpc":"2.0","id":3}])", nullptr, "not a JSON-RPC object"},
    {"<html>502 Bad Gateway</html>", nullptr, "not JSON"},
    {"", nullptr, "not JSON"},
};

INSTANTIATE_TEST_SUITE_P(Table, EthCallReplies, ::testing::ValuesIn(kReplies),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
