/*
 * Builds C++ operator definitions as text from records that name the operand types and casts.
 * Declarations picks the operator set from the type names alone, Line formats each operator, and
 * Generate joins the lines in record order.
 */
#include "tools/operators/GenerateOperator.h"

#include <algorithm>
#include <initializer_list>

namespace Dravikon::Editor {

namespace {

bool OneOf(const std::string& type, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return type == n; });
}

bool IsText(const std::string& type) {
    return OneOf(type, {"string", "std::string", "StringMemory"});
}

bool IsInteger(const std::string& type) {
    return OneOf(type, {"int", "IntMemory"});
}

std::string Operand(const std::string& cast, const char* name) {
    return cast.empty() ? name : "static_cast<" + cast + ">(" + name + ")";
}

// For "+" and the record {LongMemory, long, LongMemory, "", long} this gives: LongMemory
// operator+(long a, LongMemory b) { return a + static_cast<long>(b); }
std::string Line(const std::string& result, const char* op, const GenerateOperator::gene& g) {
    return result + " operator" + op + "(" + g.type1 + " a, " + g.type2 + " b) { return " +
           Operand(g.castType1, "a") + " " + op + " " + Operand(g.castType2, "b") + "; }";
}

}  // namespace

// Mixed pairings appear in both orders because an operator's parameters follow the order of its
// operands. A LongMemory operand has the cast "long", a plain one none.
std::vector<GenerateOperator::gene> GenerateOperator::BuiltIn() {
    return {
        {"LongMemory", "LongMemory", "LongMemory", "long", "long"},
        {"LongMemory", "long", "LongMemory", "", "long"},
        {"LongMemory", "LongMemory", "long", "long", ""},
        {"LongMemory", "int", "LongMemory", "", "long"},
        {"LongMemory", "LongMemory", "int", "long", ""},
    };
}

std::vector<std::string> GenerateOperator::Declarations(const gene& record) {
    std::vector<std::string> lines;
    const auto add = [&](const std::string& result, std::initializer_list<const char*> ops) {
        for (const char* op : ops)
            lines.push_back(Line(result, op, record));
    };
    // Text results leave early, before the arithmetic and ordering operators are added.
    if (record.returnType == "StringMemory") {
        add(record.returnType, {"+"});
        if (IsText(record.type1) && IsText(record.type2)) add("bool", {"==", "!="});
        return lines;
    }
    add(record.returnType, {"+", "-", "*", "/", "%"});
    add("bool", {"==", "!=", ">", ">=", "<", "<="});
    // LongMemory is not among the names IsInteger accepts, so each built-in pairing ends with 5 +
    // 6 = 11 lines.
    if (IsInteger(record.type1) && IsInteger(record.type2)) {
        add(record.returnType, {"&", "|"});
        if (record.type2 == "int") add(record.returnType, {"<<", ">>"});
    }
    return lines;
}

std::string GenerateOperator::Generate() const {
    std::string text;
    for (const gene& record : genes)
        for (const std::string& line : Declarations(record))
            text += line + "\n";
    return text;
}

}  // namespace Dravikon::Editor
