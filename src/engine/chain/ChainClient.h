#pragma once
// A read-only client of an Ethereum-compatible chain node over JSON-RPC: eth_call of contract
// functions, through the engine's HTTP client (so TLS is verified, at least TLS 1.2). It holds
// no keys and sends no transactions.
//
//   ChainClient chain(engine.service<HttpClient>(), "https://127.0.0.1:8443/chain");
//   chain.Call(contract.address(), data, Ref<Object>(this), [](const JsonRpcReply& reply) {...});
#include <functional>
#include <optional>
#include <string>

#include "engine/chain/JsonRpc.h"
#include "engine/net/HttpClient.h"

namespace engine {

class ChainClient {
public:
    using Callback = std::function<void(const JsonRpcReply& reply)>;

    ChainClient(HttpClient& http, std::string url) : http_(http), url_(std::move(url)) {}

    // Calls `data` on contract `to` at the latest block; the reply comes in a later frame on the
    // main thread (a transport failure or an HTTP error status as an error). Dropped when
    // `owner` is gone first.
    HttpHandle Call(const std::string& to, const std::string& data,
                    std::optional<Ref<Object>> owner, Callback done);

    const std::string& url() const { return url_; }
    // Seconds, as in HttpRequest.
    double totalTimeout = 30;

private:
    HttpClient& http_;
    std::string url_;
    int nextId_ = 1;
};

}  // namespace engine
