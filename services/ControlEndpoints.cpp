/*
 * Drives a running server through plain JSON requests: it reads and clears the request log, adds
 * faults, moves the clock, sets the access gate and resets everything. HandleControlRequest picks
 * the action by exact path and method. The handlers that take a body parse it with ParseBody and
 * check it fully before touching the server, so a refused request changes nothing.
 */
#include "services/ControlEndpoints.h"

#include "services/AccessGateJson.h"
#include "services/FieldReader.h"
#include "services/Server.h"

namespace services {

namespace {

// Ten years of 365 days, 315,360,000 seconds, which still fits a 32-bit int.
constexpr int kMaxAdvanceSeconds = 10 * 365 * 24 * 60 * 60;

Reply JsonReply(const nlohmann::json& value, int httpStatus = 200) {
    Reply reply;
    reply.httpStatus = httpStatus;
    reply.body = DumpJson(value);
    return reply;
}

Reply Refused(const std::string& why, int httpStatus = 400) {
    return JsonReply({{"error", why}}, httpStatus);
}

Reply Ok() {
    return JsonReply({{"ok", true}});
}

// Headers become one object keyed by name, so if a name occurs twice the later value stays.
nlohmann::json RequestsJson(const RequestLog& log) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : log.Entries()) {
        nlohmann::json headers = nlohmann::json::object();
        for (const auto& [name, value] : entry.headers)
            headers[name] = value;
        list.push_back({{"sequence", entry.sequence},
                        {"method", entry.method},
                        {"path", entry.path},
                        {"query", entry.query},
                        {"headers", headers},
                        {"body", entry.body}});
    }
    return {{"requests", list}};
}

// Gives `body` as an object or fails with `error` set; valid JSON of another type, such as a list,
// is refused too. An empty body is not valid JSON and fails as well.
bool ParseBody(const ApiRequest& request, nlohmann::json& body, std::string& error) {
    body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        error = "the body must be a JSON object";
        return false;
    }
    return true;
}

// The fields are read in one go and the reader is asked for an error once afterwards. The checks
// that follow depend on the kind, and the fault is handed over only when all have passed.
Reply AddFault(Server& server, const ApiRequest& request) {
    nlohmann::json body;
    std::string error;
    if (!ParseBody(request, body, error)) return Refused(error);

    FieldReader reader(body, "fault");
    Fault fault;
    std::string kindName;
    int delayMs = 0;
    reader.Text("path", fault.path);
    reader.Text("kind", kindName);
    reader.OptionalInt("code", fault.code);
    reader.OptionalText("body", fault.body);
    reader.OptionalInt("delayMs", delayMs);
    reader.OptionalInt("times", fault.times);
    if (!reader.ok()) return Refused(reader.error());

    const auto kind = FaultKindFromName(kindName);
    if (!kind) return Refused("fault: unknown \"kind\" " + kindName);
    fault.kind = *kind;
    // Taken as it stands, whatever its JSON type, so no reader call checks it.
    if (body.contains("data")) fault.data = body["data"];
    fault.delay = std::chrono::milliseconds(delayMs);
    if (fault.times < 0) return Refused("fault: \"times\" must be 0 (every time) or more");
    // A code of any value is allowed here, so its presence has to be checked; an HTTP error is
    // checked by its range instead.
    if (fault.kind == FaultKind::Status && !reader.Has("code")) {
        return Refused("fault: a status fault needs \"code\"");
    }
    if (fault.kind == FaultKind::HttpError && (fault.code < 400 || fault.code > 599)) {
        return Refused("fault: \"code\" must be an HTTP error status (400 to 599)");
    }
    if (fault.kind == FaultKind::Delay && (delayMs < 0 || !reader.Has("delayMs"))) {
        return Refused("fault: a delay needs \"delayMs\" of 0 or more");
    }
    server.controls().Add(std::move(fault));
    return Ok();
}

nlohmann::json ClockJson(const ServerClock& clock) {
    return {{"now", FormatIsoUtc(clock.Now())}, {"manual", clock.IsManual()}};
}

// Applies one change only: "set" wins over "advanceSeconds", which wins over "realTime". The reply
// shows the clock after the change.
Reply ChangeClock(Server& server, const ApiRequest& request) {
    nlohmann::json body;
    std::string error;
    if (!ParseBody(request, body, error)) return Refused(error);
    FieldReader reader(body, "clock");
    auto& clock = server.clock();
    if (reader.Has("set")) {
        std::optional<TimePoint> time;
        // A null date gets through OptionalDate without an error but leaves `time` empty, hence
        // the second test and the separate message.
        if (!reader.OptionalDate("set", time) || !time) {
            return Refused(reader.ok() ? "clock: \"set\" is null" : reader.error());
        }
        clock.Set(*time);
    } else if (reader.Has("advanceSeconds")) {
        int seconds = 0;
        if (!reader.Int("advanceSeconds", seconds)) return Refused(reader.error());
        // Negative values are allowed and move the clock back: -86400 is one day earlier.
        if (seconds < -kMaxAdvanceSeconds || seconds > kMaxAdvanceSeconds) {
            return Refused("clock: \"advanceSeconds\" is out of range");
        }
        clock.Advance(std::chrono::seconds(seconds));
    } else if (body.contains("realTime") && body["realTime"] == true) {
        // Only the boolean true counts; false or 1 ends in the refusal below.
        clock.FollowRealTime();
    } else {
        return Refused("clock: give \"set\", \"advanceSeconds\" or \"realTime\": true");
    }
    return JsonReply(ClockJson(clock));
}

Reply ChangeAccessGate(Server& server, const ApiRequest& request) {
    nlohmann::json body;
    std::string error;
    if (!ParseBody(request, body, error)) return Refused(error);
    // Starts from a fresh gate instead of the current one, so members left out of the body are not
    // carried over from before. The services' current time is passed along because the next group
    // can be given as seconds from now.
    AccessGate gate;
    if (!ReadAccessGate(body, server.clock().Now(), "farm-status", gate, error)) {
        return Refused(error);
    }
    server.backend().SetAccessGate(std::move(gate));
    return Ok();
}

}  // namespace

// Paths are compared whole, so "clock/" does not match "clock". A known path with an unsupported
// method falls through to the same 404 as an unknown path.
Reply HandleControlRequest(Server& server, const ApiRequest& request) {
    const auto& path = request.path;
    const auto& method = request.method;
    if (path == "requests" && method == "GET") return JsonReply(RequestsJson(server.requests()));
    if (path == "requests" && method == "DELETE") {
        server.requests().Clear();
        return Ok();
    }
    if (path == "faults" && method == "POST") return AddFault(server, request);
    if (path == "faults" && method == "DELETE") {
        server.controls().ClearFaults();
        return Ok();
    }
    if (path == "release" && method == "POST") {
        return JsonReply({{"released", server.controls().ReleaseHeld()}});
    }
    if (path == "clock" && method == "GET") return JsonReply(ClockJson(server.clock()));
    if (path == "clock" && method == "POST") return ChangeClock(server, request);
    if (path == "farm-status" && method == "GET") {
        return JsonReply(FarmStatusData(server.backend().accessGate(), server.clock().Now()));
    }
    if (path == "farm-status" && method == "POST") return ChangeAccessGate(server, request);
    if (path == "expire-tokens" && method == "POST") {
        server.backend().ExpireAccessTokens();
        return Ok();
    }
    if (path == "reset" && method == "POST") {
        server.ResetAll();
        return Ok();
    }
    return Refused("no control " + method + " " + path, 404);
}

}  // namespace services
