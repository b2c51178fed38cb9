/*
 * Builds the JSON body of an eth_call and reads the node's answer. ReadJsonRpcReply checks the
 * envelope step by step and returns either a result text or an error text. ReadUint256Word turns a
 * result into a number, and ReadEthCallUint256 chains the two, passing on the first error.
 */
#include "engine/chain/JsonRpc.h"

#include <nlohmann/json.hpp>

#include "engine/base/JsonDepth.h"

namespace engine {

namespace {

// 32 bytes at two hex digits each.
constexpr size_t kWordDigits = 64;

std::string ErrorText(const nlohmann::json& error) {
    // An error that is not an object is shown as raw JSON, so the node's answer still reaches the
    // message.
    if (!error.is_object()) return "error: " + error.dump();
    std::string code = error.contains("code") ? error["code"].dump() : "no code";
    auto message = error.find("message");
    return code + ": " +
           (message != error.end() && message->is_string() ? message->get<std::string>()
                                                           : std::string("no message"));
}

}  // namespace

std::string EthCallBody(int id, std::string_view to, std::string_view data) {
    // ordered_json keeps the members in the order written here; the plain json type would sort
    // them by name.
    nlohmann::ordered_json call = {{"to", to}, {"data", data}};
    nlohmann::ordered_json body = {{"jsonrpc", "2.0"},
                                   {"id", id},
                                   {"method", "eth_call"},
                                   {"params", nlohmann::ordered_json::array({call, "latest"})}};
    return body.dump();
}

JsonRpcReply ReadJsonRpcReply(std::string_view body, int id) {
    JsonRpcReply reply;
    if (!JsonDepth::Within(body)) {
        reply.error = "the reply is nested too deeply";
        return reply;
    }
    // With exceptions off, bad JSON comes back as a discarded value.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) {
        reply.error = "the reply is not JSON";
        return reply;
    }
    if (!json.is_object()) {
        reply.error = "the reply is not a JSON-RPC object";
        return reply;
    }
    auto version = json.find("jsonrpc");
    if (version == json.end() || *version != "2.0") {
        reply.error = "the reply is not JSON-RPC 2.0";
        return reply;
    }
    auto replyId = json.find("id");
    // The type is tested first, so an id sent back as the text "7" does not match request 7.
    if (replyId == json.end() || !replyId->is_number_integer() || *replyId != id) {
        reply.error = "the reply answers another request";
        return reply;
    }
    // Tested before the result, so a reply that carries both is reported as an error.
    if (auto error = json.find("error"); error != json.end()) {
        reply.error = ErrorText(*error);
        return reply;
    }
    auto result = json.find("result");
    if (result == json.end() || !result->is_string()) {
        reply.error = "the reply has no result text";
        return reply;
    }
    reply.result = result->get<std::string>();
    return reply;
}

std::optional<UInt256> ReadUint256Word(std::string_view result, std::string& error) {
    if (!result.starts_with("0x")) {
        error = "the result is not hex";
        return {};
    }
    const size_t digits = result.size() - 2;
    // A bare "0x" ends here as "short: 0 hex digits" and is not read as zero.
    if (digits < kWordDigits) {
        error = "the result is short: " + std::to_string(digits) + " hex digits";
        return {};
    }
    if (digits > kWordDigits) {
        error = "the result holds more than 256 bits";
        return {};
    }
    // The length is already exactly 64 digits, so this can fail only on a character that is not
    // hex.
    auto value = UInt256::FromHex(result);
    if (!value) error = "the result is not hex";
    return value;
}

std::optional<UInt256> ReadEthCallUint256(std::string_view body, int id, std::string& error) {
    JsonRpcReply reply = ReadJsonRpcReply(body, id);
    if (!reply.result) {
        error = reply.error;
        return {};
    }
    return ReadUint256Word(*reply.result, error);
}

}  // namespace engine
