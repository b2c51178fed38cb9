#pragma once
// The payload of a successful token refresh: "data" with the new access token as a non-empty
// text "token", and the wallet address the login keeps. A status-0 reply without such a token
// (no data, data null, a token of another type or empty) is an invalid reply: it carries no
// session, so nothing may be sent on its strength.
#include <optional>
#include <string>

#include "core/net/ReplyEnvelope.h"

struct RefreshReply {
    std::string token;
    // "" when the reply names none.
    std::string publicAddress;

    // Nothing when `reply` holds no usable token.
    static std::optional<RefreshReply> From(const OpenedReply& reply);
};
