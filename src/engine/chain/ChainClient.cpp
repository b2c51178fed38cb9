/*
 * Posts an eth_call over HTTP and hands the caller a JsonRpcReply, which carries an error text
 * when the transfer or the HTTP status failed.
 */
#include "engine/chain/ChainClient.h"

namespace engine {

HttpHandle ChainClient::Call(const std::string& to, const std::string& data,
                             std::optional<Ref<Object>> owner, Callback done) {
    const int id = nextId_++;
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = url_;
    request.body = EthCallBody(id, to, data);
    request.contentType = "application/json";
    request.headers = {{"Accept", "application/json"}};
    request.totalTimeout = totalTimeout;
    request.owner = std::move(owner);
    // The callback captures the id, to match the reply to its request, but not this, so it does
    // not touch the ChainClient.
    return http_.Send(std::move(request), [id, done = std::move(done)](const HttpResponse& reply) {
        if (!reply.ok()) {
            JsonRpcReply failed;
            failed.error = std::string(ToString(reply.result)) +
                           (reply.error.empty() ? "" : ": " + reply.error);
            done(failed);
            return;
        }
        done(ReadJsonRpcReply(reply.body, id));
    });
}

}  // namespace engine
