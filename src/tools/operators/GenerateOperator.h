#pragma once
// Writes the source declarations of the hidden values' operators, one line per operator, from a
// list of operand pairings:
//   <returnType> operator<op>(<type1> a, <type2> b) { return static_cast<<castType1>>(a) <op>
//   static_cast<<castType2>>(b); }
// (one line; a comparison returns bool; an empty cast leaves its operand as it is).
// Each pairing gets + - * / % and == != > >= < <=; a text result gets only +, and == != when
// both operands are texts; two integer operands also get & and |, and << >> when the right one
// is a plain int.
#include <string>
#include <vector>

namespace Dravikon::Editor {

class GenerateOperator {
public:
    // One operand pairing.
    struct gene {
        std::string returnType;
        std::string type1;
        std::string type2;
        std::string castType1;  // empty: no cast
        std::string castType2;
    };

    // The built-in list: the five LongMemory pairings, holder operands cast to long.
    std::vector<gene> genes = BuiltIn();

    static std::vector<gene> BuiltIn();
    // Every declaration of every pairing, in list order, one to a line.
    std::string Generate() const;
    static std::vector<std::string> Declarations(const gene& record);
};

}  // namespace Dravikon::Editor
