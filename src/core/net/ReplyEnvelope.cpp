/*
 * Turns a reply body into a checked JSON object and reads members out of it. Open runs Parse,
 * which turns away bodies that are too deep, malformed, not an object or without an integer status
 * that fits an int, then keeps the status and applies the failure policy. The readers share
 * Member, which answers null for a node that is not an object, so damaged data reads as missing.
 * Errors are shown through whichever feedback is current at the moment of the call.
 */
#include "core/net/ReplyEnvelope.h"

#include <cstdint>

#include "core/foundation/Helper.h"
#include "core/net/RequestFeedback.h"
#include "engine/base/JsonDepth.h"

namespace {

const nlohmann::ordered_json& Null() {
    // Data returns a reference, so the null it gives for a missing member must outlive the call.
    static const nlohmann::ordered_json null;
    return null;
}

const nlohmann::ordered_json* Member(const nlohmann::ordered_json& node, std::string_view key) {
    if (!node.is_object()) return nullptr;
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

bool InIntRange(const nlohmann::ordered_json& number) {
    // Large unsigned values are compared before any signed read: 18446744073709551615 read as
    // signed 64-bit would become -1 and pass the range check.
    if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= INT32_MAX;
    auto value = number.get<std::int64_t>();
    return value >= INT32_MIN && value <= INT32_MAX;
}

}  // namespace

std::optional<nlohmann::ordered_json> ReplyEnvelope::Parse(std::string_view body,
                                                           std::string* why) {
    if (!engine::JsonDepth::Within(body)) {
        if (why) *why = "the reply is nested too deeply";
        return std::nullopt;
    }
    // The false turns off exceptions: bad JSON comes back as a discarded value, tested first
    // below.
    auto reply = nlohmann::ordered_json::parse(body, nullptr, false);
    const char* reason = nullptr;
    if (reply.is_discarded()) {
        reason = "the reply is not JSON";
    } else if (!reply.is_object()) {
        reason = "the reply is not a JSON object";
    } else if (auto* status = Member(reply, "status"); !status || !status->is_number_integer()) {
        reason = "the reply has no integer \"status\"";
    } else if (!InIntRange(*status)) {
        reason = "the reply's \"status\" is out of range";
    }
    if (reason) {
        if (why) *why = reason;
        return std::nullopt;
    }
    return reply;
}

int ReplyEnvelope::Status(const nlohmann::ordered_json& reply) {
    auto* status = Member(reply, "status");
    // -1 is not 0, so a missing status does not count as success. The cast below relies on Parse
    // having checked the range.
    if (!status || !status->is_number_integer()) return -1;
    return static_cast<int>(status->get<std::int64_t>());
}

std::string ReplyEnvelope::Text(const nlohmann::ordered_json& node, std::string_view key) {
    auto* member = Member(node, key);
    if (!member) return "";
    if (member->is_string()) return member->get<std::string>();
    return member->dump();
}

std::string ReplyEnvelope::JsonText(const nlohmann::ordered_json& node, std::string_view key) {
    auto* member = Member(node, key);
    return member ? member->dump() : "";
}

const nlohmann::ordered_json& ReplyEnvelope::Data(const nlohmann::ordered_json& reply) {
    auto* data = Member(reply, "data");
    return data ? *data : Null();
}

const nlohmann::ordered_json& OpenedReply::data() const {
    return ReplyEnvelope::Data(reply);
}

std::optional<OpenedReply> ReplyEnvelope::Open(std::string_view body, OnFailure policy) {
    auto parsed = Parse(body);
    if (!parsed) return std::nullopt;
    OpenedReply opened{std::move(*parsed), 0};
    // Read from the moved-to reply, since `parsed` has given up its content.
    opened.status = Status(opened.reply);
    if (opened.ok() || policy == OnFailure::OwnBranch) return opened;
    if (policy == OnFailure::ErrorToast) ShowStatusError(opened.status);
    return std::nullopt;
}

void ReplyEnvelope::ShowStatusError(int status) {
    ShowError(Helper::GetErrorMessage(status));
}

void ReplyEnvelope::ShowError(const std::string& message) {
    if (auto* feedback = RequestFeedback::Current())
        feedback->ShowRequestError(kErrorTitle, message);
}
