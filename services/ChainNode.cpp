/*
 * Answers JSON-RPC calls from an in-memory ledger of contract to address to balance. Load fills
 * both the working ledger and the seed copy that Reset goes back to; SetBalance changes the
 * working one only. Handle checks a request before it takes the lock, then lets a pending switch
 * answer first and falls back to CallResult. Contract and address keys are stored and looked up in
 * lower case, so mixed-case spellings of one address meet in one entry.
 */
#include "services/ChainNode.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

namespace services {

namespace {

using Json = nlohmann::json;

// Selectors are kept without "0x" and in lower case, because CallResult compares them with input
// that has been stripped and lowered the same way.
constexpr std::string_view kBalanceOf = "70a08231";
constexpr std::string_view kTotalSupply = "18160ddd";

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// True for empty text as well, so callers that need digits must check the length themselves, as
// IsAddress does.
bool IsHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// 42 characters are "0x" plus 40 hex digits, that is 20 bytes. The prefix must be a lower-case
// "0x"; the digits may be in either case.
bool IsAddress(std::string_view text) {
    return text.size() == 42 && text.substr(0, 2) == "0x" && IsHex(text.substr(2));
}

// `member` is "result" or "error", so a reply carries one of the two and never both.
Reply JsonReply(const Json& id, const char* member, Json value) {
    Reply reply;
    reply.body = DumpJson(Json{{"jsonrpc", "2.0"}, {"id", id}, {member, std::move(value)}});
    return reply;
}

Reply ErrorReply(const Json& id, int code, const std::string& message) {
    return JsonReply(id, "error", Json{{"code", code}, {"message", message}});
}

}  // namespace

// Builds the new ledger in a local and installs it only at the end, so a damaged file leaves the
// old ledger and seed untouched. Pending switches and the call count are not reset here.
bool ChainNode::Load(const std::filesystem::path& file, std::string& error) {
    Ledger ledger;
    if (std::filesystem::exists(file)) {
        std::ifstream in(file);
        // Parsing without exceptions gives a discarded value on bad JSON, which is not an object
        // and so fails the check below.
        const Json data = Json::parse(in, nullptr, false);
        const auto fail = [&](const std::string& what) {
            error = file.filename().string() + ": " + what;
            return false;
        };
        if (!data.is_object() || !data.contains("tokens") || !data["tokens"].is_array())
            return fail("not an object with a \"tokens\" list");
        for (const auto& token : data["tokens"]) {
            if (!token.is_object() || !token.contains("contract") ||
                !token["contract"].is_string() || !IsAddress(token["contract"].get<std::string>()))
                return fail("a token without a \"contract\" address");
            // The entry is made before "balances" is looked at: a token without balances is still
            // a known contract and answers zero instead of "0x". Two tokens with the same contract
            // share one entry, and a later balance replaces an earlier one.
            auto& balances = ledger[Lower(token["contract"].get<std::string>())];
            if (!token.contains("balances")) continue;
            if (!token["balances"].is_object()) return fail("\"balances\" is not an object");
            for (const auto& [address, amount] : token["balances"].items()) {
                // Amounts must be text, since a JSON number cannot hold 256 bits exactly; a number
                // ends up as nullopt and is refused below.
                auto value = amount.is_string()
                                 ? engine::UInt256::FromDecimal(amount.get<std::string>())
                                 : std::nullopt;
                if (!IsAddress(address) || !value)
                    return fail("the balance of \"" + address + "\" is not a decimal text");
                balances[Lower(address)] = *value;
            }
        }
    }
    std::lock_guard lock(mutex_);
    seed_ = ledger;
    ledger_ = std::move(ledger);
    return true;
}

bool ChainNode::SetBalance(std::string_view contract, std::string_view address,
                           const engine::UInt256& amount) {
    if (!IsAddress(contract) || !IsAddress(address)) return false;
    std::lock_guard lock(mutex_);
    ledger_[Lower(contract)][Lower(address)] = amount;
    return true;
}

// Tells two cases apart: no value for an unknown contract, zero for an address the known contract
// has no entry for.
std::optional<engine::UInt256> ChainNode::BalanceOf(std::string_view contract,
                                                    std::string_view address) const {
    std::lock_guard lock(mutex_);
    auto token = ledger_.find(Lower(contract));
    if (token == ledger_.end()) return {};
    auto balance = token->second.find(Lower(address));
    return balance == token->second.end() ? engine::UInt256() : balance->second;
}

// Replaces whatever switch was pending, including one from AnswerResult; switches do not queue.
// With `times` at 0 or less, the next call goes to the ledger.
void ChainNode::AnswerError(int code, std::string message, int times) {
    std::lock_guard lock(mutex_);
    switch_ = {std::make_pair(code, std::move(message)), std::nullopt, times};
}

void ChainNode::AnswerResult(std::string result, int times) {
    std::lock_guard lock(mutex_);
    switch_ = {std::nullopt, std::move(result), times};
}

int ChainNode::callCount() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void ChainNode::Reset() {
    std::lock_guard lock(mutex_);
    ledger_ = seed_;
    switch_ = {};
    calls_ = 0;
}

// Reads the ledger without locking, so the caller must hold mutex_. Calling BalanceOf from here
// instead would lock the same non-recursive mutex twice. Returns nullopt with `error` filled when
// the call reverts. `data` must start with "0x", which Handle has checked.
std::optional<std::string> ChainNode::CallResult(const std::string& to, const std::string& data,
                                                 std::pair<int, std::string>& error) const {
    auto token = ledger_.find(Lower(to));
    // No contract at that address: a call returns nothing.
    if (token == ledger_.end()) return "0x";
    const std::string input = Lower(data.substr(2));
    const std::string_view selector = std::string_view(input).substr(0, 8);
    // The argument is a 32-byte word with the address right-aligned: 8 selector digits, 24 zeros,
    // then 40 address digits starting at index 32, 72 in all. A non-zero digit in the padding
    // makes the call revert.
    if (selector == kBalanceOf && input.size() == 8 + 64 &&
        input.compare(8, 24, std::string(24, '0')) == 0) {
        auto balance = token->second.find("0x" + input.substr(8 + 24));
        return (balance == token->second.end() ? engine::UInt256() : balance->second).ToHexWord();
    }
    if (selector == kTotalSupply && input.size() == 8) {
        engine::UInt256 total;
        for (const auto& entry : token->second) {
            auto sum = total.Plus(entry.second);
            // When Plus gives no sum, the total sticks at the largest value rather than wrapping
            // round to a small one.
            total = sum ? *sum : engine::UInt256::Max();
        }
        return total.ToHexWord();
    }
    error = {-32000, "execution reverted"};
    return std::nullopt;
}

Reply ChainNode::Handle(std::string_view method, std::string_view body) {
    if (method != "POST") {
        Reply reply;
        reply.httpStatus = 405;
        reply.contentType = "text/plain";
        reply.body = "JSON-RPC takes POST";
        return reply;
    }
    // A batch, being an array, is refused as an invalid request. Both early errors carry a null
    // id, even if the request had one.
    const Json request = Json::parse(body, nullptr, false);
    if (request.is_discarded()) return ErrorReply(nullptr, -32700, "parse error");
    if (!request.is_object() || request.value("jsonrpc", Json()) != "2.0" ||
        !request.contains("method") || !request["method"].is_string())
        return ErrorReply(nullptr, -32600, "invalid request");
    const Json id = request.value("id", Json());
    const std::string name = request["method"].get<std::string>();
    if (name != "eth_call")
        return ErrorReply(id, -32601, "the method " + name + " does not exist/is not available");

    const Json params = request.value("params", Json());
    // The order matters: each member is looked up only after `contains` has found it, because
    // indexing a const object with a missing key is undefined. Bare "0x" data passes here and
    // reverts later. Further parameters, such as a block tag, are ignored.
    const bool wellFormed = params.is_array() && !params.empty() && params[0].is_object() &&
                            params[0].contains("to") && params[0]["to"].is_string() &&
                            IsAddress(params[0]["to"].get<std::string>()) &&
                            params[0].contains("data") && params[0]["data"].is_string() &&
                            params[0]["data"].get<std::string>().substr(0, 2) == "0x" &&
                            IsHex(params[0]["data"].get<std::string>().substr(2));
    if (!wellFormed) return ErrorReply(id, -32602, "invalid argument 0");

    std::lock_guard lock(mutex_);
    // Counts well-formed eth_calls only, those answered by a switch included.
    ++calls_;
    // With `times` at 2, the next two calls get the switched answer and the third reads the ledger
    // again.
    if (switch_.times > 0) {
        --switch_.times;
        if (switch_.error) return ErrorReply(id, switch_.error->first, switch_.error->second);
        if (switch_.result) return JsonReply(id, "result", *switch_.result);
    }
    std::pair<int, std::string> error;
    auto result =
        CallResult(params[0]["to"].get<std::string>(), params[0]["data"].get<std::string>(), error);
    return result ? JsonReply(id, "result", *result) : ErrorReply(id, error.first, error.second);
}

}  // namespace services
