#pragma once
// The backend's reply envelope: a JSON object whose integer "status" is 0 on success and whose
// "data" holds the payload. Readers here never throw on damaged replies.
//
// A reply handler starts from Open, the one gate: it parses the body and applies the failure
// policy the handler names (its own Part decides which), so no handler reads the envelope by
// hand.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// How a handler meets a reply whose status is not 0.
enum class OnFailure {
    ErrorToast,  // the "Error" toast with the status's message; the handler does not run
    Silent,      // the handler does not run, and nothing is shown
    OwnBranch,   // the handler runs and reads the status itself
};

// A parsed envelope.
struct OpenedReply {
    nlohmann::ordered_json reply;
    int status = -1;

    bool ok() const { return status == 0; }
    // The reply's "data", or null when it has none.
    const nlohmann::ordered_json& data() const;
};

class ReplyEnvelope {
public:
    static constexpr const char* kErrorTitle = "Error";

    // The gate: nothing when `body` is not an envelope (the REST client has shown that already)
    // or when `policy` stops a failed reply; else the reply, whose status is 0 unless the policy
    // is OwnBranch.
    static std::optional<OpenedReply> Open(std::string_view body, OnFailure policy);
    // The "Error" toast with the message of `status`, through the scene's request feedback.
    static void ShowStatusError(int status);
    // The "Error" toast with `message`, through the scene's request feedback (nothing without one).
    static void ShowError(const std::string& message);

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
