#pragma once
// The backend's reply envelope: a JSON object whose integer "status" is 0 on success and whose
// "data" holds the payload. Readers here never throw on damaged replies.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class ReplyEnvelope {
public:
    // Status 1, 3 and 444: the access token is invalid or expired.
    static bool IsExpiredToken(int status) { return status == 1 || status == 3 || status == 444; }
    static constexpr int kCaptchaRequired = 556;

    // The reply, when it is a JSON object with an integer "status"; else nothing, with a short
    // reason in `why` (never the body itself: it may hold a token).
    static std::optional<nlohmann::ordered_json> Parse(std::string_view body,
                                                       std::string* why = nullptr);
    static int Status(const nlohmann::ordered_json& reply);

    // A member's text: a JSON string as its plain value, anything else as its compact JSON
    // text; "" when missing.
    static std::string Text(const nlohmann::ordered_json& node, std::string_view key);
    // A member's compact JSON text (a string keeps its quotes); "" when missing.
    static std::string JsonText(const nlohmann::ordered_json& node, std::string_view key);
    // The reply's "data", or null when it has none.
    static const nlohmann::ordered_json& Data(const nlohmann::ordered_json& reply);
};
