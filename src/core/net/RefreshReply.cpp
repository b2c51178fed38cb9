#include "core/net/RefreshReply.h"

std::optional<RefreshReply> RefreshReply::From(const OpenedReply& reply) {
    const auto& data = reply.data();
    if (!data.is_object()) return std::nullopt;
    auto token = data.find("token");
    if (token == data.end() || !token->is_string()) return std::nullopt;
    RefreshReply read;
    // A JSON string reads as its plain value: the quotes are already gone.
    read.token = token->get<std::string>();
    if (read.token.empty()) return std::nullopt;
    read.publicAddress = ReplyEnvelope::Text(data, "publicAddress");
    return read;
}
