/*
 * Turns an access gate from JSON into a record, and the record into a reply's data. Reading fills
 * a local gate that reaches the caller once every member has passed. Both directions take the time
 * from the caller rather than from a clock.
 */
#include "services/AccessGateJson.h"

#include "services/FieldReader.h"

namespace services {

bool ReadAccessGate(const nlohmann::json& object, TimePoint now, const std::string& context,
                    AccessGate& out, std::string& error) {
    FieldReader reader(object, context);
    AccessGate gate;
    int nextGroupInSeconds = 0;
    reader.OptionalInt("status", gate.status);
    reader.OptionalText("version", gate.version);
    reader.OptionalInt("currentGroup", gate.currentGroup);
    reader.OptionalInt("totalGroup", gate.totalGroup);
    reader.OptionalInt("inGroup", gate.inGroup);
    reader.OptionalDate("nextGroup", gate.nextGroup);
    if (reader.Has("nextGroupInSeconds")) {
        // Neither member silently wins when both are given: that is an error.
        if (reader.Has("nextGroup")) reader.Fail("give \"nextGroup\" or \"nextGroupInSeconds\"");
        if (reader.Int("nextGroupInSeconds", nextGroupInSeconds)) {
            // With `now` at 12:00:00 and 90 given, the stored date is 12:01:30.
            gate.nextGroup = now + std::chrono::seconds(nextGroupInSeconds);
        }
    }
    if (!reader.ok()) {
        error = reader.error();
        return false;
    }
    // Written after the check, so a refused object leaves the caller's gate as it was.
    out = std::move(gate);
    return true;
}

nlohmann::json FarmStatusData(const AccessGate& gate, TimePoint now) {
    nlohmann::json data = {
        {"currentTime", FormatIsoUtc(now)},
        {"status", gate.status},
        {"version", gate.version},
    };
    // An unset optional gets no key at all, not a null.
    if (gate.currentGroup) data["currentGroup"] = *gate.currentGroup;
    if (gate.totalGroup) data["totalGroup"] = *gate.totalGroup;
    if (gate.inGroup) data["inGroup"] = *gate.inGroup;
    if (gate.nextGroup) data["nextGroup"] = FormatIsoUtc(*gate.nextGroup);
    return data;
}

}  // namespace services
