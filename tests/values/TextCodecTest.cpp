#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "values/Base64.h"
#include "values/Utf8.h"

namespace {

std::string AsText(const std::vector<unsigned char>& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(ValuesBase64Test, EncodesTheStandardVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(plain);
        std::vector<unsigned char> bytes(plain.begin(), plain.end());
        EXPECT_EQ(Dravikon::Base64Encode(bytes), encoded);
        auto decoded = Dravikon::Base64Decode(encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(AsText(*decoded), plain);
    }
}

TEST(ValuesBase64Test, DecodingIsStrict) {
    const char* rejected[] = {
        "Zg=",          // length not a multiple of 4
        "Zg",           // padding missing
        "Z===",         // too much padding
        "Zh==",         // stray bits below the last byte
        "Zm9=",         // stray bits with one "="
        "Zg==Zg==",     // padding in the middle
        "=Zg=",         // padding first
        "Zm9v\n",       // line break
        " Zm9v",        // white space
        "Zm-v",         // URL-safe alphabet
        "Zm9\xc3\xa4",  // non-ASCII
    };
    for (const char* text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Dravikon::Base64Decode(text).has_value());
    }
}

TEST(ValuesUtf8Test, ReplacesEachMaximalIllFormedSubsequence) {
    const std::string kFffd = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"Đà Lạt ☀ 😀", "Đà Lạt ☀ 😀"},
        {"a\xFF"
         "b",
         "a" + kFffd + "b"},
        {"\xC0\xAF", kFffd + kFffd},              // overlong lead
        {"\xE0\x80\x80", kFffd + kFffd + kFffd},  // overlong three-byte form
        {"\xE1\x80"
         "A",
         kFffd + "A"},                                        // cut sequence, then ASCII
        {"\xED\xA0\x80", kFffd + kFffd + kFffd},              // surrogate
        {"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},  // above U+10FFFF
        {"end\xF0\x9F\x98", "end" + kFffd},                   // cut at the end
        {"\x80", kFffd},                                      // lone continuation byte
    };
    for (const auto& [bytes, repaired] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(Dravikon::RepairUtf8(bytes), repaired);
        EXPECT_EQ(Dravikon::IsValidUtf8(bytes), bytes == repaired);
    }
}

}  // namespace
