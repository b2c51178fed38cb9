/*
 * Looks up messages in two steps, from a status code to its first matching key and from that key
 * to the text, with fallbacks when either step finds nothing. One test passes the tables in, the
 * other loads shared ones.
 */
#include <gtest/gtest.h>

#include "core/foundation/ErrorTables.h"
#include "core/foundation/Helper.h"

namespace {

// Keys out of alphabetical order: the table's own order decides between equal codes.
const char* kCodes = R"({
    "TOKEN_EXPIRED": 3,
    "Z_FIRST": 9,
    "A_SECOND": 9,
    "NO_MESSAGE": 11,
    "AS_TEXT": "12",
    "BROKEN": [1]
})";
// NO_MESSAGE is left out, so code 11 finds a key but no text. The escaped quotes round "twelve"
// are gone in the answer.
const char* kMessages = R"({
    "TOKEN_EXPIRED": "Your session has expired",
    "Z_FIRST": "first",
    "A_SECOND": "second",
    "AS_TEXT": "\"twelve\""
})";

TEST(ErrorMessage, FirstKeyOfTheCodeTableDecides) {
    auto codes = nlohmann::ordered_json::parse(kCodes);
    auto messages = nlohmann::ordered_json::parse(kMessages);
    // Code 12 matches although it is stored as text; 1 does not match the array that holds it.
    const std::pair<int, const char*> cases[] = {
        {3, "Your session has expired"},
        {9, "first"},
        {11, "Unknow Err - NO_MESSAGE"},
        {12, "twelve"},
        {404, "Unknow"},
        {1, "Unknow"},
    };
    for (const auto& [status, message] : cases)
        EXPECT_EQ(Helper::GetErrorMessage(status, codes, messages), message) << status;
}

TEST(ErrorMessage, ReadsTheLoadedTables) {
    ErrorTables::Clear();
    EXPECT_EQ(Helper::GetErrorMessage(3), "Unknow");
    ErrorTables::Set(nlohmann::ordered_json::parse(kCodes),
                     nlohmann::ordered_json::parse(kMessages));
    EXPECT_EQ(Helper::GetErrorMessage(9), "first");
    ErrorTables::Set(nlohmann::ordered_json::parse("[]"), nlohmann::ordered_json());
    EXPECT_EQ(Helper::GetErrorMessage(9), "Unknow");
    // The tables outlive the test, so they are emptied for whichever runs next.
    ErrorTables::Clear();
}

}  // namespace
