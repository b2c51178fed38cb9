/*
 * Checks the C++ operator text that GenerateOperator writes for pairs of operand types. The first
 * test pins the full output of the built-in pairings by line number; the second passes single
 * records to Declarations and compares the operators chosen and the start of each line, then
 * checks one whole line and an empty list of records.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/operators/GenerateOperator.h"

namespace {

using Dravikon::Editor::GenerateOperator;

// getline drops each newline and adds no empty entry after a final one, so the number of lines
// equals the number of operators written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(GenerateOperator, WritesElevenOperatorsForEachBuiltInPairing) {
    const std::string text = GenerateOperator().Generate();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const auto lines = Lines(text);
    // Five built-in pairings of eleven operators each; checked before the fixed indexes below are
    // read.
    ASSERT_EQ(lines.size(), 55u);
    const std::vector<std::string> first(lines.begin(), lines.begin() + 11);
    const std::vector<std::string> expected = {
        "LongMemory operator+(LongMemory a, LongMemory b) { return static_cast<long>(a) + "
        "static_cast<long>(b); }",
        "LongMemory operator-(LongMemory a, LongMemory b) { return static_cast<long>(a) - "
        "static_cast<long>(b); }",
        "LongMemory operator*(LongMemory a, LongMemory b) { return static_cast<long>(a) * "
        "static_cast<long>(b); }",
        "LongMemory operator/(LongMemory a, LongMemory b) { return static_cast<long>(a) / "
        "static_cast<long>(b); }",
        "LongMemory operator%(LongMemory a, LongMemory b) { return static_cast<long>(a) % "
        "static_cast<long>(b); }",
        "bool operator==(LongMemory a, LongMemory b) { return static_cast<long>(a) == "
        "static_cast<long>(b); }",
        "bool operator!=(LongMemory a, LongMemory b) { return static_cast<long>(a) != "
        "static_cast<long>(b); }",
        "bool operator>(LongMemory a, LongMemory b) { return static_cast<long>(a) > "
        "static_cast<long>(b); }",
        "bool operator>=(LongMemory a, LongMemory b) { return static_cast<long>(a) >= "
        "static_cast<long>(b); }",
        "bool operator<(LongMemory a, LongMemory b) { return static_cast<long>(a) < "
        "static_cast<long>(b); }",
        "bool operator<=(LongMemory a, LongMemory b) { return static_cast<long>(a) <= "
        "static_cast<long>(b); }",
    };
    // Compares the first block whole, which fixes the order of the operators: five arithmetic
    // ones, then six comparisons.
    EXPECT_EQ(first, expected);
    // The other pairings in order; a plain operand goes uncast.
    EXPECT_EQ(lines[11],
              "LongMemory operator+(long a, LongMemory b) { return a + static_cast<long>(b); }");
    // Each block starts at a multiple of 11, so index 22 is the first operator of the third
    // pairing.
    EXPECT_EQ(lines[22],
              "LongMemory operator+(LongMemory a, long b) { return static_cast<long>(a) + b; }");
    // Index 39 is 3 * 11 + 6: the fourth pairing's seventh operator, which is !=.
    EXPECT_EQ(lines[39],
              "bool operator!=(int a, LongMemory b) { return a != static_cast<long>(b); }");
    // Index 54 is 4 * 11 + 10, the last operator of the last pairing.
    EXPECT_EQ(lines[54],
              "bool operator<=(LongMemory a, int b) { return static_cast<long>(a) <= b; }");
}

TEST(GenerateOperator, TextAndIntegerPairingsGetTheirOwnOperators) {
    struct Case {
        GenerateOperator::gene record;
        std::vector<std::string> ops;  // in order
    };
    // A record begins with the return type and the two operand types. The set of operators depends
    // on the pairing: text joined with an int gets + alone, integers add & and |, the shifts
    // appear when the plain int is on the right but not on the left, and the float result gets no
    // bit operators.
    const Case cases[] = {
        {{"StringMemory", "StringMemory", "string", "", ""}, {"+", "==", "!="}},
        {{"StringMemory", "StringMemory", "int", "", ""}, {"+"}},
        {{"IntMemory", "IntMemory", "int", "int", ""},
         {"+", "-", "*", "/", "%", "==", "!=", ">", ">=", "<", "<=", "&", "|", "<<", ">>"}},
        {{"IntMemory", "int", "IntMemory", "", "int"},
         {"+", "-", "*", "/", "%", "==", "!=", ">", ">=", "<", "<=", "&", "|"}},
        {{"FloatMemory", "IntMemory", "float", "float", ""},
         {"+", "-", "*", "/", "%", "==", "!=", ">", ">=", "<", "<="}},
    };
    for (const Case& c : cases) {
        const auto lines = GenerateOperator::Declarations(c.record);
        // Fatal on a mismatch, because the loop below indexes the expected operators by the number
        // of generated lines.
        ASSERT_EQ(lines.size(), c.ops.size()) << c.record.returnType << " " << c.record.type2;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& op = c.ops[i];
            // Comparisons return bool whatever the record's return type is; the other operators
            // return the record's type.
            const bool comparison =
                op == "==" || op == "!=" || op == ">" || op == ">=" || op == "<" || op == "<=";
            // For the first record and + this builds "StringMemory operator+(StringMemory a,
            // string b)".
            const std::string head = (comparison ? "bool" : c.record.returnType) + " operator" +
                                     op + "(" + c.record.type1 + " a, " + c.record.type2 + " b)";
            // Compares the signature and leaves out the body, so a change to the casts in these
            // cases would not show here.
            EXPECT_EQ(lines[i].substr(0, head.size()), head) << lines[i];
        }
    }
    EXPECT_EQ(GenerateOperator::Declarations({"StringMemory", "StringMemory", "string", "", ""})[0],
              "StringMemory operator+(StringMemory a, string b) { return a + b; }");
    GenerateOperator none;
    // With no records the output is empty, without even the final newline that the first test
    // expects.
    none.genes.clear();
    EXPECT_EQ(none.Generate(), "");
}

}  // namespace
