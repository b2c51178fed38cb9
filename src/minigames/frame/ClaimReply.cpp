/*
 * Reads a claim reply by elimination, so `message` is filled only for a failure.
 */
#include "minigames/frame/ClaimReply.h"

#include "gathering/progression/ProgressionJson.h"

using namespace Dravik::Tessel;

ClaimReply ClaimReply::Read(std::string_view reply) {
    ClaimReply read;
    const auto json = progression_json::Parse(reply);
    const auto status = json.is_object() ? json.find("status") : json.end();
    if (status == json.end()) return read;
    // The type check must come first, since get<double> throws on a string; a status of "0" as
    // text therefore counts as failed.
    if (status->is_number() && status->get<double>() == 0) {
        read.outcome = Outcome::Taken;
        return read;
    }
    read.outcome = Outcome::Failed;
    read.message = json.contains("message") ? progression_json::Text(json, "message")
                                            : std::string(kDefaultMessage);
    return read;
}
