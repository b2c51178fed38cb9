// The replies the login road reads before the board: the token refresh (the new access token),
// farm-status (the server clock, the access decision, the version check, the access group's keys
// and countdown) and weather (the gate only: the background season is fixed). The road's own
// steps need the UI root, so this drives the same public readers in the same order.
#include <cstdint>

#include "FuzzSupport.h"
#include "core/foundation/Helper.h"
#include "core/foundation/StringExtension.h"
#include "core/net/RefreshReply.h"
#include "core/net/ReplyEnvelope.h"
#include "core/player/DateTime.h"
#include "core/startup/AccessGroupCountdown.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::Text(data, size);
    auto reply = ReplyEnvelope::Open(body, OnFailure::OwnBranch);
    if (!reply || !reply->ok()) return 0;
    (void)RefreshReply::From(*reply);

    const auto& farm = reply->data();
    (void)DateTime::ParseIso8601(StringExtension::Cut(ReplyEnvelope::Text(farm, "currentTime")));
    const bool admitted = farm.is_object() && farm.contains("status") &&
                          farm["status"].is_number_integer() && farm["status"].get<int>() == 1;
    if (admitted) {
        (void)Helper::CheckUpgradeVersion(ReplyEnvelope::JsonText(farm, "version"));
        return 0;
    }
    for (const char* key : {"currentTime", "currentGroup", "totalGroup", "inGroup", "nextGroup"})
        (void)ReplyEnvelope::JsonText(farm, key);
    if (auto target = AccessGroupCountdown::Target(ReplyEnvelope::Text(farm, "nextGroup"))) {
        const DateTime floor = AccessGroupCountdown::WithStaleFloor(*target);
        (void)AccessGroupCountdown::Text(AccessGroupCountdown::Remaining(floor));
    }
    return 0;
}
