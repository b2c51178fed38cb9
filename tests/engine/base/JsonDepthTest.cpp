/*
 * Runs JsonDepth::Within over a table of texts, each with a limit and the expected verdict. The
 * rows fix that simultaneous nesting is measured, not the number of brackets, and that malformed
 * text gets a verdict too.
 */
#include "engine/base/JsonDepth.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct DepthCase {
    const char* name;
    std::string text;
    int max;
    bool within;
};

class JsonDepthCases : public testing::TestWithParam<DepthCase> {};

TEST_P(JsonDepthCases, CountsOnlyBracketsOutsideStrings) {
    const DepthCase& c = GetParam();
    EXPECT_EQ(JsonDepth::Within(c.text, c.max), c.within);
}

// The limit is inclusive: {"a": [1, {"b": 2}]} nests object, array, object, so 3 passes, and
// turning the inner 2 into [2] makes it 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDepthCases,
    testing::Values(DepthCase{"Scalar", "42", 0, true}, DepthCase{"Empty", "", 0, true},
                    DepthCase{"AtTheLimit", R"({"a": [1, {"b": 2}]})", 3, true},
                    DepthCase{"OneTooDeep", R"({"a": [1, {"b": [2]}]})", 3, false},
                    DepthCase{"SiblingsDoNotAddUp", "[[1], [2], [3], [4]]", 2, true},
                    DepthCase{"BracketsInAString", R"({"a": "[[[[[[{{{{"})", 1, true},
                    DepthCase{"EscapedQuoteKeepsTheString", R"(["\" [[[[ \\", [[1]]])", 3, true},
                    DepthCase{"EscapedQuoteThenDeep", R"(["\\", [[[1]]]])", 3, false},
                    DepthCase{"StrayClosersDoNotGoNegative", "]]]]]][[[", 3, true},
                    DepthCase{"AMillionLevels", std::string(1000000, '['), JsonDepth::kMax, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
