/*
 * Pins down the exact text that AppendQuery and FormEncode produce, with each expected string
 * written out in full.
 */
#include <gtest/gtest.h>

#include "engine/net/UrlEncoding.h"

namespace engine {
namespace {

TEST(UrlEncodingTest, QueriesJoinInOrderEscapedOrRaw) {
    struct Case {
        const char* url;
        HttpPairs query;
        QueryEncoding encoding;
        const char* expected;
    };
    // Raw leaves & and = inside a value as they are, while Escaped encodes them but still keeps
    // the comma. An existing query is continued with &, a bare ? is not doubled, and a #fragment
    // stays at the end. A pair without a name is dropped, but one without a value keeps its "y=".
    // The letter Đ is two UTF-8 bytes, hence %C4%90.
    const Case cases[] = {
        {"https://h/farms",
         {{"offset", "20"}, {"limit", "10"}},
         QueryEncoding::Raw,
         "https://h/farms?offset=20&limit=10"},
        {"https://h/farms", {}, QueryEncoding::Raw, "https://h/farms"},
        {"https://h/f", {{"q", "a&b=c,d"}}, QueryEncoding::Raw, "https://h/f?q=a&b=c,d"},
        {"https://h/f", {{"q", "a&b=c,d"}}, QueryEncoding::Escaped, "https://h/f?q=a%26b%3Dc,d"},
        // Bytes no URL may hold are encoded even in raw mode.
        {"https://h/f", {{"q", "a b\n"}}, QueryEncoding::Raw, "https://h/f?q=a%20b%0A"},
        {"https://h/f", {{"q", "Đ~_.-"}}, QueryEncoding::Escaped, "https://h/f?q=%C4%90~_.-"},
        {"https://h/f?x=1", {{"y", "2"}}, QueryEncoding::Escaped, "https://h/f?x=1&y=2"},
        {"https://h/f?", {{"y", "2"}}, QueryEncoding::Escaped, "https://h/f?y=2"},
        {"https://h/f#top", {{"y", "2"}}, QueryEncoding::Escaped, "https://h/f?y=2#top"},
        {"https://h/f", {{"", "x"}, {"y", ""}}, QueryEncoding::Escaped, "https://h/f?y="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppendQuery(c.url, c.query, c.encoding), c.expected) << c.expected;
}

TEST(UrlEncodingTest, FormBodiesAreAlwaysEscaped) {
    // A space becomes %20 and not +, and a literal + becomes %2B, so neither can be mistaken for
    // the other.
    EXPECT_EQ(FormEncode({{"name", "Ann Lee"}, {"k&", "=v+"}}), "name=Ann%20Lee&k%26=%3Dv%2B");
    EXPECT_EQ(FormEncode({}), "");
}

}  // namespace
}  // namespace engine
