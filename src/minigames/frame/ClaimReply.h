#pragma once
// A claim reply of the local gathering server, read from any text: taken on "status" 0, failed
// (with the reply's "message", or "Collect item fail") on any other status, unreadable when the
// text is no JSON object with a "status".
#include <string>
#include <string_view>

struct ClaimReply {
    enum class Outcome { Unreadable, Failed, Taken };
    static constexpr const char* kDefaultMessage = "Collect item fail";

    Outcome outcome = Outcome::Unreadable;
    std::string message;

    static ClaimReply Read(std::string_view reply);
};
