/*
 * Builds the JSON and plain-text replies; both envelopes go through DumpJson, so they share its
 * handling of bad text.
 */
#include "services/Reply.h"

namespace services {

std::string DumpJson(const nlohmann::json& value) {
    // An indent of -1 keeps everything on one line, and the replace handler substitutes U+FFFD for
    // invalid UTF-8, where the default handler would throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Reply Envelope(int status, const nlohmann::json& data) {
    Reply reply;
    reply.body = DumpJson({{"status", status}, {"data", data}});
    return reply;
}

Reply PagedEnvelope(int status, const nlohmann::json& data, int total) {
    Reply reply;
    reply.body = DumpJson({{"status", status}, {"data", data}, {"total", total}});
    return reply;
}

Reply PlainReply(int httpStatus, std::string text) {
    Reply reply;
    reply.httpStatus = httpStatus;
    reply.contentType = "text/plain";
    reply.body = std::move(text);
    return reply;
}

}  // namespace services
