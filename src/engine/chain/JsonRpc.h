#pragma once
// JSON-RPC 2.0 of a chain node: the body of an eth_call and the reading of its reply. Replies
// come from outside: anything that is not a well-formed result is an error with a message,
// never a crash or an exception.
#include <optional>
#include <string>
#include <string_view>

#include "engine/chain/UInt256.h"

namespace engine {

// {"jsonrpc":"2.0","id":id,"method":"eth_call","params":[{"to":to,"data":data},"latest"]}
std::string EthCallBody(int id, std::string_view to, std::string_view data);

struct JsonRpcReply {
    std::optional<std::string> result;  // the "result" text, when the reply is one
    std::string error;                  // else why not
};

// The result of the reply to request `id`: an object with "jsonrpc" "2.0", that id, and either
// a text "result" or an "error" object ("<code>: <message>").
JsonRpcReply ReadJsonRpcReply(std::string_view body, int id);
// A result that holds exactly one 32-byte word ("0x" and 64 hex digits) as a number.
std::optional<UInt256> ReadUint256Word(std::string_view result, std::string& error);
// Both: the number returned by an eth_call of a function that returns one uint256.
std::optional<UInt256> ReadEthCallUint256(std::string_view body, int id, std::string& error);

}  // namespace engine
