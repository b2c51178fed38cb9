#pragma once

#include "services/ApiRequest.h"
#include "services/Reply.h"

namespace services {

class Server;

// The JSON control API under "/__control/" (request path given after it), for an end-to-end test or
// a person driving a running server. Plain JSON replies, not the backend's envelope; HTTP 400 with
// {"error": "..."} on a bad request. Routes:
//   GET    requests        {"requests": [{"sequence", "method", "path", "query", "headers",
//   "body"}]} DELETE requests        clears the request log POST   faults          {"path", "kind":
//   "status" | "http-error" | "drop" | "not-json" | "delay" |
//                           "hold", "code", "data", "body", "delayMs", "times" (1; 0 = every time)}
//   DELETE faults          removes every fault
//   POST   release         lets held replies go: {"released": n}
//   GET    clock           {"now": date, "manual": bool}
//   POST   clock           {"set": date} | {"advanceSeconds": n} | {"realTime": true}
//   GET    farm-status     the gate as "farm-status" answers it
//   POST   farm-status     a new gate: {"status", "version", "currentGroup", "totalGroup",
//   "inGroup",
//                           "nextGroup": date | "nextGroupInSeconds": n}; absent members stay out
//   POST   expire-tokens   every access token given out so far is refused
//   POST   reset           faults, holds, log, world and clock back to the start
Reply HandleControlRequest(Server& server, const ApiRequest& request);

}  // namespace services
